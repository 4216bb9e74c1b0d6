/*
 * Holds settings mostly as pairs, a switch and the value that goes with it, so that one object can
 * carry many unrelated changes and still leave the rest of the character alone. The changes are
 * requested through changePlayerState, with the target kept in currentPlayer, which can be given
 * from outside or looked up. The private steps divide the work by what they act on: the
 * controller, the camera, or parts reached through the components manager. Callback lists and
 * event names let content react as well.
 */
#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace Velmora {

// Only a Ref to this type is held here, so the declaration is enough and its header stays out of
// this one.
class setGravity;

/// A bundle of settings applied to a character in one go, typically when it steps into a trigger: player mode, jumps,
/// camera, weapons, gravity, input, look-at point, zoom, speeds, stairs, a ragdoll push, abilities, powers, compass,
/// remote events. Each setting applies only when its switch is on; a character that lacks its component skips it.
class changePlayerStateOnTriggerSystem : public engine::Component {
public:
    // Starts true while the switches of the settings start false, so a newly added component is
    // enabled but asks for no change.
    bool changePlayerStatesEnabled = true;

    bool changePlayerMode = false;
    std::string playerModeName;

    // Controller.
    bool setJumpEnabledState = false;
    // False is a real value and does not mean "leave alone": with setJumpEnabledState on and this
    // false, jumping is turned off. To leave jumping as it is, keep the switch off. The other
    // pairs work the same way.
    bool jumpEnabledState = false;
    bool setDoubleJumpState = false;
    bool doubleJumpState = false;

    // Camera.
    bool setCameraViewState = false;
    bool setCameraToFirstPerson = false;
    bool setActionToChangeBetweenViewsState = false;
    bool actionToChangeBetweenViewsState = false;
    bool setCameraStateName = false;
    std::string cameraStateName;
    bool setNewDefaultThirdPersonCameraState = false;
    std::string newDefaultThirdPersonCameraStateName;
    bool resetCameraRotationState = false;

    // Weapons.
    bool drawWeapon = false;
    bool drawCurrentWeapon = false;
    bool drawCertainWeapon = false;
    std::string weaponNameToDraw;
    bool keepWeapon = false;
    bool setCarryWeaponOnLowerPositionState = false;
    bool carryWeaponOnLowerPositionState = false;
    bool setCanFireWeaponsState = false;
    bool canFireWeaponsState = false;

    // Gravity.
    bool setGravityPowerState = false;
    bool gravityPowerState = false;
    bool setZeroGravityModeState = false;
    bool zeroGravityModeState = false;
    bool setFreeFloatingModeState = false;
    bool freeFloatingModeState = false;
    bool setGravityDirection = false;
    Ref<setGravity> setGravityManager;

    // Input.
    bool setPlayerInputActionState = false;
    bool playerInputActionState = false;
    std::string multiAxesInputName;
    std::string axesInputName;

    // Looking at things.
    bool setUseLookTargetIconState = false;
    bool useLookTargetIconState = false;
    bool setLookAtPointState = false;
    bool lookAtPointState = false;
    bool setMaxDistanceToFindTarget = false;
    // Starts at zero, so give it a distance whenever its switch is turned on.
    float maxDistanceToFindTarget = 0;  ///< Metres.
    Ref<Transform> pointToLook;
    bool setLookAtPointSpeed = false;
    float lookAtPointSpeed = 0;
    bool useDurationToLookAtPoint = false;
    float durationToLookAtPoint = 0;  ///< Seconds.
    bool enableLookAtPointStateAfterDuration = false;
    bool setOriginalUseLookTargetIconState = false;
    bool setCameraZoomState = false;
    bool cameraZoomState = false;
    bool useCameraZoomDuration = false;
    float cameraZoomDuration = 0;  ///< Seconds.
    bool enableCameraZoonInputAfterDuration = false;
    bool setTransparentSurfaceDetectionState = false;
    bool transparentSurfaceDetectionState = false;

    // Speeds and stairs.
    bool setSprintEnabledState = false;
    bool setOriginalSprintEnabledState = false;
    bool sprintEnabledState = false;
    bool setWalkSpeedValue = false;
    bool setOriginalWalkSpeedValue = false;
    // The default is the bottom of the range, so turning on setWalkSpeedValue alone asks for 0.
    float walkSpeedValue = 0;  ///< From 0 to 1.
    bool setIncreaseWalkSpeedEnabled = false;
    bool setOriginalIncreaseWalkSpeedEnabledValue = false;
    bool increaseWalkSpeedEnabled = false;
    bool setIncreaseWalkSpeedValue = false;
    float increaseWalkSpeedValue = 0;
    bool setPlayerStatusID = false;
    bool setOriginalPlayerStatusID = false;
    int playerStatusID = 0;
    bool setStairsAdherenceValue = false;
    // These three belong to one switch and, unlike most values here, start with non-zero numbers.
    // Keep the minimum below the maximum when changing either.
    float stairsMinValue = 0.2f;
    float stairsMaxValue = 0.25f;
    float stairsGroundAdherence = 8;
    bool changeRootMotionActive = false;
    // Starts true, yet has no effect by itself because changeRootMotionActive starts false.
    bool useRootMotionActive = true;

    // Ragdoll, abilities, powers, map.
    bool activateRagdollState = false;
    Ref<Transform> ragdollPushDirection;  ///< Its forward; this object's when unset.
    float ragdollPushForceAmount = 0;
    bool setAbility = false;
    std::string abilityNameToSet;
    // Enabling and disabling have separate switches and lists, so one use can do both.
    bool useAbilitiesListToEnable = false;
    List<std::string> abilitiesListToEnable;
    bool useAbilitiesListToDisable = false;
    List<std::string> abilitiesListToDisable;
    bool setCurrentPower = false;
    std::string currentPowerName;
    bool setCompassEnableValue = false;
    bool compassEnabledValue = false;

    // Reactions.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> removeEventNameList;
    bool sendPlayerOnEvent = false;
    // Listeners here receive a scene object, while those of eventOnTrigger take no argument.
    eventParameters::eventToCallWithGameObject playerSendEvent;
    bool useEventOnTrigger = false;
    CallbackList<> eventOnTrigger;
    bool disableTriggerAfterEnter = false;

    bool setPlayerManually = false;
    Ref<SceneObject> playerToConfigure;
    Ref<SceneObject> currentPlayer;
    bool searchPlayerOnSceneIfNotAssigned = true;

    void changePlayerState();
    void setCurrentPlayer(Ref<SceneObject> player);
    void findPlayerOnScene();

protected:
    void onStart() override;

private:
    // Takes a reference, which cannot be null, so the caller must have found the component first.
    // The same holds for the other steps below.
    void applyToController(playerController& controller);
    void applyToCamera(playerCamera& camera);
    void applyLookAtPoint(playerCamera& camera);
    void applyToWeapons(playerComponentsManager& hub);
    void applyToGravity(playerComponentsManager& hub);
    void applyToAbilitiesAndPowers(playerComponentsManager& hub);
};

}  // namespace Velmora
