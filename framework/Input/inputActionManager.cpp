/*
 * Runs a ridden object's actions through its driver's input and hands the driver's axes to the
 * object's controller. enableOrDisableInput sets the driver and starts a routine that calls
 * updateOnce about once a frame; this fires the action events first and then refreshes the stored
 * axes. The axis getters choose between manual, override and stored values, unless axesSilenced
 * turns them to zero. The direction setters feed axes that buttons drive in place of the driver's.
 * The authoring methods edit the lists and keep their indices in step with the binding table.
 */
#include "framework/Input/inputActionManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/actionListAuthoring.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

/// Real seconds between runs: once a frame in practice, also while the game's time stands still.
constexpr float runInterval = 0.0001f;
/// A button-driven axis beyond this counts as pressed in the raw axis.
constexpr float rawThreshold = 0.01f;

float signOrZero(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

float rawOf(float value) {
    return value > rawThreshold ? 1.0f : value < -rawThreshold ? -1.0f : 0.0f;
}

/// A direction setter: `sign` is the direction's own value, 1 or -1.
void setDirection(int newValue, float sign, bool& pressed, bool oppositePressed, float& target) {
    // The latest press wins, and a release falls back to the other direction if that is still
    // held. Forward gives 1, back pressed on top gives -1, and back released with forward still
    // down gives 1 again. The target takes newValue as it comes, so a negative direction is
    // pressed with -1.
    pressed = newValue != 0;
    if (newValue != 0) {
        target = static_cast<float>(newValue);
        return;
    }
    // Releasing forward while back holds the target at -1 must not stop the movement back.
    if (target == -sign) return;  // The opposite direction holds the target.
    target = oppositePressed ? -sign : 0.0f;
}

}  // namespace

void inputActionManager::enableOrDisableInput(bool state, Ref<SceneObject> driver) {
    inputActivated = state;
    // The old routine ends before the driver changes, so that two routines never follow different
    // drivers.
    inputRoutine.stop();
    currentDriver = driver;
    setInputManager();
    playerInput = driver ? driver->getComponent<playerInputManager>() : nullptr;

    // The touch state is put back on the driver given with this call, so switching off needs the
    // driver too and not null.
    if (playerInput && playerInput->isUsingTouchControls()) {
        if (state) {
            if (enableTouchJoysticks) playerInput->setUsingTouchMovementJoystickState(usingTouchMovementJoystick);
            playerInput->enableOrDisableTouchMovementJoystickForButtons(enableTouchJoysticks);
        } else {
            playerInput->setOriginalTouchMovementInputState();
        }
        if (useExternalVehicleTouchControlsEnabled) {
            if (state)
                eventToActivateTouchControlsOnExternalVehicle();
            else
                eventToDeactivateTouchControlsOnExternalVehicle();
            if (disableTouchJoysticksOnExternalVehicleEnabled) {
                playerInput->enableOrDisableTouchMovementControl(!state);
                playerInput->enableOrDisableTouchCameraControl(!state);
            }
        }
    }
    // Started last, when the driver and its touch controls are set up. It reads the field and not
    // the argument, so an event above that switched the input off is respected.
    if (inputActivated) inputRoutine = start(followDriver());
}

Routine inputActionManager::followDriver() {
    while (true) {
        // The loop has no exit of its own: it ends through inputRoutine.stop(). Clearing
        // inputActivated alone only makes each run return at once.
        updateOnce();
        co_await realSeconds(runInterval);
    }
}

void inputActionManager::stopInputRoutine() {
    inputRoutine.stop();
}

