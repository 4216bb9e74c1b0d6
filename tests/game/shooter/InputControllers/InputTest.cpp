/*
 * Checks how fingers, mouse, keys and a gamepad become the shared InputController values and the
 * requests raised through Events. Each fixture enters a small scene from text, and the tests feed
 * it input, let frames run and then read look(), movement() or the list of heard events. The
 * rotation lasts for one frame without new motion, so it has to be read straight after the input
 * that caused it. Events are recorded only after hear() has been called for them, so that call
 * comes before the input.
 */
#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"
#include "game/shooter/InputControllers/InputController.h"
#include "game/shooter/InputControllers/Touchpad.h"
#include "game/shooter/SaveLoad.h"
#include "tests/game/shooter/ScreenTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

Vec2 look() {
    return {InputController::HorizontalRotation, InputController::VerticalRotation};
}

Vec2 movement() {
    return {InputController::HorizontalMovement, InputController::VerticalMovement};
}

// The two pads lie in different corners and the stick has an object of its own, so a finger placed
// on one of them does not touch the others. Only the upper pad has _saveData set, which is why its
// expected turns differ from those of the lower one.
class TouchInputTest : public ScreenTest {
protected:
    TouchInputTest() {
        // Set before the scene is entered. The 50 returns as a factor in the expected turns of the
        // upper pad, while the lower pad is expected to turn with 20 whatever is set here.
        SaveLoad::SetTouchpadSensitivity(50);
        enterScene("Controls", R"(
objects:
  Game: {GameManager: , ApplicationManager: }
  Hud:
    Canvas:
    CanvasManager:
    children:
      Permanent:
        PermanentMobileInput: {touchpads: [Upper, Lower], _activateNpsButton: .}
        Button:
        children:
          Upper: {Widget: {anchor: TopRight, size: 300}, Picture: , Touchpad: {_saveData: true}}
          Lower: {Widget: {anchor: BottomRight, size: 300}, Picture: , Touchpad: }
      Moving:
        PlayerMobileInput: {joystick: Stick}
        children:
          Stick: {from: game/ui/stick.yaml, with: {size: 200}, VirtualJoystick: {_RunWidth: 0.15}}
)");
        runFrames();
    }

    // Screen height counts upwards, so the upper pad has the larger y. The points are 500 apart,
    // more than the 300 of a pad's side, and leave room for the drags below.
    const Vec2 upper{1100, 600};
    const Vec2 lower{1100, 100};
};

TEST_F(TouchInputTest, EveryDragTurnsTheCameraOnceEvenWhenItEqualsTheLast) {
    const Vec2 step{20, -10};
    touch(upper);
    for (int count = 1; count <= 3; ++count) {
        // The finger goes to 20, 40 and 60 across, so each move differs from the last by the same
        // step. Every one has to give the full turn again; a pad that reacted only to a changed
        // value would miss the second and third.
        slide(upper + step * static_cast<float>(count));
        EXPECT_EQ(look(), step * Touchpad::SENS * 50) << count;
    }
    runFrames();
    EXPECT_EQ(look(), Vec2::zero);

    // The finger is still down from before. Aiming changes the factor from 50 to 14 for the same
    // step, without a new touch.
    Events::PlayerAimActivated.Call();
    slide(upper + step * 4);
    EXPECT_EQ(look(), step * Touchpad::SENS * 14);
}

TEST_F(TouchInputTest, OnlyTheFirstPressedPadTurns) {
    touch(lower, 0);
    slide(lower + Vec2(30, 0), 0);
    EXPECT_EQ(look(), Vec2(30, 0) * Touchpad::SENS * 20);

    // The order of pressing does not decide: the lower pad was down earlier, yet its further move
    // of 40 turns nothing once the upper one, which stands first in the touchpads list, is pressed
    // too.
    touch(upper, 1);
    slide(lower + Vec2(70, 0), 0);
    EXPECT_EQ(look(), Vec2::zero);
}

// A pad stays pressed while any finger is on it: a thumb that rested on it and lifts does not stop the one that drags.
TEST_F(TouchInputTest, APadTurnsForAFingerThatStaysWhenAnotherLifts) {
    touch(upper, 0);
    touch(upper + Vec2(-100, 0), 1);
    // Finger 1 moves from -100 to -70, a turn of 30, though finger 0 came down first and rests.
    slide(upper + Vec2(-70, 0), 1);
    EXPECT_EQ(look(), Vec2(30, 0) * Touchpad::SENS * 50);

    lift(0);
    // The move is measured from finger 1's own last place, -70 to -50, and gives 20. A pad that
    // mixed up the two fingers would jump by the distance between them.
    slide(upper + Vec2(-50, 0), 1);
    EXPECT_EQ(look(), Vec2(20, 0) * Touchpad::SENS * 50);

    lift(1);
    EXPECT_EQ(look(), Vec2::zero);
    slide(upper + Vec2(-20, 0), 1);
    EXPECT_EQ(look(), Vec2::zero);
}

