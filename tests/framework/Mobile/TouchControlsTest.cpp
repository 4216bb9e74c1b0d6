/*
 * Drives the touch controls with simulated fingers and checks what reaches the input, the player
 * and the bound events. A test spawns a scene, feeds a finger down, along or up, and runs frames
 * before it reads the outcome, because the controls react to a fed touch while frames run. A
 * finger is known by its number from touch down to touch up, so a test keeps one number for a
 * whole gesture. The later tests build single components and need no touch scene.
 */
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/touchButtonColorChangeSystem.h"
#include "framework/Mobile/touchButtonEventSystem.h"
#include "framework/Mobile/touchButtonListener.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Mobile/touchScreenPinchSystem.h"
#include "tests/framework/Input/InputFixture.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::InputFixture;

/// The jump button covers x 1024 to 1280 and y 0 to 144; the stick's area x 0 to 384 and y 0 to 288.
class TouchControlsTest : public InputFixture {
protected:
    // The touch option is set before the scene is spawned, so components that read it while
    // starting already find it. The second argument is pasted into the scene as extra fields.
    void spawnTouchScene(std::string_view inputFields = "") {
        options().touch = true;
        spawnScene("useTouchControls: true", inputFields);
    }

    // Both helpers dereference what they find, so they may be called only after a scene holding
    // these objects has been spawned.
    touchJoystick& stick() { return *findObject("Stick")->getComponent<touchJoystick>(); }
    touchJoystick& lookPad() { return *findObject("LookPad")->getComponent<touchJoystick>(); }
};

TEST_F(TouchControlsTest, ATouchButtonFiresItsActionAndKeysDoNot) {
    spawnTouchScene();
    ASSERT_TRUE(input().usingTouchControls);
    EXPECT_TRUE(findObject("Panel")->active());
    EXPECT_EQ(input().numberOfTouchControls, 2);

    InputFeed::press(Key::Space);
    runFrames();
    EXPECT_EQ(heard("jump"), 0);

    // The point lies inside the jump button. The finger stays down for three frames and the action
    // is still heard once, so it fires on the press and not per frame held.
    InputFeed::touchDown(1, {1150, 70});
    runFrames(3);
    EXPECT_EQ(heard("jump"), 1);
    // Despite its name this query answers for the finger while touch controls are in use.
    EXPECT_TRUE(input().isKeyboardButtonPressed(1, "player", "JUMP"));
    InputFeed::touchUp(1);
    runFrames(2);
    EXPECT_FALSE(findObject("JumpButton")->getComponent<touchButtonListener>()->pressed);
}

TEST_F(TouchControlsTest, AnActionBoundPastItsPanelsButtonsWarnsAndFiresOnNone) {
    // The text after the line break is indented by six spaces to line up with the first override
    // in the scene's text. Together they bind the third action to button 5, which the panel does
    // not have.
    spawnTouchScene(
        "multiAxesList.0.axes.2.touchButtonPanelIndex: 1\n      multiAxesList.0.axes.2.touchButtonIndex: 5");
    EXPECT_EQ(timesLogged("is trying to use a touch button which is not correct, in the touch panel Buttons"), 1);
    EXPECT_EQ(input().multiAxesList[0].axes[2].touchButtonIndex, 5) << "it keeps its indices";

    InputFeed::touchDown(1, {1150, 70});
    runFrames(2);
    InputFeed::touchUp(1);
    runFrames(2);
    EXPECT_EQ(heard("jump"), 1);
    EXPECT_EQ(heard("aim up"), 0) << "the first button stands for no other action";
}

