#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The movement controller of the player and of two-legged NPCs.
class playerController : public engine::Component {
public:
    int playerID = 0;  ///< The player number that input reads: the number of its pad, 0 for keyboard only.
    bool usedByAI = false;
    bool isDead = false;
    bool driving = false;
    Ref<SceneObject> playerCameraGameObject;  ///< The character's camera rig.
    bool playerMenuActive = false;
    bool usingSubMenu = false;
    bool usingDevice = false;
    bool gamePaused = false;
    bool enabledRegularJump = false;
    bool enabledDoubleJump = false;
    bool sprintEnabled = false;
    int playerStatusID = 0;
    bool useRootMotionActive = false;
    Ref<engine::Collider> mainCollider;  ///< The capsule of the character.
    float characterRadius = 0;  ///< Metres, of the capsule.
    int pauseCharacterPriority = 0;  ///< 0 when not paused.
    bool overrideAnimationSpeedActive = false;
    bool addExtraRotationPaused = false;
    bool ignoreCameraDirectionOnStrafeMovement = false;
    float animSpeedMultiplier = 1;  ///< Of the animation.
    float originalAnimationSpeed = 1;  ///< The character's own animation speed.
    bool canMoveAI = true;  ///< AI may move the character.
    bool drivingRemotely = false;  ///< With `driving`: from afar rather than in person.

    /// Using a device or a sub-menu, or with its menu open.
    bool playerIsBusy() const { return usingDevice || usingSubMenu || playerMenuActive; }
    void setReducedVelocity(float value) { animSpeedMultiplier = value; }
    void setNormalVelocity() { animSpeedMultiplier = originalAnimationSpeed; }
    void setCanMoveAIState(bool state) { canMoveAI = state; }
    /// Switching on is skipped while the ragdoll moves the body.
    void setMainColliderState(bool state);
    /// Whether the character's damage receiver reports it dead.
    bool checkIfPlayerDeadFromHealthComponent();
    void resetPlayerStatusID() { playerStatusID = 0; }
    void setOriginalSprintEnabledValue();
    void stopSprint();
    void setOriginalWalkSpeed();
    void setWalkSpeedValue(float newValue);
    void setOriginalIncreaseWalkSpeedEnabledValue();
    void setIncreaseWalkSpeedEnabled(bool state);
    void setIncreaseWalkSpeedValue(float newValue);
    void setStairsValues(float stairsMin, float stairsMax, float stairsAdherence);
};

}  // namespace Velmora
