#pragma once

#include "framework/ActionSystem/actionSystem.h"
#include "framework/Framework.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace Velmora {

class AINavMesh;
class actionSystem;
class cameraControllerManager;
class grabObjects;
class headBob;
class menuPause;
class otherPowers;
class playerNavMeshSystem;
class playerWeaponsManager;
class usingDevicesSystem;

/// A named action state of a character, switched on or off by the steps that name it.
struct actionStateInfo {
    std::string Name;
    bool stateActive = false;
    CallbackList<> eventToActivateState;
    CallbackList<> eventToDeactivateState;
};

/// The variant of a custom action used in one movement context (swimming, flying and the like).
struct customActionCategoryIDInfo {
    int categoryID = 0;
    Ref<actionSystem> mainActionSystem;
    List<Ref<actionSystem>> randomActionSystemList;
};

/// One of a character's custom actions: a name that any part of the framework can start or stop, and the action
/// systems it plays.
struct customActionStateInfo {
    std::string Name;  ///< Compared ignoring letter case.
    std::string categoryName;
    bool stateEnabled = true;
    Ref<actionSystem> mainActionSystem;
    bool useRandomActionSystemList = false;
    List<Ref<actionSystem>> randomActionSystemList;
    bool followActionsOrder = false;
    int currentActionIndex = 0;
    bool useActionOnAir = false;
    Ref<actionSystem> mainActionSystemOnAir;
    bool canInterruptOtherActionActive = false;
    List<std::string> actionListToInterrupt;
    bool useCategoryToCheckInterrupt = false;
    List<std::string> actionCategoryListToInterrupt;
    CallbackList<> eventOnInterrupOtherActionActive;
    bool canForceInterruptOtherActionActive = false;
    bool useEventOnInterruptedAction = false;
    CallbackList<> eventOnInterruptedAction;
    bool useProbabilityToActivateAction = false;
    float probablityToActivateAction = 0;  ///< 0 to 1.
    bool checkLockedCameraState = false;
    bool lockedCameraState = false;
    bool checkAimingState = false;
    bool aimingState = false;
    bool useCustomActionCategoryIDInfoList = false;
    bool canBeUsedOnAnyCustomActionCategoryID = false;
    List<customActionCategoryIDInfo> customActionCategoryIDInfoList;
};

/// A named group of custom actions.
struct customActionStateCategoryInfo {
    std::string Name;
    List<customActionStateInfo> actionStateInfoList;
};

/// Where a custom action is, in the categories.
struct customActionStateInfoDictionary {
    std::string Name;
    int categoryIndex = -1;
    int actionIndex = -1;
};

/// Plays the authored actions offered to a character: tests whether one may start, turns and moves the character into
/// place, pauses what the step asks, drives the animator through "Action ID" and "Action Active", times each step from
/// the controller's animation-move pass, chains the steps and hands control back. It also holds the character's own
/// custom actions, started by name from anywhere.
class playerActionSystem : public engine::Component {
public:
    // Animator parameter names
    std::string actionActiveAnimatorName = "Action Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string actionActiveUpperBodyAnimatorName = "Action Active Upper Body";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";
    std::string rawHorizontalAnimatorName = "Raw Horizontal Action";
    std::string rawVerticalAnimatorName = "Raw Vertical Action";
    std::string lastHorizontalDirectionAnimatorName = "Last Horizontal Direction";
    std::string lastVerticalDirectionAnimatorName = "Last Vertical Direction";
    std::string disableHasExitTimeAnimatorName = "Disable Has Exit Time State";
    float inputLerpSpeed = 0.1f;  ///< Seconds of damping of the two float parameters.
    int actionsLayerIndex = 0;  ///< The animator layer whose state and transitions an action watches.

    // Settings
    bool changeCameraViewToThirdPersonOnActionOnAnyAction = false;
    List<actionStateInfo> actionStateInfoList;
    int currentCustomActionCategoryID = 0;  ///< The movement context of the character; 0 for none.
    std::string explanation;
    bool customActionStatesEnabled = true;
    List<customActionStateCategoryInfo> customActionStateCategoryInfoList;
    List<customActionStateInfoDictionary> customActionStateInfoDictionaryList;
    bool pauseInputListDuringActionActiveAlways = true;
    List<inputToPauseOnActionIfo> inputToPauseOnActionIfoList;
    bool setInitialActionSystem = false;
    Ref<actionSystem> initialActionSystemToSet;
    bool useInitialCustomActionName = false;
    std::string initialCustomActionName;
    CallbackList<> eventOnStartAction;  ///< When the character is paused for an action.
    CallbackList<> eventOnEndAction;  ///< When it is resumed.
    bool useEventOnActionDetected = false;
    CallbackList<> eventOnActionDetected;
    bool showDebugPrint = false;
    bool showDebugPrintCustomActionActivated = false;
    bool showGizmo = false;

