/*
 * Spawns a test scene with one input helper at a time and calls its public methods as a game's
 * bindings would, reading results from the notes in the log, the helper's counters and the
 * player's input state. Time passes only when a test runs frames, so each delay is crossed or
 * undercut on purpose by the length of the run between two calls. The second fixture replaces the
 * helper with a car that has its own bindings. A driver must be assigned before keys reach those
 * bindings; without one, values come from an override.
 */
#include "framework/Input/actionInputDelaySystem.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Input/inputDoubleClickEventSystem.h"
#include "framework/Input/playerInputPauseSystem.h"
#include "framework/Input/pressMultipleKeysActionInputSystem.h"
#include "tests/framework/Input/InputFixture.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::InputFixture;

class InputHelpersTest : public InputFixture {
protected:
    /// The scene, with a helper of that class and those fields on the object "Helper".
    template <class T>
    T& spawnWithHelper(std::string_view fields) {
        // The nine characters cut off are the namespace prefix "Velmora::", which leaves the bare
        // class name that the scene text expects. For the first test the line becomes "Helper:
        // {inputDoubleClickEventSystem: {numberOfClicksToActivateInput: 2, ...}}". A class from
        // another namespace would be cut in the wrong place.
        spawnScene("", "", fmt::format("  Helper: {{{}: {{{}}}}}", readableName(typeid(T)).substr(9), fields));
        return *findObject("Helper")->template getComponent<T>();
    }
};

TEST_F(InputHelpersTest, ClicksWithinTheGapFireAndALateOneStartsAgain) {
    auto& clicks = spawnWithHelper<inputDoubleClickEventSystem>(
        "numberOfClicksToActivateInput: 2, eventOnActivateInput: {Log.note: double}");
    run(1s);
    clicks.checkClickInput();
    run(0.3s);
    clicks.checkClickInput();
    EXPECT_EQ(heard("double"), 1);

    // The pair above has fired, so this click counts as the first of a new pair. The next one
    // comes 0.5 s later, past the allowed gap, and starts over, which is why the count ends at 1
    // and not at 2.
    clicks.checkClickInput();
    run(0.5s);
    clicks.checkClickInput();
    EXPECT_EQ(heard("double"), 1);
    EXPECT_EQ(clicks.currentNumberOfClicks, 1);
}

TEST_F(InputHelpersTest, AHeldActionFiresOnceAfterTheDelayAndAQuickTapFiresWithTheLowerDelay) {
    auto& hold = spawnWithHelper<actionInputDelaySystem>("actionDelay: 0.5, actionEvent: {Log.note: held}");
    // The press is reported on each of the 60 frames, as a held key would do. The hold outlasts
    // the 0.5 s delay by far, so a helper that did not remember having fired would note "held"
    // many times.
    for (int frame = 0; frame < 60; ++frame) {
        hold.inputSetPressedDownState();
        runFrames();
    }
    hold.inpuSetPressedUpState();
    EXPECT_EQ(heard("held"), 1);
    // The release above is what arms the helper again. This press starts a new delay, and after
    // 0.6 s the next report is past 0.5 s, which brings the count to 2.
    hold.inputSetPressedDownState();
    run(0.6s);
    hold.inputSetPressedDownState();
    EXPECT_EQ(heard("held"), 2) << "a new press is armed again";

    // The second helper sits beside the first on the same object, so it is reached through the
    // reference that addComponent returns; a lookup by type could find the first one.
    auto& tap = findObject("Helper")->addComponent<actionInputDelaySystem>();
    tap.actionDelay = 0.5f;
    tap.pressTypeCheck = actionInputDelaySystem::pressType::up;
    tap.useLowerDelay = true;
    tap.actionEvent.subscribe(&log(), [this] { log().note("tapped"); });
    tap.inputSetPressedDownState();
    // Held for 0.2 s, less than the delay of 0.5 s. With useLowerDelay a release before the delay
    // has passed is what fires, the reverse of the held action above.
    run(0.2s);
    tap.inpuSetPressedUpState();
    EXPECT_EQ(heard("tapped"), 1);
}