void inputActionManager::updateOnce() {
    if (!inputActivated || !playerInput) return;
    inputPaused = playerInput->isInputPausedForExternalComponents();
    // The stored axes keep their last values during a pause; the getters answer zero meanwhile
    // through axesSilenced.
    if (inputPaused) return;
    inputCurrentlyActive = !playerInput->isUsingPlayerMenu();

    // An action's event may edit these lists or end the ride, so the bounds and playerInput are
    // tested again on each pass and the references are taken anew.
    for (int groupIndex = 0; groupIndex < currentMultiAxesCount && groupIndex < multiAxesList.count(); ++groupIndex) {
        if (!multiAxesList[groupIndex].currentlyActive) continue;
        for (int actionIndex = 0;
             groupIndex < multiAxesList.count() && actionIndex < multiAxesList[groupIndex].axes.count();
             ++actionIndex) {
            const multiAxes& group = multiAxesList[groupIndex];
            const Axes& action = group.axes[actionIndex];
            if (!action.actionEnabled || !(inputCurrentlyActive || action.canBeUsedOnPausedGame)) continue;
            // The loop indices count this object's own lists, while the two string indices point
            // into the binding table.
            if (!playerInput || !playerInput->checkPlayerInputButtonFromMultiAxesList(
                                    group.multiAxesStringIndex, action.axesStringIndex, action.buttonPressType,
                                    action.canBeUsedOnPausedGame))
                continue;
            if (showDebugActions) Log::debug("{}", action.Name);
            action.buttonEvent();
        }
    }
    // An event above may have taken the driver away.
    if (!playerInput) return;

    isUsingTouchControls = playerInput->isUsingTouchControls();
    const Vec2 driverAxis = playerInput->getPlayerMovementAxis();
    const Vec2 driverRaw = playerInput->getPlayerRawMovementAxis();
    // A touch driver's joystick is used even when the axis is set to be driven by buttons.
    if (useAxisAsHorizontalMovementInput || isUsingTouchControls) {
        movementAxis.x = driverAxis.x;
        rawMovementAxis.x = driverRaw.x;
        // No button target may linger here, or it would move the axis once buttons take over.
        currentHorizontalMovementAxisValue = 0;
    } else {
        // At speed 10 and a frame of 0.02 s the axis moves by 0.2, so it goes from 0 to 1 in five
        // frames; the raw axis reads 1 from the first of them.
        movementAxis.x = moveTowards(movementAxis.x, currentHorizontalMovementAxisValue,
                                     horizontalMovementInputLerpSpeed * Time::delta());
        rawMovementAxis.x = rawOf(movementAxis.x);
    }
    if (useAxisAsVerticalMovementInput || isUsingTouchControls) {
        movementAxis.y = driverAxis.y;
        rawMovementAxis.y = driverRaw.y;
        currentVerticalMovementAxisValue = 0;
    } else {
        movementAxis.y = moveTowards(movementAxis.y, currentVerticalMovementAxisValue,
                                     verticalMovementInputLerpSpeed * Time::delta());
        rawMovementAxis.y = rawOf(movementAxis.y);
    }
    mouseAxis = playerInput->getPlayerMouseAxis();
}

bool inputActionManager::axesSilenced() const {
    // A pause or an open player menu silences manual and override values too. Without a driver,
    // one of those two modes must be on for the axes to pass. updateOnce rewrites both flags while
    // it follows a driver; otherwise they keep what the setters gave them.
    return inputPaused || !(inputActivated || manualControlActive || overrideInputValuesActive) ||
           !inputCurrentlyActive;
}

Vec2 inputActionManager::getPlayerMovementAxis() const {
    if (axesSilenced()) return {};
    // Manual control comes before the override, and each axis can opt out: with only the
    // horizontal flag set, the vertical value is still the stored one.
    if (manualControlActive)
        return {setAutomaticValuesOnHorizontalInput ? manualHorizontalInput : movementAxis.x,
                setAutomaticValuesOnVerticalInput ? manualVerticalInput : movementAxis.y};
    if (overrideInputValuesActive) return overrideInputAxisValue;
    return movementAxis;
}

Vec2 inputActionManager::getPlayerMouseAxis() const {
    if (axesSilenced()) return {};
    if (manualControlActive)
        return {setAutomaticValuesOnMouseHorizontalInput ? manualMouseHorizontalInput : mouseAxis.x,
                setAutomaticValuesOnVerticalVerticalInput ? manualMouseVerticalInput : mouseAxis.y};
    // Override values cover movement only, so the mouse axis stays the stored one under an
    // override.
    return mouseAxis;
}

Vec2 inputActionManager::getPlayerRawMovementAxis() const {
    if (axesSilenced()) return {};
    // A manual 0.3 gives 1 here, without the threshold that rawOf applies to button-driven axes.
    if (manualControlActive)
        return {setAutomaticValuesOnHorizontalInput ? signOrZero(manualHorizontalInput) : rawMovementAxis.x,
                setAutomaticValuesOnVerticalInput ? signOrZero(manualVerticalInput) : rawMovementAxis.y};
    if (overrideInputValuesActive) return overrideInputAxisValue;
    return rawMovementAxis;
}

void inputActionManager::overrideInputValues(Vec2 newInputValues, float newFootBrakeValue, float newHandBrakeValue,
                                             bool overrideState) {
    // The brakes are stored whatever overrideState is, and their getters answer them without
    // looking at it. Ending an override therefore takes zero brakes along with false.
    overrideInputAxisValue = newInputValues;
    overrideInputValuesActive = overrideState;
    footBrake = newFootBrakeValue;
    handBrake = newHandBrakeValue;
}

void inputActionManager::setPositiveVerticalMovementAxisValue(int newValue) {
    // The target matters only while buttons drive the axis; otherwise updateOnce sets it back to 0
    // each run.
    setDirection(newValue, 1, positiveVerticalPressed, negativeVerticalPressed, currentVerticalMovementAxisValue);
}

void inputActionManager::setNegativeVerticalMovementAxisValue(int newValue) {
    setDirection(newValue, -1, negativeVerticalPressed, positiveVerticalPressed, currentVerticalMovementAxisValue);
}

void inputActionManager::setPositiveHorizontalMovementAxisValue(int newValue) {
    setDirection(newValue, 1, positiveHorizontalPressed, negativeHorizontalPressed, currentHorizontalMovementAxisValue);
}

