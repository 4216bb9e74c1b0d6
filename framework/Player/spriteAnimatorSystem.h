#pragma once

#include "engine/Animation/NameId.h"
#include "framework/Framework.h"

namespace engine {
class Animator;
}

namespace Velmora {

class playerWeaponsManager;

/// Shows a character as a 2D sprite with an animator of its own instead of its 3D body: the sprite faces the camera,
/// mirrors itself to the side it walks to, and its animator hears whether the character is grounded, moving, jumping
/// or running, and from which of four angles the camera sees it walk.
class spriteAnimatorSystem : public engine::Component {
public:
    bool spriteAnimatorEnabled = true;
    bool spriteAnimatorActive = false;
    bool adjustSpriteToRotationToCameraDirection = false;

    // The sprite animator's parameters: "Air Speed Y" and "Camera Angle" are floats, the others bools
    std::string groundState = "Grounded";
    std::string movingState = "Moving";
    std::string airSpeedState = "Air Speed Y";
    std::string jumpState = "Jump";
    std::string runState = "Run";
    std::string cameraAngleState = "Camera Angle";

    // The sprite's states, kept for the content that plays them
    std::string idleAnimatorName = "Idle";
    std::string walkAnimatorName = "Walk";
    std::string jumpAnimatorName = "Jump";
    std::string onAirUpAnimatorName = "On Air Up";
    std::string onAirDownAnimatorName = "On Air Down";
    std::string landAnimatorName = "Land";

    float jumpAnimationDuration = 1;  ///< Seconds that the jump flag lasts in the air.

    // What the sprite animator is fed
    bool idleActive = false;
    bool walkActive = false;
    bool jumpActive = false;
    bool runActive = false;
    bool onAirUpActive = false;
    bool onAirDownActive = false;
    bool landActive = false;
    bool playerIsMoving = false;
    bool idlePreviouslyActive = false;
    bool walkPreviouslyActive = false;
    bool jumpPreviouslyActive = false;
    bool animationStateChanged = false;
    bool playerOnGround = false;
    bool playerOnGroundPreviously = false;
    bool playerHasJumped = false;
    float airSpeed = 0;  ///< Metres a second, up.
    float horizontalInput = 0;
    float verticalInput = 0;
    Vec2 axisValues;
    float currentCameraAngle = 0;  ///< Degrees from the camera's forward to the last movement direction.
    int currentCameraAngleValue = 0;  ///< 0 walking away from the camera, 1 and 2 across, 3 towards it.

    CallbackList<> eventOnSpriteEnabled;
    CallbackList<> eventOnSpriteDisabled;

    Ref<playerController> mainPlayerController;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;  ///< Optional: hides the weapons while the sprite shows.
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> playerControllerTransform;
    Ref<engine::Animator> mainAnimator;  ///< The 3D body's.
    Ref<engine::Animator> mainSpriteAnimator;
    Ref<SceneObject> spriteObject;
    Ref<Transform> spriteTransform;
    Ref<Transform> movementLastDirection;  ///< Turned to the last direction of movement.

    Vec3 originalSpriteScale = Vec3::one;
    bool movingToRightActive = false;
    bool movingToLeftActive = false;
    float lastTimeOnAir = 0;
    float lastTimeMoving = 0;

    void setSpriteAnimatorActiveState(bool state);
    void setSpriteAnimatorActiveStateFromEditor(bool state);

    /// The bucket of a camera angle in degrees, by its size: below 30, below 60, below 150, and the rest.
    static int cameraAngleValue(float angle);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void updateMovementValues();
    void updateJumpState();
    void faceCamera();
    void updateCameraAngle();
    void mirrorToMovementSide();
    void updateSpriteAnimator();

    engine::NameId groundStateId, movingStateId, airSpeedStateId, jumpStateId, runStateId, cameraAngleStateId;
};

}  // namespace Velmora
