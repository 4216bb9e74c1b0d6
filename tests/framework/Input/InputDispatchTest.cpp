/*
 * Feeds keys, mouse and pad into a running scene and checks which actions fire and what the
 * movement and look axes return. The input manager holds the table of keys and buttons; the player
 * has its own list of actions, which point into that table by index and write to a recorder when
 * they fire. Input is fed before the frames that read it, and a press lasts until it is released,
 * so the expected counts add up over a whole test.
 */
#include "engine/Scene/Application.h"
#include "engine/Storage/Files.h"
#include "framework/Input/JoystickData.h"
#include "framework/Mobile/touchButtonListener.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Player/playerController.h"
#include "tests/framework/Input/InputFixture.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::InputFixture;

class InputDispatchTest : public InputFixture {};

TEST_F(InputDispatchTest, KeysFireTheirActionsByPressType) {
    spawnScene();
    EXPECT_TRUE(input().usingKeyBoard);
    EXPECT_FALSE(input().usingGamepad);

    InputFeed::press(Key::Space);
    InputFeed::press(Key::F);
    InputFeed::press(Key::E);
    runFrames(3);
    EXPECT_EQ(heard("jump"), 1) << "a key held for three frames goes down once";
    EXPECT_EQ(heard("fire"), 3) << "a held action fires in every frame";
    EXPECT_EQ(heard("aim up"), 0);

    // Aim answers to the release of its key, so the three frames with E held gave nothing.
    InputFeed::release(Key::E);
    runFrames(2);
    EXPECT_EQ(heard("aim up"), 1);

    player().disablePlayerInputMultiAxes("Player");
    runFrames();
    // F is still held: 3 frames before and 2 after the release of E make 5, and the frame run
    // since the group was disabled adds none.
    EXPECT_EQ(heard("fire"), 5);
    input().disableMultiAxesInputByName("vehicle");  // The table's groups are found ignoring case.
    InputFeed::press(Key::H);
    runFrames();
    EXPECT_EQ(heard("horn"), 0);
    EXPECT_FALSE(player().getPlayerInputMultiAxesState("Player"));
}

TEST_F(InputDispatchTest, APadDrivesThePlayerOfItsNumberAndAKeyboardOnlyPlayerIgnoresIt) {
    // The pad is connected before the scene is spawned, so the manager already counts it when it
    // starts.
    InputFeed::connectPad(1, "Pad");
    spawnScene();
    ASSERT_TRUE(input().usingGamepad);
    EXPECT_EQ(input().numberOfGamepads, 1);

    InputFeed::press(PadButton::A);
    InputFeed::press(Key::Space);
    runFrames(2);
    EXPECT_EQ(heard("jump"), 1) << "with a pad in use the keys are off unless both are allowed";

    // The trigger is an axis used as a button: held, and released only after a press was reported.
    InputFeed::movePadAxis(PadAxis::RightTrigger, 1);
    InputFeed::movePadAxis(PadAxis::LeftTrigger, 1);
    runFrames(2);
    // Fire is a held action, so the trigger at 1 fires it once in each of the two frames.
    EXPECT_EQ(heard("fire"), 2);
    InputFeed::movePadAxis(PadAxis::LeftTrigger, 0);
    runFrames();
    EXPECT_EQ(heard("aim up"), 0) << "no press of Aim was seen by a down check, so its release is not reported";

    // Both are let go so that the presses below count as new ones; jump answers only to a key or
    // button going down.
    InputFeed::release(PadButton::A);
    InputFeed::release(Key::Space);
    runFrames();
    player().useOnlyKeyboard = true;
    player().setPlayerID(0);
    InputFeed::press(PadButton::A);
    runFrames();
    // The count stays at 1, so the A button no longer reaches this player.
    EXPECT_EQ(heard("jump"), 1);
    InputFeed::press(Key::Space);
    runFrames();
    EXPECT_EQ(heard("jump"), 2) << "a keyboard-only player reads the Space key";

    // Both sticks are pushed so that the zeros below come from the player's setting and not from
    // sticks at rest.
    InputFeed::movePadAxis(PadAxis::LeftY, 1);
    InputFeed::movePadAxis(PadAxis::RightX, 1);
    runFrames();
    EXPECT_EQ(player().getPlayerMovementAxis(), Vec2()) << "nor does it move by a stick";
    EXPECT_EQ(player().getPlayerRawMovementAxis(), Vec2());
    EXPECT_EQ(player().getPlayerMouseAxis(), Vec2());
    InputFeed::press(Key::W);
    runFrames();
    EXPECT_EQ(player().getPlayerRawMovementAxis(), Vec2(0, 1)) << "but by the keys";
}