// The stick reaches full deflection 50 from its centre: 25 gives 0.5 and 49 gives 0.98. Further
// out only the direction counts, so (60, 80), which is 100 long, becomes (0.6, 0.8). Running needs
// more than full deflection forwards: of these cases only the finger 200 straight above the centre
// runs.
TEST_F(TouchInputTest, TheStickRunsOnlyInTheNarrowZoneAboveIt) {
    struct Case {
        Vec2 finger;
        Vec2 movement;
        bool run;
    };
    const Vec2 centre = centreOf("Stick");
    touch(centre);
    for (const Case& each :
         {Case{{25, 0}, {0.5f, 0}, false}, Case{{0, 49}, {0, 0.98f}, false}, Case{{60, 80}, {0.6f, 0.8f}, false},
          Case{{0, -200}, {0, -1}, false}, Case{{0, 200}, {0, 1}, true}}) {
        slide(centre + each.finger);
        EXPECT_EQ(movement(), each.movement);
        EXPECT_EQ(InputController::IsRun, each.run);
        // The knob stops where the deflection does, at most 50 from the centre, even when the
        // finger is 200 away.
        EXPECT_LT(distance(centreOf("Knob"), centre + each.movement * 50), 0.01f);
    }
    lift();
    EXPECT_EQ(movement(), Vec2::zero);
    EXPECT_FALSE(InputController::IsRun);
}

// A quick flick lifts the finger in the same breath as its last move, and the lift is held back for a frame so that the
// move is seen. It still comes in the next frame by itself, with no further event, for a finger and for the mouse that
// stands for one, and the stick is back in the middle then.
TEST_F(TouchInputTest, AStickFlickedAndLetGoRestsInTheNextFrameWithoutAnotherEvent) {
    const Vec2 centre = centreOf("Stick");
    for (const bool byMouse : {false, true}) {
        // The mouse stands for a finger only in the second round, where the option is on; the
        // first uses a real touch.
        options().touch = byMouse;
        if (byMouse) {
            InputFeed::moveMouseTo(centre);
            InputFeed::press(Key::MouseLeft);
        } else {
            InputFeed::touchDown(7, centre);
        }
        // The press gets a frame of its own, so that the next one holds just the move and the lift
        // together.
        runFrames();
        if (byMouse) {
            InputFeed::moveMouseTo(centre + Vec2(0, 200));
            InputFeed::release(Key::MouseLeft);
        } else {
            InputFeed::touchMove(7, centre + Vec2(0, 200));
            InputFeed::touchUp(7);
        }
        runFrames();
        EXPECT_EQ(movement(), Vec2(0, 1)) << byMouse;
        EXPECT_TRUE(InputController::IsRun) << byMouse;

        runFrames();
        EXPECT_EQ(movement(), Vec2::zero) << byMouse;
        EXPECT_FALSE(InputController::IsRun) << byMouse;
        EXPECT_LT(distance(centreOf("Knob"), centre), 0.01f) << byMouse;
        EXPECT_TRUE(Input::touches().empty() || Input::touches()[0].isOver()) << byMouse;
    }
}

TEST_F(TouchInputTest, APauseEndsTheTurnAndAStickThatWasLetGoMeanwhileRestsAfterIt) {
    touch(centreOf("Stick") + Vec2(0, 90), 0);
    touch(upper, 1);
    slide(upper + Vec2(40, 0), 1);
    // Both values must be non-zero before the pause, or the zeros expected later would prove
    // nothing.
    ASSERT_NE(look(), Vec2::zero);
    ASSERT_NE(movement(), Vec2::zero);

    Events::GamePauseRequested.Call();
    EXPECT_EQ(look(), Vec2::zero);

    // The stick's finger lifts while the game is paused. Its movement is checked only after the
    // resume and further frames, when the stick must have noticed that the finger is gone.
    lift(0);
    Events::GameResumeRequested.Call();
    runFrames();
    EXPECT_EQ(movement(), Vec2::zero);
}

TEST_F(TouchInputTest, PicturesThatTakeNoPointerAreReported) {
    // The errors are announced before the spawn that causes them. One picture serves both
    // components, since _imgBackground points back to the same object.
    expectError("Touchpad: UI gameObject raycast value has to be true.");
    expectError("VirtualJoystick (ImgBackground): UI gameObject raycastTarger value has to be true.");
    spawnFromText("{Picture: {takesPointer: false}, Touchpad: , VirtualJoystick: {_imgBackground: .}}");
    runFrames();
}

