#pragma once

#include "engine/Animation/Humanoid.h"
#include "engine/Scene/Layers.h"
#include "framework/Framework.h"

namespace engine {
class Animator;
}

namespace Velmora {

/// One timed event of an action's step.
struct eventInfo {
    float delayToActivate =
        0;  ///< Seconds after the step began, or after the previous event with an accumulative delay.
    CallbackList<> eventToUse;
    bool useRemoteEvent = false;
    std::string remoteEventName;  ///< A remote event of the character.
    bool eventTriggered = false;
    bool sendCurrentPlayerOnEvent = false;
    CallbackList<Ref<SceneObject>> eventToSendCurrentPlayer;
    bool callThisEventIfActionStopped = false;  ///< Also fires when the action is stopped early.

    eventInfo() = default;
    /// Field by field, as the first-person list is made from the third-person one.
    static eventInfo copyOf(const eventInfo& other) { return other; }
};

/// One named input group that an action switches off while it plays, and whether it was on before.
struct inputToPauseOnActionIfo {
    std::string inputName;
    bool previousActiveState = false;
};

/// One step of an action: the animation it plays, what the character must and may do around it, its timed events and
/// what follows it.
struct actionInfo {
    // Identity and animation
    std::string Name;  ///< The first step's name also names the action when it is played from the stored list.
    bool useActionName = false;
    std::string actionName;  ///< The animator state played directly.
    bool useActionID = false;
    int actionID = 0;  ///< Written to "Action ID".
    bool removeActionIDValueImmediately = false;
    bool useCrossFadeAnimation = true;
    float animationDuration = 0;  ///< Seconds.
    float animationSpeed = 1;
    float actionDurationOnFirstPerson = 1;  ///< Seconds.
    float delayToPlayAnimation = 0;  ///< Seconds, waited before the animation and counted again in its end time.
    bool ignoreAnimationTransitionCheck = false;
    bool disableAnyStateConfiguredWithExitTime = false;
    bool forceRootMotionDuringAction = true;

    // Beginning and flow
    bool useInteractionButtonToActivateAnimation = true;
    bool animationTriggeredByExternalEvent = false;
    bool checkConditionsToStartActionOnUpdate = false;
    bool playerMovingToStartAction = false;
    bool resumePlayerAfterAction = false;
    bool increaseActionIndexAfterComplete = false;
    bool waitForNextPlayerInteractionButtonPress = false;
    bool stayInState = false;
    bool resetActionIndexAfterComplete = false;
    bool destroyActionOnEnd = false;
    bool removeActionOnEnd = false;
    bool jumpCanResumePlayer = false;
    bool actionCanHappenOnAir = false;
    bool stopActionIfPlayerIsOnAir = false;
    float delayToStopActionIfPlayerIsOnAir = 0;  ///< Seconds.
    bool pauseActivationOfOtherCustomActions = false;

    // Preconditions
    bool checkIfPlayerOnGround = true;
    bool checkPlayerToNotCrouch = false;
    bool getUpIfPlayerCrouching = true;
    bool checkIfPlayerCanGetUpFromCrouch = false;
    bool checkUseMinAngleToActivateAction = false;  ///< The angle test for AI-driven characters.

    // Character input
    bool pausePlayerActionsInput = false;
    bool pausePlayerMovementInput = true;
    bool resetPlayerMovementInput = false;
    bool resetPlayerMovementInputSmoothly = false;
    bool removePlayerMovementInputValues = false;
    bool enablePlayerCanMoveAfterAction = false;
    bool pauseInteractionButton = false;
    bool pauseInputListDuringActionActive = false;
    bool ignorePauseInputListDuringAction = false;
    bool pauseCustomInputListDuringActionActive = false;
    List<inputToPauseOnActionIfo> customInputToPauseOnActionInfoList;
    bool useMovementInput = false;  ///< The action feeds the movement axes into its own animator parameters.