    // References of the character, from its hub when left unset
    Ref<Transform> playerTransform;  ///< The character's root; the own object's when left unset.
    Ref<playerController> mainPlayerController;
    Ref<cameraControllerManager> mainCameraControllerManager;
    Ref<engine::Animator> animator;
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<playerInputManager> playerInput;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;
    Ref<grabObjects> grabManager;
    Ref<menuPause> pauseManager;
    Ref<headBob> headBobManager;
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    Ref<AINavMesh> mainAINavMesh;

    // Run-time state
    bool actionFound = false;
    bool actionActive = false;
    bool playingAnimation = false;
    bool startAction = false;
    bool currentAnimationChecked = false;
    float lastTimeAnimationPlayed = 0;  ///< Seconds.
    Ref<actionSystem> currentActionSystem;
    int currentActionInfoIndex = 0;  ///< The character's step index, taken from the action when it is offered.
    int currentActionInfoRecord = -1;  ///< The step record in use, by its place in the action's list; -1 for none.
    std::string currentActionName;
    Ref<Transform> currentActionSystemTransform;
    Ref<SceneObject> currentActionSystemObject;
    bool waitingForNextPlayerInput = false;
    bool checkConditionsActive = false;
    bool customActionActive = false;
    std::string currentCustomActionName;
    std::string currentActionCategoryActive;
    Ref<actionSystem> actionFoundWaitingToPlayerResume;
    bool actionFoundWaitingResume = false;
    List<Ref<actionSystem>> actionSystemListStoredToPlay;
    bool actionActivatedOnFirstPerson = false;
    bool isFirstPersonActive = false;
    bool firstPersonViewPreviouslyActive = false;
    bool eventInfoListActivatedOnFirstPerson = false;
    bool actionMovementInputActive = false;
    bool readInputValuesForActionSystemActiveState = false;
    float horizontalInput = 0;
    float verticalInput = 0;
    int rawHorizontalInput = 0;
    int rawVerticalInput = 0;
    Vec2 axisValues;
    Vec2 rawAxisValues;
    int lastHorizontalDirection = 1;
    int lastVerticalDirection = 1;
    float currentAngleWithTarget = 0;  ///< Degrees.
    float currentDistanceToTarget = 0;  ///< Metres.
    bool playerOnGround = false;
    float lastTimePlayerOnGround = 0;
    bool usingAINavmesh = false;
    bool activateCustomActionsPaused = false;
    bool initialStateChecked = false;

    // Pause and resume state
    bool pausePlayerActivated = false;
    bool pauseInputListChecked = false;
    bool hudDisabledDuringAction = false;
    std::string previousCameraStateName;
    bool carryingWeaponsPreviously = false;
    bool aimingWeaponsPrevously = false;
    bool usingPowersPreviosly = false;
    float lastTimeWeaponsKept = 0;
    bool strafeModeActivePreviously = false;
    bool playerCrouchingPreviously = false;
    bool dropGrabbedObjectsOnActionActivatedPreviously = false;
    bool meleeWeaponMeshHidden = false;
    bool walkingToDirectionActive = false;
    bool rotatingTowardFacingDirection = false;
    Vec3 currentWalkDirection;
    bool movePlayerOnDirectionActive = false;
    bool movingPlayerToPositionTargetActive = false;
    bool navmeshUsedOnAction = false;
    bool navmeshPreviouslyActive = false;

    // Offers and play requests
    void setPlayerActionActive(Ref<actionSystem> newActionSystem);
    void setPlayerActionDeactivate(Ref<actionSystem> actionToRemove);
    void setPlayerActionDeactivate();
    void playCurrentAnimation();
    void inputPlayCurrentAnimation();
    void inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();
    void forcePlayCurrentAnimation(int index);
    void stopAllActions();
    bool canPlayAnimation();

    // Setters and queries
    void setReadInputValuesForActionSystemActiveState(bool state) { readInputValuesForActionSystemActiveState = state; }
    void setActionMovementInputActiveState(bool state) { actionMovementInputActive = state; }
    void setActionFoundState(bool state) { actionFound = state; }
    void setLastHorizontalDirectionValue(int value) { lastHorizontalDirection = value; }
    void setLastVerticalDirectionValue(int value) { lastVerticalDirection = value; }
    void updateLastDirectionValues();
    void setNewActionIDExternally(int newID);
    void inputCheckIfResumePlayerOnJump();
    void checkChangeOfView(bool isFirstPerson);
    bool isActionActive() const { return actionActive; }
    bool isPlayerWalkingToDirectionActive() const { return walkingToDirectionActive; }
    bool isRotatingTowardFacingDirection() const { return rotatingTowardFacingDirection; }
    std::string getCurrentActionName() const { return currentActionName; }
    Ref<actionSystem> getCurrentActionSystem() const { return currentActionSystem; }
    void removeActionFoundWaitingToPlayerResume();
    void clearActionSystemListStoredToPlay() { actionSystemListStoredToPlay.clear(); }
    void resetAllActionStates();