TEST_F(InputDispatchTest, ThePadsLookStickGivesARateThatEachFrameTakesByItsTime) {
    InputFeed::connectPad(1, "Pad");
    spawnScene();
    InputFeed::movePadAxis(PadAxis::RightX, 1);
    InputFeed::movePadAxis(PadAxis::RightY, -1);
    // A second of the stick held turns the camera as far at any frame rate: at 60 a frame takes the deflection itself.
    for (const int frameRate : {60, 30, 120}) {
        SCOPED_TRACE(frameRate);
        Vec2 look;
        for (int frame = 0; frame < frameRate; ++frame) {
            // The frame time is given explicitly. At 30 frames a second each frame takes 2 and at
            // 120 it takes 0.5, so the sum over one second is 60 either way.
            Application::runFrame(1.0 / frameRate);
            look += player().getPlayerMouseAxis();
        }
        EXPECT_NEAR(look.x, 60, 0.01f);
        EXPECT_NEAR(look.y, -60, 0.01f);
    }
}

TEST_F(InputDispatchTest, ActionsThatPointPastTheTableWarnAndNeverFire) {
    spawnScene();
    // The Player group has actions 0 to 2 and the table has groups 0 and 1, so 7 and 4 both point
    // past the end. The first tests a missing action, the second a missing group, and each has its
    // own warning.
    player().multiAxesList[0].axes[0].axesStringIndex = 7;
    player().multiAxesList[1].multiAxesStringIndex = 4;
    InputFeed::press(Key::Space);
    InputFeed::press(Key::H);
    runFrames();
    EXPECT_EQ(heard("jump") + heard("horn"), 0);
    EXPECT_EQ(timesLogged("has been removed in the Group of actions called Player"), 1);
    EXPECT_EQ(timesLogged("which has changed or has been removed.  \n"), 1);

    input().showMissingInputWarningMessagesEnabled = false;
    runFrames();
    // The two warnings are the ones counted above; the frame run with the messages switched off
    // adds no third.
    EXPECT_EQ(timesLogged("WARNING: The input manager"), 2);
}

TEST_F(InputDispatchTest, TheFirstMovementOfADeviceSwitchesTheHintsAndTheShownKeys) {
    InputFeed::connectPad(1, "Pad");
    spawnScene("", "allowKeyboardAndGamepad: true");
    // A pad is connected, but until it is used the names shown are those of the keyboard.
    EXPECT_EQ(input().getButtonKey("Jump"), "Space");

    InputFeed::movePadAxis(PadAxis::LeftX, 1);
    runFrames();
    EXPECT_TRUE(input().lastButtonPressedOnGamepad);
    EXPECT_EQ(player().getPlayerMovementAxis(), Vec2(1, 0)) << "with keys and pad both allowed the stick counts once";
    EXPECT_EQ(player().getPlayerRawMovementAxis(), Vec2(1, 0));
    EXPECT_EQ(input().getButtonKey("Jump"), "A");
    EXPECT_EQ(input().getButtonKey("Nothing"), "");
    EXPECT_EQ(timesLogged("WARNING: no input key found for the action called Nothing"), 1);

    // The stick is centred first, so that the D key is the only device in use in this frame.
    InputFeed::movePadAxis(PadAxis::LeftX, 0);
    InputFeed::press(Key::D);
    runFrames();
    EXPECT_TRUE(input().lastKeyPressedOnKeyboard);
    EXPECT_EQ(input().getButtonKey("Fire"), "F");
}

TEST_F(InputDispatchTest, MovementComesFromPadsAndOverrides) {
    InputFeed::connectPad(1, "Pad");
    spawnScene();
    InputFeed::movePadAxis(PadAxis::LeftY, 1);
    runFrames();
    EXPECT_EQ(player().getPlayerMovementAxis(), Vec2(0, 1));
    EXPECT_EQ(player().getPlayerRawMovementAxis(), Vec2(0, 1));

    player().leftGamepadJoystickSensitivity = 2;
    player().useMovementOrientation = true;
    player().setVerticalMovementOrientationValue(false);
    runFrames();
    // The stick at 1 times the sensitivity of 2 gives 2, and the orientation set to false turns it
    // to -2.
    EXPECT_EQ(player().getPlayerMovementAxis(), Vec2(0, -2));

    // Input switched off still takes the override, which only the unchecked getter shows.
    player().setPlayerInputEnabledState(false);
    player().overrideInputValues({0.3f, -2}, true);
    runFrames();
    EXPECT_EQ(player().getPlayerMovementAxis(), Vec2());
    EXPECT_EQ(player().getPlayerMovementAxisWithoutCheckingEnabled(), Vec2(0.3f, -2));
    // The raw axis keeps just the direction of each override: 0.3 becomes 1 and -2 becomes -1.
    EXPECT_EQ(player().getPlayerRawMovementAxisWithoutCheckingEnabled(), Vec2(1, -1));

    player().setAxisInputPausedState(true);
    runFrames();
    // A pause is stronger than the override: even the unchecked getter returns zero.
    EXPECT_EQ(player().getPlayerMovementAxisWithoutCheckingEnabled(), Vec2());

    player().setPlayerInputEnabledStateWithDelay(true);
    // The two runs place the delay between 0.25 s and 0.35 s.
    run(0.25s);
    EXPECT_FALSE(player().inputEnabled);
    run(0.1s);
    EXPECT_TRUE(player().inputEnabled);
}