TEST_F(InputHelpersTest, KeysPressedTogetherOrInOrderFireAndReleasesNeverCountBelowNothing) {
    auto& together = spawnWithHelper<pressMultipleKeysActionInputSystem>(
        "numberOfKeysToPress: 2, resetNumberOfKeysPressedAtEnd: true, eventToUseOnKeysPressed: {Log.note: combo}");
    // A release can arrive without its press, for example when the key was already down as the
    // helper started. Were the count to go to -1, the two presses below would only reach 1 and the
    // combination would stay silent.
    together.setPressedKeyState(false);
    EXPECT_EQ(together.currentNumberOfKeysPressed, 0);
    together.setPressedKeyState(true);
    together.setPressedKeyState(true);
    EXPECT_EQ(heard("combo"), 1);

    auto& ordered = findObject("Helper")->addComponent<pressMultipleKeysActionInputSystem>();
    ordered.numberOfKeysToPress = 3;
    ordered.resetNumberOfKeysPressedIfNotCorrectOrder = true;
    ordered.resetNumberOfKeysAfterDelay = true;
    ordered.maxDelayToPressKeys = 0.5f;
    ordered.eventToUseOnKeysPressed.subscribe(&log(), [this] { log().note("sequence"); });
    ordered.setPressedKeyStateInOrder(0);
    // Key 2 is pressed where key 1 was due. The wrong key clears the count and is not itself
    // counted, so the sequence has to begin again at key 0.
    ordered.setPressedKeyStateInOrder(2);
    EXPECT_EQ(ordered.currentNumberOfKeysPressed, 0);
    ordered.setPressedKeyStateInOrder(0);
    ordered.setPressedKeyStateInOrder(1);
    // Keys 0 and 1 are in, but one second is longer than the 0.5 s allowed between presses, so key
    // 2 no longer completes the sequence.
    run(1s);
    ordered.setPressedKeyStateInOrder(2);
    EXPECT_EQ(heard("sequence"), 0) << "too slow: the count started again";
    // The three presses fall in the same frame, well inside the delay, and show that the earlier
    // failures left nothing behind that blocks a correct sequence.
    for (int key = 0; key < 3; ++key) ordered.setPressedKeyStateInOrder(key);
    EXPECT_EQ(heard("sequence"), 1);
}

TEST_F(InputHelpersTest, ASecondPauseOfACategoryKeepsWhatTheFirstRemembered) {
    auto& pauses = spawnWithHelper<playerInputPauseSystem>(
        "mainPlayerInputManager: Hero, inputCategoryInfoList: [{Name: Menu, inputInfoList: [{inputName: Player}, "
        "{inputName: Vehicle}, {inputName: Missing}]}]");
    // One group is off and the other on before the pause, so a resume that simply switched
    // everything on would be caught.
    player().disablePlayerInputMultiAxes("Vehicle");

    pauses.resumeInputByCategory("Menu");
    EXPECT_FALSE(player().getPlayerInputMultiAxesState("Vehicle")) << "nothing was paused";

    pauses.pauseInputByCategory("Menu");
    // At this point both groups are off. If the second pause stored the states again, it would
    // remember Player as off and the resume below would leave the player without input.
    pauses.pauseInputByCategory("Menu");
    EXPECT_FALSE(player().getPlayerInputMultiAxesState("Player"));
    pauses.resumeInputByCategory("Menu");
    EXPECT_TRUE(player().getPlayerInputMultiAxesState("Player"));
    EXPECT_FALSE(player().getPlayerInputMultiAxesState("Vehicle")) << "it was off before the pause";
}

class RideableInputTest : public InputFixture {
protected:
    /// The scene with a car whose horn is the binding group Vehicle's first action.
    inputActionManager& spawnCar() {
        // The car's group points at index 1 of the input manager's groups, and its one action
        // listens for the key going down. Axes as vertical movement are switched off, so the
        // vertical value can be set by the calls in the first test.
        spawnScene("", "", R"(
  Car:
    inputActionManager:
      useAxisAsVerticalMovementInput: false
      multiAxesList:
        - axesName: Vehicle
          multiAxesStringIndex: 1
          axes: [{Name: Horn, buttonPressType: getKeyDown, buttonEvent: {Log.note: honk}}])");
        return *findComponent<inputActionManager>();
    }
};

