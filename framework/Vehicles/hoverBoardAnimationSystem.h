#pragma once

#include "framework/Framework.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace Velmora {

class hoverBoardController;
class upperBodyRotationSystem;

/// Makes the rider of a hoverboard follow the board on top of the rider's own animation: the balance centre leans
/// against the board's tilt, the body turns the other way when the board runs backwards, the spine counters the
/// lean, the arms swing with it and the head looks back when reversing. Idle in first person.
class hoverBoardAnimationSystem : public engine::Component {
public:
    float extraBodyRotation = -20;  ///< Degrees of turn of the balance centre riding forwards; reversed backwards.
    float extraSpineRotation = 30;  ///< Degrees of the spine pivot's z riding forwards; reversed backwards.
    float limitBodyRotationX = 30;
    float limitBodyRotationZ = 30;
    float minSpineRotationX = 20;  ///< The spine pivot's x stays in [0, min]...
    float maxSpineRotationX = 330;  ///< ...or in [max, 360].
    float maxArmsRotation = 25;
    bool addMovementToBody = false;  ///< The rider's upper body aims at `bodyLookCenter`.
    bool addExtraMovementToBody = false;  ///< `bodyLookPivot` turns.
    bool addMovementToArms = false;
    bool addMovementToHead = false;  ///< `headLookCenter` turns back when reversing.
    float maxHeadRotationBackward = 0;  ///< Degrees.
    float headRotationSpeed = 0;
    float minBackwardVelocityToHeadRotation = 0;  ///< Metres a second beyond which a gentle reverse turns the head.

    Ref<Transform> headLookCenter;
    Ref<Transform> bodyLookCenter;
    Ref<Transform> bodyLookPivot;
    Ref<Transform> hoverBoardTransform;  ///< The board; the rider is found below it.
    Ref<Transform> playerGravityCenter;  ///< The rider's balance centre.
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<hoverBoardController> mainHoverBoardController;

    // Run-time state
    bool driving = false;
    bool animationActive = false;
    bool firstPersonActive = false;
    Ref<engine::Animator> animator;
    Ref<upperBodyRotationSystem> mainUpperBodyRotationSystem;
    Ref<Transform> rightArm;
    Ref<Transform> leftArm;
    Vec3 currentNormal;
    float gravityCenterAngleX = 0;
    float gravityCenterAngleZ = 0;
    float angleZ = 0;
    float currentExtraBodyRotation = 0;
    float currentExtraSpineRotation = 0;
    float headLookCenterCurrentRotation = 0;

    static constexpr float followRate = 5;  ///< The lean and turn follow by this times the frame time.
    static constexpr float minTilt = 1;  ///< Degrees of tilt below which the balance centre stays upright.
    static constexpr float backwardsSpeed = -2;  ///< Three times the board's forward speed below this is backwards.
    static constexpr float fullReverseInput = -0.8f;

    /// The board is being ridden, or not.
    void changeVehicleState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    bool adjusting() const { return driving && !firstPersonActive && animationActive; }
};

}  // namespace Velmora
