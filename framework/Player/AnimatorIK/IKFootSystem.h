#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Player/AnimatorIK/OnAnimatorIKComponent.h"

namespace engine {
class Animator;
}

namespace Velmora {

/// Plants a biped's feet on uneven ground and lowers the hips so that the lower foot reaches. Place it on the
/// character beside its `IKSystem`, which runs it in the IK pass.
class IKFootSystem : public OnAnimatorIKComponent {
public:
    /// One leg: its bones, where it stands in the start pose and what its rays last found.
    struct legInfo {
        std::string Name;
        engine::IkGoal IKGoal = engine::IkGoal::LeftFoot;
        Ref<Transform> lowerLeg;
        Ref<Transform> foot;
        Ref<Transform> toes;
        float IKWeight = 0;
        float offset = 0;  ///< The foot's height above the character's origin in the start pose, metres.
        float maxLegLength = 0;  ///< The lower leg's height above the origin in the start pose.
        float raycastDistance = 0;  ///< Knee to foot at the last hit.
        float surfaceDistance = 0;  ///< The hit distance; the largest float without a contact.
        Vec3 surfacePoint;
        Vec3 surfaceNormal;
    };

    bool IKFootSystemEnabled = true;
    LayerMask layerMask;  ///< Ground for the foot rays.
    float IKWeightEnabledSpeed = 10;  ///< Fraction of the gap a second, as the foot weight fades in.
    float IKWeightDisabledSpeed = 2;
    float extraFootOffset = 0.005f;  ///< Gap kept between sole and ground, metres.
    float hipsMovementSpeed = 1.2f;  ///< Fraction of the gap a second, as the hips follow.
    float hipsPositionUpClampAmount = 0.2f;  ///< Bounds of the hips' drop while standing, metres.
    float hipsPositionDownClampAmount = -0.2f;
    float hipsPositionUpMovingClampAmount = 0.2f;  ///< The same while moving.
    float hipsPositionDownMovingClampAmount = -0.2f;
    List<legInfo> legInfoList;  ///< Exactly two.
    bool canUseIkFoot = false;
    bool IKFootPaused = false;  ///< The action player writes it while an action keeps the feet free.
    bool removeIKValue = false;

    Ref<playerController> playerControllerManager;
    Ref<engine::Animator> mainAnimator;
    Ref<Transform> playerTransform;  ///< The character's root.
    Ref<Transform> hips;

    void updateOnAnimatorIKState() override;
    void setIKFootPausedState(bool state) { IKFootPaused = state; }
    void setIKFootSystemEnabledState(bool state) { IKFootSystemEnabled = state; }
    void setIKFootSystemEnabledStateFromEditor(bool state);
    void setLegsInfo(Ref<Transform> newHips, Ref<Transform> rightLowerLeg, Ref<Transform> leftLowerLeg,
                     Ref<Transform> rightFoot, Ref<Transform> leftFoot, Ref<Transform> rightToes,
                     Ref<Transform> leftToes);
    /// The point above `targetTransformPosition` at the height of the knee; `newDistance` is the height between them.
    Vec3 getNewRaycastPosition(Vec3 targetTransformPosition, Vec3 lowerLegPosition, float& newDistance);
    /// Scene setup only.
    void updateComponent() {}

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void findContact(legInfo& leg);
    void placeFoot(legInfo& leg);

    float newHipsOffset = 0;
    bool usingIKFootPreviously = false;
    Vec3 hipsPosition;  ///< In the character's local space.
    float currentHipsOffset = 0;
    bool playerOnGround = false;
    bool initialPositionAssigned = false;
    bool playerIsMoving = false;
    Vec3 currentTransfrormUp;
    Vec3 currentGravityNormal;
    float minIKValue = 0.001f;
    Vec3 rightFootHitPoint;
    Vec3 leftFootHitPoint;
};

}  // namespace Velmora