TEST_F(TouchInputTest, ThePedalsAndThePromptFollowTheVehicleEvents) {
    enterScene("Pedals", "objects: {Game: {ApplicationManager: }, Vehicle: game/ui/controls/vehicle.yaml}");
    hear(Events::UseVehicleRequested);
    EXPECT_FALSE(shown("GetIn") || shown("GetOut") || shown("Pedals"));

    Events::PlayerDetectVehicle.Call();
    tap("GetIn");
    EXPECT_EQ(heard, Heard{"UseVehicleRequested"});

    Events::PlayerGetInVehicle.Call();
    EXPECT_TRUE(!shown("GetIn") && shown("GetOut"));
    // Three fingers act at once: Backward gives -1 along y, Right gives 1 along x, and the brake
    // sets its own flag. The two directions are not shortened to length 1 as on the stick.
    touch(centreOf("Backward"), 0);
    touch(centreOf("Right"), 1);
    touch(centreOf("Brake"), 2);
    EXPECT_EQ(movement(), Vec2(1, -1));
    EXPECT_TRUE(InputController::IsBrakePressed);
    for (const int finger : {0, 1, 2}) lift(finger);
    EXPECT_EQ(movement(), Vec2::zero);

    Events::PlayerGetOutVehicle.Call();
    EXPECT_FALSE(shown("GetOut") || shown("Pedals"));
}

class DesktopInputTest : public ScreenTest {
protected:
    DesktopInputTest() { enterScene("Desktop", "objects: {Game: {GameManager: , DesktopInput: }}"); }
};

TEST_F(DesktopInputTest, KeysRaiseTheirRequests) {
    // These events share one type and fit in a loop of pointers. SwapWeaponRequested is registered
    // apart and is heard with its number.
    for (auto* event : {&Events::JumpRequested, &Events::CrouchRequested, &Events::FireRequested,
                        &Events::ReloadRequested, &Events::AimActivateRequested, &Events::GrenadeStartThrowRequest,
                        &Events::GrenadeFinishThrowRequest, &Events::UseVehicleRequested})
        hear(*event);
    hear(Events::SwapWeaponRequested);

    // Each key is held for two frames and then released. Fire repeats in both frames, jump comes
    // once, and G raises one request on the press and another on the release. A digit asks for its
    // number less one, so 1 gives 0 and 0 gives -1.
    const std::pair<Key, Heard> cases[] = {
        {Key::Space, {"JumpRequested"}},
        {Key::C, {"CrouchRequested"}},
        {Key::MouseLeft, {"FireRequested", "FireRequested"}},
        {Key::R, {"ReloadRequested"}},
        {Key::MouseRight, {"AimActivateRequested"}},
        {Key::Digit1, {"SwapWeaponRequested 0"}},
        {Key::Digit0, {"SwapWeaponRequested -1"}},
        {Key::G, {"GrenadeStartThrowRequest", "GrenadeFinishThrowRequest"}},
        {Key::F, {"UseVehicleRequested"}},
    };
    for (const auto& [key, requests] : cases) {
        InputFeed::press(key);
        runFrames(2);
        InputFeed::release(key);
        runFrames();
        EXPECT_EQ(takeHeard(), requests);
    }
}

TEST_F(DesktopInputTest, KeysAndAnyPadsLeftStickMoveThePlayerAndTheFurtherPushedWins) {
    InputFeed::connectPad(2, "Pad");
    InputFeed::movePadAxis(PadAxis::LeftY, 1, 2);
    InputFeed::movePadAxis(PadAxis::LeftX, -0.5f, 2);
    runFrames();
    // Read back instead of written as -0.5, because the dead zone changes the value on its way
    // through.
    const float across = Input::padAxis(PadAxis::LeftX, 2);  // less than half, past the dead zone
    ASSERT_LT(across, 0);
    EXPECT_EQ(movement(), Vec2(across, 1));

    InputFeed::press(Key::D);
    run(1s);
    EXPECT_EQ(movement(), Vec2(1, 1)) << "the eased key has gone past the stick, and the two do not add up";
    InputFeed::movePadAxis(PadAxis::LeftY, 0, 2);
    runFrames();
    EXPECT_EQ(movement(), Vec2(1, 0));
}

TEST_F(DesktopInputTest, TheWeaponChoiceAndThePauseFreeTheCursorAndBlockLookAndActions) {
    // The turn is read after the first frame, as it is gone by the second, which also leaves
    // nothing over for the next attempt.
    const auto tryToAct = [] {
        InputFeed::moveMouseBy({10, 0});
        InputFeed::tap(Key::R);
        runFrames();
        const Vec2 turned = look();
        runFrames();
        return turned;
    };
    hear(Events::ReloadRequested);
    hear(Events::WeaponChooseFinishRequest);

    InputFeed::press(Key::P);
    EXPECT_EQ(tryToAct(), Vec2::zero);
    EXPECT_FALSE(Input::isCursorLocked());
    // The release and the next attempt fall in the same frame, and the mouse already turns the
    // view: a motion of 10 gives 4. The single reload heard afterwards, behind the finish of the
    // choice, shows that the first R was dropped and not saved up.
    InputFeed::release(Key::P);
    EXPECT_EQ(tryToAct(), Vec2(4, 0));
    EXPECT_TRUE(Input::isCursorLocked());
    EXPECT_EQ(takeHeard(), (Heard{"WeaponChooseFinishRequest", "ReloadRequested"}));

    press(Key::Escape);
    EXPECT_EQ(tryToAct(), Vec2::zero);
    EXPECT_FALSE(Input::isCursorLocked());
    EXPECT_EQ(heard, Heard{});
}

}  // namespace