void inputActionManager::setNegativeHorizontalMovementAxisValue(int newValue) {
    setDirection(newValue, -1, negativeHorizontalPressed, positiveHorizontalPressed,
                 currentHorizontalMovementAxisValue);
}

void inputActionManager::setInputManager() {
    if (!input) input = findComponent<inputManager>();
    // updateOnce goes no further than this count, so a group added later is checked only after the
    // next call.
    currentMultiAxesCount = multiAxesList.count();
}

// Authoring, as for a player's actions.

void inputActionManager::setInputManagerOnEditor() {
    setInputManager();
    updateComponent();
}

void inputActionManager::addNewAxes() {
    setInputManager();
    if (!input) return;
    multiAxes group;
    // The new group gets the table's names to choose from and starts at index 0, the first of
    // them.
    for (const auto& binding : input->multiAxesList) group.multiAxesStringList.add(binding.axesName);
    multiAxesList.add(std::move(group));
    updateComponent();
}

void inputActionManager::addNewAction(int multiAxesIndex) {
    setInputManager();
    if (!input || !multiAxesList.hasIndex(multiAxesIndex)) return;
    multiAxes& group = multiAxesList[multiAxesIndex];
    // An action's multiAxesStringIndex is its group's place in this object's list, whereas the
    // group's own field of that name picks the binding group.
    Axes action{.multiAxesStringIndex = multiAxesIndex};
    if (input->multiAxesList.hasIndex(group.multiAxesStringIndex))
        for (const auto& binding : input->multiAxesList[group.multiAxesStringIndex].axes)
            action.axesStringList.add(binding.Name);
    group.axes.add(std::move(action));
    updateComponent();
}

void inputActionManager::setAxesActionName(int multiAxesIndex, int axesIndex) {
    if (!multiAxesList.hasIndex(multiAxesIndex) || !multiAxesList[multiAxesIndex].axes.hasIndex(axesIndex)) return;
    actionLists::setActionNameFromIndex(multiAxesList[multiAxesIndex].axes[axesIndex]);
    updateComponent();
}

void inputActionManager::updateMultiAxesList() {
    setInputManager();
    if (!input) return;
    // Run this before updateAxesList, which looks actions up in the group that this index picks. A
    // group put in front of the table moves a match from 0 to 1.
    for (multiAxes& group : multiAxesList) actionLists::matchGroup(group, actionLists::groupNames(*input));
    updateComponent();
}

void inputActionManager::updateAxesList(int multiAxesListIndex) {
    setInputManager();
    if (!input || !multiAxesList.hasIndex(multiAxesListIndex)) return;
    multiAxes& group = multiAxesList[multiAxesListIndex];
    // A group whose binding group is gone has no actions to match: each action warns and points at nothing.
    static const List<inputManager::Axes> noBindings;
    const auto& bindings = input->multiAxesList.hasIndex(group.multiAxesStringIndex)
                               ? input->multiAxesList[group.multiAxesStringIndex].axes
                               : noBindings;
    const List<std::string> names = actionLists::actionNames(*input, group.multiAxesStringIndex);
    for (Axes& action : group.axes) {
        const int found = actionLists::matchAction(action, names);
        // Names and bindings come from the same group, so an index found in one holds for the
        // other. An unmatched action keeps its old key text.
        if (found >= 0) action.keyButton = inputManager::keyName(bindings[found].key);
    }
    updateComponent();
}

void inputActionManager::setAllAxesList(int multiAxesListIndex) {
    setInputManager();
    if (!input || !multiAxesList.hasIndex(multiAxesListIndex)) return;
    multiAxes& group = multiAxesList[multiAxesListIndex];
    // Tested before the clear, so that a group without a binding group keeps its actions.
    if (!input->multiAxesList.hasIndex(group.multiAxesStringIndex)) return;
    const auto& bindings = input->multiAxesList[group.multiAxesStringIndex].axes;
    // The rebuilt actions start from defaults: their events, press types and enabled flags are
    // lost. Their name lists stay empty until updateAxesList fills them, and until then
    // setAxesActionName changes no name.
    group.axes.clear();
    for (int index = 0; index < bindings.count(); ++index)
        group.axes.add({.actionName = bindings[index].Name,
                        .Name = bindings[index].Name,
                        .axesStringIndex = index,
                        .multiAxesStringIndex = multiAxesListIndex});
    updateComponent();
}

void inputActionManager::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
    updateComponent();
}

void inputActionManager::setAllActionsEnabledState(int multiAxesListIndex, bool state) {
    if (!multiAxesList.hasIndex(multiAxesListIndex)) return;
    for (Axes& action : multiAxesList[multiAxesListIndex].axes) action.actionEnabled = state;
    updateComponent();
}

void inputActionManager::updateComponent() {
    // The authoring methods end here after an edit.
    VLM_Utils::updateComponent(Ref<Component>(this));
    VLM_Utils::updateDirtyScene("Update Input Action Manager Values", Ref<SceneObject>(&object()));
}

}  // namespace Velmora