    // Camera
    bool pausePlayerCameraRotationInput = false;
    bool pausePlayerCameraActionsInput = false;
    bool pausePlayerCameraViewChange = true;
    bool pausePlayerCameraMouseWheel = true;
    bool disableHeadBob = true;
    bool pauseHeadBob = true;
    bool ignoreCameraDirectionOnMovement = false;
    bool ignoreCameraDirectionOnStrafeMovement = false;
    bool pauseStrafeState = false;
    bool useNewCameraStateOnActionStart = false;
    std::string newCameraStateNameOnActionStart;
    bool setPreviousCameraStateOnActionEnd = false;
    bool useNewCameraStateOnActionEnd = false;
    std::string newCameraStateNameOnActionEnd;
    bool ignorePivotCameraCollision = false;

    // Body physics
    bool allowDownVelocityDuringAction = false;
    bool disablePlayerGravity = false;
    bool disablePlayerOnGroundState = false;
    bool disablePlayerCollider = false;  ///< The capsule becomes a trigger.
    bool disablePlayerColliderComponent = false;
    bool enablePlayerColliderComponentOnActionEnd = false;
    bool ignoreSetLastTimeFallingOnActionEnd = false;
    bool reloadMainColliderOnCharacterOnActionEnd = false;
    bool changePlayerColliderScale = false;  ///< Has no effect; kept for the content that sets it.
    bool setNoFrictionOnCollider = true;

    // IK and head
    bool disableIKOnHands = true;
    bool disableIKOnFeet = true;
    bool pauseHeadTrack = true;

    // Movement during the action
    bool actionUsesMovement = false;  ///< Root motion moves the character through its controller.
    bool adjustRotationDuringMovement = false;

    // Position before the action
    bool usePositionToAdjustPlayer = false;
    Ref<Transform> positionToAdjustPlayer;
    float adjustPlayerPositionSpeed = 0;  ///< Metres a second.

    // Push along a direction
    bool movePlayerOnDirection = false;
    float movePlayerOnDirectionRaycastDistance = 0;  ///< Metres.
    float movePlayerOnDirectionSpeed = 0;  ///< Metres a second.
    Vec3 movePlayerDirection;  ///< In the character's own frame.
    engine::LayerMask movePlayerOnDirectionLayermask;
    bool usePhysicsForceOnMovePlayer = false;
    float physicsForceOnMovePlayer = 0;  ///< Metres a second of the rigid body.
    float physicsForceOnMovePlayerDuration = 0;
    bool checkIfPositionReachedOnPhysicsForceOnMovePlayer = false;

    // Target matching
    engine::BodyPart mainAvatarTarget = engine::BodyPart::Root;
    Ref<Transform> matchTargetTransform;
    Vec3 matchTargetPositionWeightMask;
    float matchTargetRotationWeightMask = 0;
    bool matchPlayerRotation = false;
    float matchPlayerRotationSpeed = 0;
    Ref<Transform> playerTargetTransform;
    bool adjustPlayerPositionRotationDuring = false;
    float matchStartValue = 0;  ///< Normalised animation time.
    float matchEndValue = 0;

    // Walk to a target
    bool usePlayerWalkTarget = false;
    bool useWalkAtTheEndOfAction = false;
    Ref<Transform> playerWalkTarget;
    float maxWalkSpeed = 1;
    bool activateDynamicObstacleDetection = false;

    // Facing
    bool setPlayerFacingDirection = false;
    Ref<Transform> playerFacingDirectionTransform;
    float maxRotationAmount = 1;  ///< Turn amount, radians a step.
    float minRotationAmount = 0.3f;
    float minRotationAngle = 5;  ///< Degrees.
    bool adjustFacingDirectionBasedOnPlayerPosition = false;
    Ref<Transform> facingDirectionPositionTransform;
    bool adjustRotationAtOnce = false;

    // Slide to a point
    bool useMovingPlayerToPositionTarget = false;
    float movingPlayerToPositionTargetSpeed = 5;  ///< Metres a second.
    float movingPlayerToPositionTargetDelay = 0;  ///< Seconds.

    // Named action states
    bool setActionState = false;
    std::string actionStateName;
    bool actionStateToConfigure = false;  ///< True fires the state's activate event, false its deactivate event.

    // Object to a bone
    bool setObjectParent = false;
    engine::HumanBone boneParent = engine::HumanBone::RightHand;
    Ref<SceneObject> objectToSetParent;
    Ref<Transform> bonePositionReference;  ///< Its local pose is the one to reach.
    float waitTimeToParentObject = 0;  ///< Seconds.
    float setObjectParentSpeed = 0;  ///< Metres a second.
    bool useMountPoint = false;
    std::string mountPointName;  ///< Used in place of the bone when the character has it.

