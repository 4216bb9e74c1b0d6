#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Animator;
class AnimatorGraph;
}  // namespace engine

namespace Velmora {

/// The base of an alternative body (a creature) that a character can switch to, placed on the body's root object.
/// It holds the body's settings; the character's controller feeds it its movement values through the virtual
/// operations, and a concrete body writes them to the parameters of its own animator graph.
class customCharacterControllerBase : public engine::Component {
public:
    // Driving.
    bool characterControllerEnabled = true;  ///< When off, activation and deactivation requests are ignored.
    float animatorForwardInputLerpSpeed = 0.1f;  ///< Damping time of the forward parameter, seconds.
    float animatorTurnInputLerpSpeed = 0.1f;  ///< Damping time of the turn parameter, seconds.
    float forwardAmountMultiplier = 1;  ///< Multiplies every forward amount given to the body.
    bool updateForwardAmountInputValueFromPlayerController = false;
    bool updateTurnAmountInputValueFromPlayerController = false;
    bool updateUsingInputValueFromPlayerController = false;

    // The character's shape while the body is active.
    float placeToShootOffset = 0;  ///< How far the aim point of attackers is lowered; 0 or less keeps the standard one.
    bool setCapsuleColliderValues = false;
    Vec3 capsuleColliderCenter;
    float capsuleColliderRadius = 0;
    float capsuleColliderHeight = 0;
    int capsuleColliderDirection = 0;  ///< 0 = X, 1 = Y, 2 = Z axis.

    // Animation.
    Ref<engine::Animator> mainAnimator;  ///< The character's animator, which the drivers write to.
    Shared<engine::AnimatorGraph> originalAnimatorController;  ///< Given to the character's animator while active.
    Ref<Transform> originalAvatar;  ///< The skeleton that the character's animator drives while active.
    Vec3 charactetPositionOffset;  ///< World offset of the body object from the character (spelling kept by content).
    Vec3 characterRotationOffset;  ///< Local Euler angles of the body object, degrees.
    bool useRootMotion = true;
    float noRootWalkMovementSpeed = 0;
    float noRootRunMovementSpeed = 0;
    float noRootSprintMovementSpeed = 0;
    float noRootCrouchMovementSpeed = 0;
    float noRootWalkStrafeMovementSpeed = 0;
    float noRootRunStrafeMovementSpeed = 0;

    // Camera, actions and combat.
    bool setNewCameraStates = false;
    std::string newCameraStateThirdPerson;
    std::string newCameraStateFirstPerson;
    int customActionCategoryID = 0;
    float characterRadius = 0;
    int combatTypeID = 0;
    Ref<Transform> parentForCombatDamageTriggers;
    std::string customRagdollInfoName;
    std::string playerModeName = "Combat";

    // AI.
    float healthBarOffset = 0;  ///< Applied only with `setAIValues`; 0 leaves the bar where it is.
    bool hiddenFromAIAttacks = false;
    bool setAIValues = false;  ///< Also keeps the camera states as they are.
    float maxRandomTimeBetweenAttacks = 0;
    float minRandomTimeBetweenAttacks = 0;
    float newMinDistanceToEnemyUsingCloseCombat = 0;
    float newMinDistanceToCloseCombat = 0;
    float raycastPositionOffset = 1;  ///< Height of the AI's sight ray origin.

    // Objects and events.
    List<Ref<SceneObject>> characterMeshesList;  ///< The body's visible meshes.
    Ref<SceneObject> characterObject;  ///< The body's root object.
    bool useEventsOnStateChange = false;
    CallbackList<> eventOnCharacterControllerActivated;
    CallbackList<> eventOnCharacterControllerDeactivated;
    bool useEventToSendCharacterObjectOnStart = false;
    CallbackList<Ref<SceneObject>> eventToSendCharacterObjectOnStart;
    CallbackList<Ref<SceneObject>> eventToSendCharacterObjectOnEnd;
    CallbackList<> eventOnInstantiateCustomCharacterObject;

    // Run-time state.
    bool characterControllerActive = false;
    float horizontalInput = 0;
    float verticalInput = 0;
    bool playerUsingInput = false;
    Vec3 movementInput;
    float forwardAmount = 0;
    float turnAmount = 0;
    bool onGround = false;

    virtual void updateCharacterControllerState() {}
    virtual void updateCharacterControllerAnimator() {}
    virtual void updateMovementInputValues(Vec3 newValue) { movementInput = newValue; }
    virtual void updateHorizontalVerticalInputValues(Vec2 newValue) {
        horizontalInput = newValue.x;
        verticalInput = newValue.y;
    }
    virtual void activateJumpAnimatorState() {}
    virtual void updateForwardAmountInputValue(float newValue) { forwardAmount = forwardAmountMultiplier * newValue; }
    virtual void updateTurnAmountInputValue(float newValue) { turnAmount = newValue; }
    virtual void updateOnGroundValue(bool state) { onGround = state; }
    virtual void updatePlayerUsingInputValue(bool state) { playerUsingInput = state; }
    virtual void setForwardAmountMultiplierValue(float newValue) { forwardAmountMultiplier = newValue; }
    virtual void resetAnimatorState() {}
    /// Shows or hides the body's meshes and raises the state-change events.
    virtual void setCharacterControllerActiveState(bool state);