    // Stopping the routines
    void stopActivateAnimationCoroutine();
    void stopCheckEventInfoListCoroutine();
    void stopSetObjectParentCoroutine();
    void stopSetPlayerWalkStateCoroutine();
    void stopMovePlayerOnDirectionCoroutine();
    void stopMovePlayerToPositionTargetCoroutine();

    /// The controller's animation-move pass hands over to the action while one plays.
    void updateAnimationMove();

    // Pause, resume and positioning (playerActionSystemPause.cpp)
    void pausePlayer();
    void resumePlayer();
    void setPlayerWalkState(bool playAnimationAtEnd);
    void movePlayerToPositionTarget(Ref<Transform> target);
    void checkSetObjectParent();
    void checkIfPauseInputListDuringActionActive(bool state);
    void updateCurrentInputList();

    // Custom actions (playerActionSystemCustom.cpp)
    void activateCustomAction(const std::string& actionName);
    void forceActivateCustomAction(const std::string& actionName);
    void activateCustomActionByCategoryName(const std::string& category);
    void stopCustomAction(const std::string& actionName);
    void setCustomActionTransform(const std::string& actionName, Ref<Transform> newTransform);
    void enableCustomActionByName(const std::string& actionName) {
        enableOrDisableCustomActionByName(actionName, true);
    }
    void disableCustomActionByName(const std::string& actionName) {
        enableOrDisableCustomActionByName(actionName, false);
    }
    void enableOrDisableCustomActionByName(const std::string& actionName, bool state);
    void setActivateCustomActionsPausedState(bool state) { activateCustomActionsPaused = state; }
    void setCurrentCustomActionCategoryID(int newID) { currentCustomActionCategoryID = newID; }
    std::string getCurrentActionCategoryActive() const { return currentActionCategoryActive; }
    void updateActionList(bool inGame);
    /// Its category and index within it, or none.
    customActionStateInfo* getCustomActionByName(const std::string& actionName);

    // Scene setup
    bool addNewActionFromEditor(Ref<actionSystem> newActionSystem, const std::string& categoryName,
                                const std::string& actionName, bool updateList, const std::string& categoryOfAction);
    void setNewInfoOnAction(const std::string& category, const std::string& oldName, const std::string& newName,
                            float duration, float speed);
    void checkActions();
    int checkDuplicated(const std::string& actionName);
    bool checkActionSystemAlreadyExists(const std::string& actionName) { return checkDuplicated(actionName) > 0; }
    void updateComponent() {}

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

    /// The step record in use, or none.
    actionInfo* currentActionInfo();

private:
    bool usedByAI() const;
    bool onGround() const;
    Ref<SceneObject> character() const;
    void debug(const std::string& text) const;
    void writeMovementParameters();
    void readMovementInput();
    void playAnimation();
    void pauseOnFirstCall(actionInfo& step, const actionSystem& action);
    void resumeAliveCharacter(const actionInfo& step);
    void activateAnimation();
    void checkEndOfStep();
    void finishAction(bool resetIndex);
    void forgetCurrentAction(const Ref<actionSystem>& ended);
    void applyEndRules(const Ref<actionSystem>& action, int record);
    void takeCurrentRecord();
    void checkIfEventOnStopAction();
    void checkSetActionState();
    void matchTarget();
    void probeGround(Ref<Transform> target, float heightAbove);
    bool faces(Ref<Transform> place, float maxAngle, bool opposite) const;
    void purgeStoredList();
    Ref<actionSystem> checkCustomActionToActivate(customActionStateInfo& entry, bool offer);
    customActionCategoryIDInfo* categoryIDEntry(customActionStateInfo& entry);
    bool entryConditionsHold(const customActionStateInfo& entry);

    Routine activateAnimationCoroutine();
    Routine checkEventInfoList();
    Routine disableHasExitTimePulse();
    Routine afterResumePlayer(Ref<actionSystem> resumed);
    Routine setPlayerWalkStateRoutine(bool playAnimationAtEnd);
    Routine movePlayerOnDirectionRoutine();
    Routine movePlayerToPositionTargetRoutine(Ref<Transform> target);
    Routine setObjectParentRoutine();

    RoutineHandle animationCoroutine;
    RoutineHandle eventInfoListCoroutine;
    RoutineHandle exitTimeCoroutine;
    RoutineHandle afterResumeCoroutine;
    RoutineHandle walkCoroutine;
    RoutineHandle pushCoroutine;
    RoutineHandle slideCoroutine;
    RoutineHandle parentCoroutine;

    int actionActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int actionActiveUpperBodyAnimatorID = 0;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    int rawHorizontalAnimatorID = 0;
    int rawVerticalAnimatorID = 0;
    int lastHorizontalDirectionAnimatorID = 0;
    int lastVerticalDirectionAnimatorID = 0;
    int disableHasExitTimeAnimatorID = 0;
    bool strafeBeforeFacing = false;
    bool strafeBeforeWalk = false;
    bool headBobWasPaused = false;
    bool powerIKSwitchedOff = false;
};

}  // namespace Velmora
