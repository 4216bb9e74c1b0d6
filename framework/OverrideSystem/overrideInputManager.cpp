/*
 * Turns the player's input into callbacks on an object under control, and offers the same input as
 * movement and mouse axes. `overrideControlState` is the switch: taking control stores the player,
 * resolves which `playerInput` to read and starts a routine that polls the enabled actions, while
 * letting go stops it. Groups and actions refer to the scene's `inputManager` by index, so the
 * lists here have to match its order. The setup methods at the end build those lists from the
 * input manager's names.
 */
#include "framework/OverrideSystem/overrideInputManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/actionListAuthoring.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/OverrideSystem/overrideElementControlSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Real seconds between runs: once a frame, also while time stands still.
constexpr float runInterval = 0.0001f;

}  // namespace

// `onDisable` leaves `inputEnabled` as it was, so an object disabled while under control picks up
// its polling here when it is enabled again.
void overrideInputManager::onEnable() {
    if (inputEnabled) restart(dispatchRoutine, dispatchActions());
}

void overrideInputManager::onDisable() {
    dispatchRoutine.stop();
}

// The player is stored before the start callbacks run, so they can already use it. On release the
// `player` argument is not read and `currentPlayer` is kept, because the steps below still need it
// to reach the player's components.
void overrideInputManager::overrideControlState(bool state, Ref<SceneObject> player) {
    if (state) {
        setPlayerInfo(player);
        startOverrideFunction();
    } else {
        stopOverrideFunction();
    }
    if (playerInput) {
        // An object with its own player controller reads its own `playerInput`, which is switched
        // on and off here and takes over the player's ID.
        if (isPlayerController) {
            playerInput->inputEnabled = state;
            if (currentPlayer)
                if (const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>())
                    if (hub->mainPlayerInputManager)
                        playerInput->setPlayerID(hub->mainPlayerInputManager->getPlayerID());
        } else {
            // The player's own actions stop firing, but its axes and bindings stay readable here.
            playerInput->setInputCurrentlyActiveState(!state);
        }
    }
    setCustomInputEnabledState(state);
    checkActivateActionScreen(state);
}

// A null player clears `currentPlayer` and leaves the other links as they were. With a player, the
// links come from its `playerComponentsManager`, and an object marked `isPlayerController` keeps
// its own `playerInput`.
void overrideInputManager::setPlayerInfo(Ref<SceneObject> player) {
    currentPlayer = player;
    if (!player) return;
    findInputManager();
    // Taken once per takeover and used as a limit by `dispatchOnce`: with 3 groups counted here, a
    // fourth added during control is not polled until the count is taken again.
    currentMultiAxesCount = multiAxesList.count();
    if (const Ref<playerComponentsManager> hub = player->getComponent<playerComponentsManager>()) {
        playerControllerManager = hub->mainPlayerController;
        currentOverrideElementControlSystem = hub->mainOverrideElementControlSystem;
        if (!isPlayerController) playerInput = hub->mainPlayerInputManager;
    }
    playerInputAssigned = static_cast<bool>(playerInput);
}

// On release this runs when the camera sets off, before `overrideControlState` is called at the
// end of the flight.
void overrideInputManager::setPreOverrideControlState(bool state) {
    if (!usePreOverrideFunctions) return;
    if (state)
        preStartOverrideFunction();
    else
        preStopOverrideFunction();
}

// Gives zero while control is off or no input is linked, so a caller reads a released stick and
// needs no check of its own. The two getters below follow the same rule.
Vec2 overrideInputManager::getCustomMovementAxis() const {
    return inputEnabled && playerInput ? playerInput->getPlayerMovementAxis() : Vec2{};
}

Vec2 overrideInputManager::getCustomRawMovementAxis() const {
    return inputEnabled && playerInput ? playerInput->getPlayerRawMovementAxis() : Vec2{};
}