    // One animator parameter of the character's animator, by its name's number.
    void updateAnimatorFloatValue(int animatorID, float value);
    void updateAnimatorFloatValueLerping(int animatorID, float value, float dampTime, float deltaTime);
    void updateAnimatorBoolValue(int animatorID, bool value);
    void updateAnimatorIntegerValue(int animatorID, int value);

    // Setters for the settings builder. The integer settings take a float and drop its fraction.
    void setCharacterControllerEnabledValue(bool state) { characterControllerEnabled = state; }
    void setAnimatorForwardInputLerpSpeedValue(float value) { animatorForwardInputLerpSpeed = value; }
    void setAnimatorTurnInputLerpSpeedValue(float value) { animatorTurnInputLerpSpeed = value; }
    void setUpdateForwardAmountInputValueFromPlayerControllerValue(bool state) {
        updateForwardAmountInputValueFromPlayerController = state;
    }
    void setUpdateTurnAmountInputValueFromPlayerControllerValue(bool state) {
        updateTurnAmountInputValueFromPlayerController = state;
    }
    void setUpdateUsingInputValueFromPlayerControllerValue(bool state) {
        updateUsingInputValueFromPlayerController = state;
    }
    void setPlaceToShootOffsetValue(float value) { placeToShootOffset = value; }
    void setSetCapsuleColliderValuesValue(bool state) { setCapsuleColliderValues = state; }
    void setCapsuleColliderCenterValue(Vec3 value) { capsuleColliderCenter = value; }
    void setCapsuleColliderRadiusValue(float value) { capsuleColliderRadius = value; }
    void setCapsuleColliderHeightValue(float value) { capsuleColliderHeight = value; }
    void setCapsuleColliderDirectionValue(float value) { capsuleColliderDirection = engine::toInt(value); }
    void setCharactetPositionOffsetValue(Vec3 value) { charactetPositionOffset = value; }
    void setCharacterRotationOffsetValue(Vec3 value) { characterRotationOffset = value; }
    void setUseRootMotionValue(bool state) { useRootMotion = state; }
    void setNoRootWalkMovementSpeedValue(float value) { noRootWalkMovementSpeed = value; }
    void setNoRootRunMovementSpeedValue(float value) { noRootRunMovementSpeed = value; }
    void setNoRootSprintMovementSpeedValue(float value) { noRootSprintMovementSpeed = value; }
    void setNoRootCrouchMovementSpeedValue(float value) { noRootCrouchMovementSpeed = value; }
    void setNoRootWalkStrafeMovementSpeedValue(float value) { noRootWalkStrafeMovementSpeed = value; }
    void setNoRootRunStrafeMovementSpeedValue(float value) { noRootRunStrafeMovementSpeed = value; }
    void setSetNewCameraStatesValue(bool state) { setNewCameraStates = state; }
    void setNewCameraStateThirdPersonValue(const std::string& value) { newCameraStateThirdPerson = value; }
    void setNewCameraStateFirstPersonValue(const std::string& value) { newCameraStateFirstPerson = value; }
    void setCustomActionCategoryIDValue(float value) { customActionCategoryID = engine::toInt(value); }
    void setCharacterRadiusValue(float value) { characterRadius = value; }
    void setCombatTypeIDValue(float value) { combatTypeID = engine::toInt(value); }
    void setCustomRagdollInfoNameValue(const std::string& value) { customRagdollInfoName = value; }
    void setPlayerModeNameValue(const std::string& value) { playerModeName = value; }
    void setHealthBarOffsetValue(float value) { healthBarOffset = value; }
    void setHiddenFromAIAttacksValue(bool state) { hiddenFromAIAttacks = state; }
    void setSetAIValuesValue(bool state) { setAIValues = state; }
    void setMaxRandomTimeBetweenAttacksValue(float value) { maxRandomTimeBetweenAttacks = value; }
    void setMinRandomTimeBetweenAttacksValue(float value) { minRandomTimeBetweenAttacks = value; }
    void setNewMinDistanceToEnemyUsingCloseCombatValue(float value) { newMinDistanceToEnemyUsingCloseCombat = value; }
    void setNewMinDistanceToCloseCombatValue(float value) { newMinDistanceToCloseCombat = value; }
    void setRaycastPositionOffsetValue(float value) { raycastPositionOffset = value; }
    void setUseEventsOnStateChangeValue(bool state) { useEventsOnStateChange = state; }
    void setUseEventToSendCharacterObjectOnStartValue(bool state) { useEventToSendCharacterObjectOnStart = state; }
};

}  // namespace Velmora