TEST_F(InputDispatchTest, ADeadPlayerHasNoAxesButItsActionsStillFire) {
    spawnScene();
    // The flag is set directly, so the player counts as dead without any damage being dealt.
    findComponent<playerController>()->isDead = true;
    InputFeed::press(Key::W);
    InputFeed::moveMouseBy({30, 0});
    InputFeed::press(Key::F);
    runFrames();
    EXPECT_EQ(heard("fire"), 1);
    EXPECT_EQ(player().getPlayerMovementAxis(), Vec2());
    EXPECT_EQ(player().getPlayerMouseAxis(), Vec2());
    // Asked directly about Fire the player answers no, although the event of the same held key
    // fired in this frame.
    EXPECT_FALSE(player().checkPlayerInputButtonFromMultiAxesList(0, 1, buttonType::getKey, false));

    player().setIgnorePlayerIsDeadOnCameraAxisState(true);
    InputFeed::moveMouseBy({30, 0});
    runFrames();
    // A mouse movement of 30 reads as 3, a factor of 0.1 with the fixture's mouseSensitivity of 1.
    EXPECT_FLOAT_EQ(player().getPlayerMouseAxis().x, 3);
}

TEST_F(InputDispatchTest, DigitKeysAnswerTheirNumberWithinTheAmount) {
    spawnScene();
    const struct {
        Key key;
        int amount;
        int expected;
    } cases[] = {
        {Key::Digit3, 5, 3}, {Key::Digit3, 3, -1}, {Key::Digit9, 12, 9}, {Key::Digit0, 0, -1}, {Key::Q, 10, -1}};
    for (const auto& entry : cases) {
        InputFeed::tap(entry.key);
        runFrames();
        EXPECT_EQ(player().checkNumberInput(entry.amount), entry.expected) << static_cast<int>(entry.key);
        // One more frame separates the cases, so that the same digit tapped twice in a row counts
        // as a new press.
        runFrames();
    }
}

TEST_F(InputDispatchTest, TheRegisterNamesPadButtonsByTheirOwnNumber) {
    InputFeed::connectPad(1, "Pad");
    spawnScene("", "useMultipleGamepadDictionary: true");
    EXPECT_EQ(JoystickData::joystick_default().size(), 16u);
    // A pad has 16 buttons numbered from 0, so 15 is the last and 16 has no name. Pad 2 is not
    // connected, so it has no names at all.
    EXPECT_EQ(input().getKeyString(1, 15), "joystick 1 button 15");
    EXPECT_EQ(input().getKeyString(1, 16), "");
    EXPECT_EQ(input().getKeyString(2, 0), "");

    InputFeed::press(PadButton::A);
    runFrames();
    EXPECT_EQ(heard("jump"), 1);
}

TEST_F(InputDispatchTest, UpdatingByNameFollowsATableWhoseGroupsAndActionsMoved) {
    spawnScene();
    std::swap(input().multiAxesList[0], input().multiAxesList[1]);
    // The Player group is at index 1 after the first swap. Its actions now run Aim, Fire, Jump.
    std::swap(input().multiAxesList[1].axes[0], input().multiAxesList[1].axes[2]);
    player().multiAxesList.add({.axesName = "Gone"});

    // The groups are matched first, so that list 0 points at the moved Player group before its
    // actions are looked up by name.
    player().updateMultiAxesList();
    player().updateAxesList(0);
    EXPECT_EQ(player().multiAxesList[0].multiAxesStringIndex, 1);
    EXPECT_EQ(player().multiAxesList[1].multiAxesStringIndex, 0);
    // A group without a match gets -1 in place of an index, together with the warning counted
    // below.
    EXPECT_EQ(player().multiAxesList[2].multiAxesStringIndex, -1);
    EXPECT_EQ(timesLogged("WARNING: Multi axes called GONE hasn't been found"), 1);
    EXPECT_EQ(player().multiAxesList[0].axes[0].axesStringIndex, 2) << "Jump is now the group's third";
    EXPECT_EQ(player().multiAxesList[0].axes[2].axesStringIndex, 0);

    // Fills list 1 from the table's group it now points at, which is Vehicle at index 0 with its
    // one action.
    player().setAllAxesList(1);
    ASSERT_EQ(player().multiAxesList[1].axes.count(), 1);
    EXPECT_EQ(player().multiAxesList[1].axes[0].Name, "Horn");
    EXPECT_EQ(player().multiAxesList[1].axesCount, 1);
}

}  // namespace
}  // namespace Velmora