Vec2 overrideInputManager::getCustomMouseAxis() const {
    return inputEnabled && playerInput ? playerInput->getPlayerMouseAxis() : Vec2{};
}

void overrideInputManager::setCustomInputEnabledState(bool state) {
    inputEnabled = state;
    // On an inactive object only the flag is kept, and `onEnable` starts the routine later.
    if (state && isActiveAndEnabled())
        restart(dispatchRoutine, dispatchActions());
    else
        dispatchRoutine.stop();
}

// Has no exit of its own; it ends through its handle, in `onDisable` or
// `setCustomInputEnabledState`. The first pass runs before the first wait.
Routine overrideInputManager::dispatchActions() {
    while (true) {
        dispatchOnce();
        co_await realSeconds(runInterval);
    }
}

void overrideInputManager::dispatchOnce() {
    if (!inputEnabled || !playerInput) return;
    // Two limits apply: the count from the takeover, and the live count in case a callback
    // shortens the list during the pass.
    for (MAIndex = 0; MAIndex < currentMultiAxesCount && MAIndex < multiAxesList.count(); ++MAIndex) {
        if (!multiAxesList[MAIndex].currentlyActive) continue;
        currentAxesCount = multiAxesList[MAIndex].axes.count();
        // A fired list may change the groups, so each is looked up again by index.
        for (AIndex = 0; MAIndex < multiAxesList.count() && AIndex < multiAxesList[MAIndex].axes.count(); ++AIndex) {
            const multiAxes& group = multiAxesList[MAIndex];
            const Axes& action = group.axes[AIndex];
            // `playerInput` is tested again for each action because a callback fired earlier in
            // the same pass may have cleared it.
            if (!action.actionEnabled || !playerInput) continue;
            // The group index comes from the group, not from the action's own
            // `multiAxesStringIndex`, which holds a position in this component's list.
            if (!playerInput->checkPlayerInputButtonFromMultiAxesList(group.multiAxesStringIndex,
                                                                      action.axesStringIndex, action.buttonPressType,
                                                                      action.canBeUsedOnPausedGame))
                continue;
            if (showDebugActions) Log::debug("{}", action.Name);
            // Nothing reads `group` or `action` after this call, since the callbacks may have
            // changed the list they refer to.
            action.buttonEvent();
        }
    }
}

// Does nothing once control is released, as `inputEnabled` is false by then.
void overrideInputManager::stopOverride() {
    if (!inputEnabled || !currentOverrideElementControlSystem) return;
    currentOverrideElementControlSystem->stopCurrentOverrideControl();
}

void overrideInputManager::removeNewTemporalObjectFromOverrideControlSystem(Ref<SceneObject> objectToRemove) {
    if (currentOverrideElementControlSystem)
        currentOverrideElementControlSystem->removeNewTemporalObject(objectToRemove);
}

void overrideInputManager::setPlayerInputActionState(bool state, const std::string& multiAxesInputName,
                                                     const std::string& axesInputName) {
    // Every match is changed, duplicates included, and an unknown name changes nothing. The action
    // is matched by `Name`, not by `actionName`.
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != multiAxesInputName) continue;
        for (Axes& action : group.axes)
            if (action.Name == axesInputName) action.actionEnabled = state;
    }
}

// Switches the group as a whole: its actions keep their own `actionEnabled`, so they return as
// they were when the group is active again.
void overrideInputManager::setPlayerInputMultiAxesState(bool state, const std::string& multiAxesInputName) {
    for (multiAxes& group : multiAxesList)
        if (group.axesName == multiAxesInputName) group.currentlyActive = state;
}

void overrideInputManager::enablePlayerInputMultiAxes(const std::string& multiAxesInputName) {
    setPlayerInputMultiAxesState(true, multiAxesInputName);
}

void overrideInputManager::disablePlayerInputMultiAxes(const std::string& multiAxesInputName) {
    setPlayerInputMultiAxesState(false, multiAxesInputName);
}