TEST_F(RideableInputTest, ADriverFiresTheObjectsActionsAndLendsItsAxes) {
    inputActionManager& vehicle = spawnCar();
    vehicle.enableOrDisableInput(true, findObject("Hero"));
    InputFeed::press(Key::H);
    InputFeed::press(Key::D);
    // Half a second gives the movement axis time to rise close to 1, hence the comparison with
    // 0.9. The horn still sounds once, as it reacts to the press and not to the hold.
    run(0.5s);
    EXPECT_EQ(heard("honk"), 1);
    EXPECT_GT(vehicle.getPlayerMovementAxis().x, 0.9f);

    // Both directions are held, then the negative one is let go. Setting its value to 0 must not
    // wipe out the positive direction, so the axis settles at 1.
    vehicle.setPositiveVerticalMovementAxisValue(1);
    vehicle.setNegativeVerticalMovementAxisValue(-1);
    vehicle.setNegativeVerticalMovementAxisValue(0);
    run(0.5s);
    EXPECT_FLOAT_EQ(vehicle.getPlayerMovementAxis().y, 1) << "the other direction is still held";
    EXPECT_EQ(vehicle.getPlayerRawMovementAxis().y, 1);

    player().setUsingPlayerMenuState(true);
    // The horn needs a fresh press to fire at all. Without releasing H first, the count would stay
    // at 1 whether or not the menu blocked it.
    InputFeed::release(Key::H);
    runFrames();
    InputFeed::press(Key::H);
    runFrames(2);
    EXPECT_EQ(heard("honk"), 1) << "while the driver's menu is open only paused-game actions fire";
    EXPECT_EQ(vehicle.getPlayerMovementAxis(), Vec2());
}

TEST_F(RideableInputTest, ADriverWithoutInputFiresNothingAndARestoreWithoutASnapshotChangesNothing) {
    inputActionManager& vehicle = spawnCar();
    vehicle.enableOrDisableInput(true, findObject("Log"));
    InputFeed::press(Key::H);
    runFrames(2);
    EXPECT_EQ(heard("honk"), 0);
    EXPECT_EQ(vehicle.getPlayerMovementAxis(), Vec2());

    // No list of active groups was stored before, so there is nothing to restore. The call must
    // leave the groups as they are and not switch them off.
    player().setCurrentActiveInputList();
    EXPECT_TRUE(player().getPlayerInputMultiAxesState("Player"));
}

TEST_F(RideableInputTest, UpdatingByNameFindsTheBindingsOrPointsAtNothing) {
    inputActionManager& vehicle = spawnCar();
    // A wrong index is planted to show that the lookup goes by the action's name: Horn is found at
    // place 0, and its key is copied along with the index.
    vehicle.multiAxesList[0].axes[0].axesStringIndex = 5;
    vehicle.updateAxesList(0);
    EXPECT_EQ(vehicle.multiAxesList[0].axes[0].axesStringIndex, 0);
    EXPECT_EQ(vehicle.multiAxesList[0].axes[0].keyButton, "H");

    // No group of bindings has this name, so the group's index becomes -1. The actions inside keep
    // their old index until updateAxesList runs for the group, which is why both calls are needed
    // here.
    vehicle.multiAxesList[0].axesName = "Boat";
    vehicle.updateMultiAxesList();
    EXPECT_EQ(vehicle.multiAxesList[0].multiAxesStringIndex, -1);
    vehicle.updateAxesList(0);
    EXPECT_EQ(vehicle.multiAxesList[0].axes[0].axesStringIndex, -1) << "the old index would fire another binding";
    EXPECT_EQ(timesLogged("WARNING: Action called HORN hasn't been found"), 1);
}

TEST_F(RideableInputTest, WithoutADriverAnOverrideDrivesAndTheCameraKeepsItsLastValue) {
    inputActionManager& vehicle = spawnCar();
    EXPECT_EQ(vehicle.getPlayerMovementAxis(), Vec2());
    vehicle.overrideInputValues({0.4f, -0.6f}, 0.2f, 1, true);
    EXPECT_EQ(vehicle.getPlayerMovementAxis(), Vec2(0.4f, -0.6f));
    EXPECT_EQ(vehicle.getPlayerRawMovementAxis(), Vec2(0.4f, -0.6f));
    // The override feeds movement and the hand brake but not the camera, whose axis stays at the
    // zero it had before.
    EXPECT_EQ(vehicle.getPlayerMouseAxis(), Vec2());
    EXPECT_FLOAT_EQ(vehicle.getHandBrakeValue(), 1);
}

}  // namespace
}  // namespace Velmora