TEST_F(TouchControlsTest, TheStickFollowsTheFingerWithinItsRadiusAndSnapsBackWhenLifted) {
    spawnTouchScene();
    const Vec3 knobAtRest = findObject("Knob")->transform().position();

    // The finger goes down at (100, 100) and moves 150 to the right, but the knob stops at x 200,
    // which is 100 from the base. At the full radius the axis is 1.
    InputFeed::touchDown(1, {100, 100});
    runFrames();
    InputFeed::touchMove(1, {250, 100});
    runFrames();
    EXPECT_TRUE(stick().touchJoystickIsPressed());
    EXPECT_TRUE(isNear(findObject("Knob")->transform().position(), {200, 100, 0}));
    EXPECT_EQ(stick().GetAxis(), Vec2(1, 0));
    EXPECT_EQ(player().getPlayerMovementAxis(), Vec2(1, 0));

    // 50 below the base is half the radius of 100, hence -0.5. The raw axis keeps the direction
    // alone and gives the full -1.
    InputFeed::touchMove(1, {100, 50});
    runFrames();
    EXPECT_EQ(stick().GetAxis(), Vec2(0, -0.5f));
    EXPECT_EQ(stick().getRawAxis(), Vec2(0, -1));

    InputFeed::touchUp(1);
    runFrames(2);
    EXPECT_FALSE(stick().touchJoystickIsPressed());
    EXPECT_EQ(stick().GetAxis(), Vec2());
    EXPECT_TRUE(isNear(findObject("Knob")->transform().position(), knobAtRest));
}

TEST_F(TouchControlsTest, ATouchPadGivesTheFingersMotionAndNothingWhileItStandsStill) {
    spawnTouchScene();
    InputFeed::touchDown(2, {600, 600});
    runFrames();
    // The finger moves by (30, -20), and a hundredth of that is the axis. Unlike the stick, the
    // pad measures from the finger's last position, so the next frame without a move gives zero
    // although the finger is still down.
    InputFeed::touchMove(2, {630, 580});
    runFrames();
    EXPECT_EQ(lookPad().GetAxis(), Vec2(0.3f, -0.2f));
    EXPECT_EQ(player().getPlayerMouseAxis(), Vec2(0.3f, -0.2f));
    runFrames();
    EXPECT_EQ(lookPad().GetAxis(), Vec2()) << "far from the base, yet still";
    EXPECT_TRUE(player().areTouchJoysticksPressed());
}

TEST_F(TouchControlsTest, SwitchingToTouchShowsThePanelsAndHandsTheChecksToTheButtons) {
    spawnScene();
    // The panel is inactive here, so the lookup has to include inactive objects.
    EXPECT_FALSE(findObject("Panel", Inactive::Include)->active());
    // The manager, the pause menu and the panels are switched within this call, as they are
    // checked before a frame has run.
    input().setKeyboardControls(false);
    EXPECT_TRUE(findComponent<gameManager>()->useTouchControls);
    EXPECT_TRUE(findComponent<menuPause>()->useTouchControls);
    EXPECT_TRUE(findObject("Panel")->active());
    runFrames();
    EXPECT_TRUE(input().isUsingTouchControls());

    // The count starts at 0. If the decrease went to -1, the increase after it would give 0 and
    // not 1.
    input().decreaseCurrentNumberOfTouchButtonsPressed();
    input().increaseCurrentNumberOfTouchButtonsPressed();
    EXPECT_EQ(input().getCurrentNumberOfTouchButtonsPressed(), 1) << "never below 0";
    findComponent<gameManager>()->setGamePauseState(true);
    runFrames();
    EXPECT_EQ(input().getCurrentNumberOfTouchButtonsPressed(), 0) << "reset while the game is paused";

    input().setKeyboardControls(true);
    EXPECT_FALSE(findObject("Panel", Inactive::Include)->active());
}