// Without a linked input the answer is false.
bool overrideInputManager::isGamePaused() const {
    return playerInput && playerInput->isGameManagerPaused();
}

void overrideInputManager::findInputManager() {
    // Searches only while unset, so an input manager assigned beforehand is kept.
    if (!input) input = findComponent<inputManager>();
}

void overrideInputManager::checkActivateActionScreen(bool state) {
    if (!activateActionScreen || !playerControllerManager || !currentPlayer) return;
    const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>();
    // The screen belongs to the player's input manager, which is looked up here because
    // `playerInput` may be the controlled object's own.
    if (hub && hub->mainPlayerInputManager)
        hub->mainPlayerInputManager->enableOrDisableActionScreen(actionScreenName, state);
}

// Scene setup ------------------------------------------------------------------------------------------------------

void overrideInputManager::addNewAxes() {
    findInputManager();
    if (!input) return;
    multiAxes group;
    group.multiAxesStringList = actionLists::groupNames(*input);
    multiAxesList.add(std::move(group));
    updateComponent();
}

void overrideInputManager::addNewAction(int multiAxesIndex) {
    findInputManager();
    if (!input || !multiAxesList.hasIndex(multiAxesIndex)) return;
    multiAxes& group = multiAxesList[multiAxesIndex];
    Axes action;
    // Two indices meet here. For a group at position 0 that points at the input manager's group 4,
    // the action stores 0, while its names are read from group 4.
    action.multiAxesStringIndex = multiAxesIndex;
    action.axesStringList = actionLists::actionNames(*input, group.multiAxesStringIndex);
    group.axes.add(std::move(action));
    updateComponent();
}

void overrideInputManager::updateMultiAxesList() {
    findInputManager();
    if (!input) return;
    for (multiAxes& group : multiAxesList) {
        group.multiAxesStringList = actionLists::groupNames(*input);
        // An index beyond the input manager's groups leaves the old `axesName` in place.
        if (group.multiAxesStringList.hasIndex(group.multiAxesStringIndex))
            group.axesName = group.multiAxesStringList[group.multiAxesStringIndex];
    }
    updateComponent();
}

// Renews only the names to choose from; each action keeps its chosen index, name and callbacks.
void overrideInputManager::updateAxesList(int multiAxesListIndex) {
    findInputManager();
    if (!input || !multiAxesList.hasIndex(multiAxesListIndex)) return;
    multiAxes& group = multiAxesList[multiAxesListIndex];
    for (Axes& action : group.axes)
        action.axesStringList = actionLists::actionNames(*input, group.multiAxesStringIndex);
    updateComponent();
}

// Replaces the group's actions with one per name in the input manager, so callbacks set on the old
// ones are lost. The loop index becomes `axesStringIndex`, which is what `dispatchOnce` polls
// with.
void overrideInputManager::setAllAxesList(int multiAxesListIndex) {
    findInputManager();
    if (!input || !multiAxesList.hasIndex(multiAxesListIndex)) return;
    multiAxes& group = multiAxesList[multiAxesListIndex];
    const List<std::string> names = actionLists::actionNames(*input, group.multiAxesStringIndex);
    group.axes.clear();
    for (int index = 0; index < names.count(); ++index) {
        Axes action;
        action.actionName = names[index];
        action.Name = names[index];
        action.axesStringIndex = index;
        action.multiAxesStringIndex = multiAxesListIndex;
        group.axes.add(std::move(action));
    }
    updateComponent();
}

void overrideInputManager::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
    updateComponent();
}

// Sets the actions only; a group that is not `currentlyActive` still fires none of them.
void overrideInputManager::setAllActionsEnabledState(int multiAxesListIndex, bool state) {
    if (!multiAxesList.hasIndex(multiAxesListIndex)) return;
    for (Axes& action : multiAxesList[multiAxesListIndex].axes) action.actionEnabled = state;
    updateComponent();
}

// The setup methods call this after changing the lists; the switches by name used during play do
// not.
void overrideInputManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