    // Timed events
    bool useEventInfoList = false;
    bool useAccumulativeDelay = false;
    List<eventInfo> eventInfoList;
    List<eventInfo> firstPersonEventInfoList;
    RoutineHandle eventInfoListCoroutine;

    // HUD and weapons
    bool disableHUDOnAction = false;
    bool showGizmo = false;
    bool keepWeaponsDuringAction = false;
    bool drawWeaponsAfterAction = false;
    bool disableIKWeaponsDuringAction = false;
    bool stopAimOnFireWeapons = false;
    bool stopShootOnFireWeapons = false;
    bool hideMeleWeaponMeshOnAction = false;

    // Health
    bool setInvincibilityStateActive = false;
    float invincibilityStateDuration = 0;  ///< Seconds.
    bool checkEventsOnTemporalInvincibilityActive = false;
    bool disableDamageReactionDuringAction = false;

    // Crouch
    bool crouchOnActionEnd = false;
    bool setPreviousCrouchStateOnActionEnd = false;

    // Carried objects
    bool dropGrabbedObjectsOnAction = true;
    bool dropOnlyIfNotGrabbedPhysically = true;
    bool dropIfGrabbedPhysicallyWithIK = true;
    bool keepGrabbedObjectOnActionIfNotDropped = false;
    bool keepMeleeWeaponGrabbed = false;
    bool drawMeleeWeaponGrabbedOnActionEnd = false;

    // Stop event
    bool useEventIfActionStopped = false;
    CallbackList<> eventIfActionStopped;

    // Ground probes
    bool useRaycastToAdjustMatchTransform = false;
    bool useRaycastToAdjustTargetTransform = false;
    bool useRaycastToAdjustPositionToAdjustPlayer = false;
    engine::LayerMask layerForRaycast;

    // AI characters
    bool pauseAIOnActionStart = false;
    bool resumeAIOnActionEnd = false;
    bool assignPartnerOnActionEnd = false;
};

/// An authored action placed in the scene (a ledge to vault, a lever, a seat) or on a character: its steps, the tests
/// a character must pass to start it and the rules by which it may cut into another one. A trigger zone offers it to
/// the characters that come in and withdraws it when they leave.
class actionSystem : public engine::Component {
public:
    // Activation tests
    bool useMinDistanceToActivateAction = false;
    float minDistanceToActivateAction = 0;  ///< Metres from `actionTransform`.
    bool useMinAngleToActivateAction = false;
    float minAngleToActivateAction = 0;  ///< Degrees from the forward of `actionTransform`.
    bool checkOppositeAngle = false;  ///< May also be started facing the opposite way.

    // Interruption
    bool canStopPreviousAction = false;
    bool canForceToPlayCustomAction = false;

    // Steps
    int currentActionInfoIndex = 0;  ///< The step that plays next.
    List<actionInfo> actionInfoList;

    // Detected characters
    List<Ref<SceneObject>> playerList;
    bool useEventsOnPlayerInsideOutside = false;
    CallbackList<> eventOnPlayerInside;  ///< For the first character in.
    CallbackList<> eventOnPlayerOutside;  ///< When the last one leaves.

    // Action events
    bool useEventsOnStartEndAction = false;
    CallbackList<> eventOnStartAction;
    CallbackList<> eventOnEndAction;
    bool useEventAfterResumePlayer = false;
    CallbackList<> eventAfterResumePlayer;

    // Place
    Ref<Transform> actionTransform;  ///< Its own transform once first offered, when left unset.

    // Character hand-over
    bool sendCurrentPlayerOnEvent = false;
    CallbackList<Ref<SceneObject>> eventToSendCurrentPlayer;

    // Trigger
    Ref<engine::Collider> mainTrigger;  ///< The collider on its object when left unset.

    // Chaining
    bool activateCustomActionAfterActionComplete = false;
    std::string customActionToActiveAfterActionComplete;
    bool addActionToListStoredToPlay = false;
    bool playActionAutomaticallyIfStoredAtEnd = false;
    bool clearAddActionToListStoredToPlay = false;