TEST_F(TouchControlsTest, OnADesktopTheMouseIsFingerEleven) {
    EXPECT_FALSE(touchJoystick::checkTouchPlatform());
    InputFeed::moveMouseTo({40, 30});
    runFrames();
    Touch mouse = touchJoystick::convertMouseIntoFinger();
    EXPECT_EQ(mouse.finger, 11);
    EXPECT_EQ(mouse.position, Vec2(40, 30));
    EXPECT_EQ(mouse.phase, TouchPhase::Moved) << "also with no button held";

    // The phases follow the button frame by frame: Began in the frame of the press, Moved while it
    // is held, Ended in the frame of the release.
    InputFeed::press(Key::MouseLeft);
    runFrames();
    EXPECT_EQ(touchJoystick::convertMouseIntoFinger().phase, TouchPhase::Began);
    runFrames();
    EXPECT_EQ(touchJoystick::convertMouseIntoFinger().phase, TouchPhase::Moved);
    InputFeed::release(Key::MouseLeft);
    runFrames();
    EXPECT_EQ(touchJoystick::convertMouseIntoFinger().phase, TouchPhase::Ended);
    EXPECT_EQ(touchJoystick::currentTouches(false).count(), 1);
}

TEST_F(TouchControlsTest, AButtonEventSystemSwitchedOffWhileHeldSendsItsReleaseOnce) {
    // The anchors make the button the lower left quarter of the canvas, so the finger at (100,
    // 100) is on it.
    spawnFromText(R"(
objects:
  Log: {Recorder: }
  Canvas:
    Canvas:
    children:
      Button:
        Widget: {anchorMin: [0, 0], anchorMax: [0.5, 0.5]}
        Picture:
        touchButtonEventSystem: {eventEnabled: true, eventOnPressDown: {Log.note: down}, eventOnPressUp: {Log.note: up}}
)");
    options().touch = true;
    InputFeed::touchDown(1, {100, 100});
    runFrames(2);
    // The finger is still down, so switching off has to send the release itself. The lift that
    // follows must not send a second one.
    findComponent<touchButtonEventSystem>()->setEnabled(false);
    InputFeed::touchUp(1);
    runFrames(2);
    EXPECT_EQ(log().heard, (List<std::string>{"down", "up"}));
}

TEST_F(TouchControlsTest, AColourChangerPaintsItsImageAndSkipsAMissingOne) {
    auto& painted = make<touchButtonColorChangeSystem>();
    painted.mainImage = painted.object().addComponent<Picture>();
    painted.regularColor = Color::green;
    painted.pressedColor = Color::red;
    painted.setPressedColor();
    EXPECT_EQ(painted.mainImage->color, Color::red);
    painted.setRegularColor();
    EXPECT_EQ(painted.mainImage->color, Color::green);

    // No image is assigned here. There is nothing to compare: the test passes if both calls
    // return.
    auto& bare = make<touchButtonColorChangeSystem>();
    bare.setPressedColor();
    bare.setRegularColor();
}

TEST_F(TouchControlsTest, TwoFingersPinchOnlyWhenTheirDistanceChangesByMoreThanTheStep) {
    spawnTouchScene();
    auto& pinch = findObject("Log")->addComponent<touchScreenPinchSystem>();
    pinch.eventOnPinchIn.subscribe(&log(), [this] { log().note("in"); });
    pinch.eventOnPinchOut.subscribe(&log(), [this] { log().note("out"); });
    runFrames();

    InputFeed::touchDown(1, {700, 500});
    runFrames();
    InputFeed::touchDown(2, {800, 500});
    runFrames();
    // The second finger came after the first had begun: the reference distance is still 0.
    InputFeed::touchMove(1, {699, 500});
    runFrames();
    EXPECT_EQ(heard("out"), 1);
    // The fingers are now 104 apart after 101, which is less than the step. At 690 they are 110
    // apart and the event fires again, and moving the second finger to 780 leaves 90, which counts
    // as pinching in.
    InputFeed::touchMove(1, {696, 500});
    runFrames();
    EXPECT_EQ(heard("out"), 1) << "3 pixels further apart";
    InputFeed::touchMove(1, {690, 500});
    runFrames();
    EXPECT_EQ(heard("out"), 2);
    InputFeed::touchMove(2, {780, 500});
    runFrames();
    EXPECT_EQ(heard("in"), 1);
}

}  // namespace
}  // namespace Velmora