    // Object events
    bool useEventsToEnableDisableActionObject = false;
    CallbackList<> eventToEnableActionObject;
    CallbackList<> eventToDisableActionObject;

    // Category and interrupt rules
    std::string categoryName;
    bool canInterruptOtherActionActive = false;
    List<std::string> actionListToInterrupt;
    bool useCategoryToCheckInterrupt = false;
    List<std::string> actionCategoryListToInterrupt;
    CallbackList<> eventOnInterrupOtherActionActive;  ///< On the action that interrupts.
    bool useEventOnInterruptedAction = false;
    CallbackList<> eventOnInterruptedAction;  ///< On the action that is interrupted.

    // Probability
    bool useProbabilityToActivateAction = false;
    float probablityToActivateAction = 0;  ///< 0 to 1.

    // Upper body
    bool animationUsedOnUpperBody = false;  ///< Drives "Action Active Upper Body" instead of "Action Active".
    bool disableRegularActionActiveState = false;
    bool disableRegularActionActiveStateOnEnd = false;

    // First person
    bool changeCameraViewToThirdPersonOnAction = false;
    bool actionsCanBeUsedOnFirstPerson = false;
    bool ignoreChangeToThirdPerson = false;

    // Offer bookkeeping
    bool disableIgnorePlayerListChange = false;
    bool ignorePlayerList = false;  ///< The detected-character list is then neither tested nor changed.

    // Diagnostics
    bool showDebugPrint = false;
    bool showGizmo = false;
    bool showAllGizmo = false;

    // Animation replacement, scene-setup data only
    Ref<engine::Animator> mainAnimator;
    std::string newAnimationClip;
    std::string actionNameToReplace;
    std::string animationLayerName = "Base Layer";
    float newAnimationSpeed = 1;
    bool activateAnimationReplace = false;
    bool newAnimationIsMirror = false;
    int numberOfLoops = 0;

    // Parenting
    bool setPlayerParentDuringActionActive = false;
    Ref<Transform> playerParentDuringAction;  ///< The character and its camera hang below it while the action plays.

    // Offering to a character
    void setPlayerActionActive(Ref<SceneObject> currentPlayer);
    /// As started by name rather than by a trigger: the detected-character list is left alone.
    void activateCustomAction(Ref<SceneObject> currentPlayer);
    void setPlayerActionDeactivate(Ref<SceneObject> currentPlayer);
    void setIgnorePlayerListValue(bool state) { ignorePlayerList = state; }

    // Steps
    actionInfo& getCurrentactionInfo();
    void increaseCurrentActionInfoIndex();
    void decreaseCurrentActionInfoIndex();
    void setCurrentActionInfoIndex(int index);
    void resetCurrentActionInfoIndex() { currentActionInfoIndex = 0; }
    int getCurrentActionInfoIndex() const { return currentActionInfoIndex; }

    // Settings callers change
    void setCustomActionTransform(Ref<Transform> newTransform) { actionTransform = newTransform; }
    void setPlayerParentDuringActionActiveValues(bool state, Ref<Transform> newParent);
    void setUseMovingPlayerToPositionTargetValues(bool state, float speed, float delay);

    // Events
    void checkSendCurrentPlayerOnEvent(Ref<SceneObject> currentPlayer);
    void checkEventOnStartAction();
    void checkEventOnEndAction();
    void checkEventAfterResumePlayer();
    void checkEventOnEnableActionObject();
    void checkEventOnDisableActionObject();

    // Detected characters and the action's life
    void clearPlayerList() { playerList.clear(); }
    void removePlayerFromList(Ref<SceneObject> currentPlayer) { playerList.remove(currentPlayer); }
    void disableAction();
    void destroyAction();
    void inputPlayCurrentAnimation();
    void inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();

    // Scene setup
    void addNewAction();
    void addNewActionFromEditor(const std::string& name, float duration, float speed, bool useID, int id,
                                const std::string& animationName);
    void addNewEvent(int index);
    void addNewEventFirstPerson(int index);
    void duplicateThirdPersonEventsOnFirstPerson(int index);
    void updateComponent() {}
    /// Swaps an animator state's clip in the editor; the game never does.
    void replaceAnimationAction() {}

private:
    void playOnDetectedCharacters(bool checkDeviceList);
};

}  // namespace Velmora
