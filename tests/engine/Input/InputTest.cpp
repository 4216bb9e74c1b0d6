/*
 * Feeds raw events through InputFeed, steps frames and checks what Input then reports for keys,
 * touches, the mouse, axes and pads. Events wait until a frame takes them in, and a further change
 * to the same key or finger is held over to a later frame, so that code which polls once a frame
 * misses none. That is why the tests count frames so exactly: an extra runFrames would step past
 * the pressed, released or moved state that they look for.
 */
#include "engine/Input/Input.h"

#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
protected:
    // The options outlive a test, so touch is put back here, where it happens even if an ASSERT
    // leaves the test early.
    ~InputTest() override { options().touch = false; }

    // Steps one frame before it reads, so two calls in a row see two different frames. There must
    // be a touch in the list after that frame.
    static TouchPhase nextPhase() {
        runFrames();
        return Input::touches()[0].phase;
    }
};

TEST_F(InputTest, TapsShorterThanAFrameAreEachSeenPressedHeldAndReleased) {
    InputFeed::tap(Key::Space);
    InputFeed::tap(Key::Space);
    InputFeed::press(Key::W);
    // Nothing fed so far shows until a frame has run.
    EXPECT_FALSE(Input::isHeld(Key::Space));

    // Two taps take four frames: down, up, down, up. W was fed after both of them but goes down in
    // the first frame, since only events of the same key wait for each other.
    for (int tap = 0; tap < 2; ++tap) {
        runFrames();
        EXPECT_TRUE(Input::wasPressed(Key::Space) && Input::isHeld(Key::Space));
        EXPECT_TRUE(Input::isHeld(Key::W));
        EXPECT_EQ(Input::wasPressed(Key::W), tap == 0);
        runFrames();
        EXPECT_TRUE(Input::wasReleased(Key::Space) && !Input::isHeld(Key::Space));
    }
}

TEST_F(InputTest, KeysThatGoDownInOneFrameAreListedInTheOrderTheyCame) {
    InputFeed::tap(Key::E);
    InputFeed::tap(Key::X);
    InputFeed::press(Key::A);
    runFrames();
    EXPECT_EQ(Input::keysPressed(), (List<Key>{Key::E, Key::X, Key::A}));
    EXPECT_TRUE(Input::keysReleased().empty());

    // Each tap comes up a frame later, and nothing is listed twice.
    runFrames();
    EXPECT_TRUE(Input::keysPressed().empty());
    EXPECT_EQ(Input::keysReleased(), (List<Key>{Key::E, Key::X}));
    runFrames();
    EXPECT_TRUE(Input::keysReleased().empty());
}

TEST_F(InputTest, EveryKeyThatChangesIsListedOnceWhateverReleasesIt) {
    // A second press of a key that is already down changes nothing, even in the frame in which it went down.
    InputFeed::press(Key::A);
    InputFeed::press(Key::A);
    InputFeed::press(Key::LeftShift);
    runFrames();
    EXPECT_EQ(Input::keysPressed(), (List<Key>{Key::A, Key::LeftShift}));

    // Keys let go because the window went to the background come up like any other.
    InputFeed::release(Key::A);
    InputFeed::release(Key::A);
    // A has been let go already, so this adds only LeftShift to the list.
    InputFeed::releaseAll();
    runFrames();
    EXPECT_FALSE(Input::isHeld(Key::LeftShift));
    EXPECT_EQ(Input::keysReleased(), (List<Key>{Key::A, Key::LeftShift}));
}

TEST_F(InputTest, AFingerGoesThroughItsPhasesAndKeepsItsNumber) {
    InputFeed::touchDown(70, {10, 10});
    InputFeed::touchMove(70, {15, 10});
    // The two moves are joined into one frame, from (10, 10) to (30, 20), which gives the delta of
    // (20, 10) below. The frame before them still shows the finger where it came down.
    InputFeed::touchMove(70, {30, 20});
    InputFeed::touchDown(80, {500, 500});
    EXPECT_EQ(nextPhase(), TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, Vec2(10, 10));
    EXPECT_EQ(nextPhase(), TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[0].delta, Vec2(20, 10));
    EXPECT_EQ(nextPhase(), TouchPhase::Stationary);
    InputFeed::touchUp(70);
    EXPECT_EQ(nextPhase(), TouchPhase::Ended);

    // The first finger has ended and its number 0 is free, so this one takes it, while the finger
    // still down keeps number 1 and moves to the front of the list. It lands 2 pixels from where
    // the last one lifted, soon enough to count as a second tap.
    InputFeed::touchDown(90, {32, 20});
    runFrames();
    ASSERT_EQ(Input::touches().count(), 2);
    EXPECT_EQ(Input::touches()[0].finger, 1);
    EXPECT_EQ(Input::touches()[1].finger, 0);
    EXPECT_EQ(Input::touches()[1].tapCount, 2);

    // Touches that are cut off end as Cancelled, so a game can tell them from a finger that was
    // lifted.
    InputFeed::releaseAll();
    EXPECT_EQ(nextPhase(), TouchPhase::Cancelled);
}

// A quick flick lifts the finger in the event after its last move: the move is a frame of its own, or what reads the
// drag would never see it.
TEST_F(InputTest, AFingerThatMovesAsItLiftsShowsTheMoveBeforeItEnds) {
    InputFeed::touchDown(70, {640, 300});
    EXPECT_EQ(nextPhase(), TouchPhase::Began);
    InputFeed::touchMove(70, {340, 300});
    InputFeed::touchUp(70);
    EXPECT_EQ(nextPhase(), TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[0].delta, Vec2(-300, 0));
    EXPECT_EQ(nextPhase(), TouchPhase::Ended);
    // The last frame has no motion of its own, or a drag that adds up deltas would count the 300
    // pixels twice.
    EXPECT_EQ(Input::touches()[0].delta, Vec2(0, 0));
}

TEST_F(InputTest, OnATouchDeviceTheMouseIsAFingerAndNothingElse) {
    options().touch = true;
    // Even a locked cursor must not turn the mouse back into a mouse here: the touch has its true
    // position, and neither the button nor the motion axis reacts.
    Input::setCursorLocked(true);
    InputFeed::moveMouseTo({100, 50});
    InputFeed::tap(Key::MouseLeft);
    EXPECT_EQ(nextPhase(), TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, Vec2(100, 50));
    EXPECT_FALSE(Input::isHeld(Key::MouseLeft));
    EXPECT_EQ(Input::axis("Mouse X"), 0);
    EXPECT_EQ(nextPhase(), TouchPhase::Ended);
}

TEST_F(InputTest, ALockedCursorStaysInTheMiddleWhileTheMouseTurns) {
    Input::setCursorLocked(true);
    InputFeed::moveMouseBy({30, -10});
    runFrames();
    EXPECT_EQ(Input::mousePosition(), Vec2(640, 360));
    // The axis gives a tenth of the motion, so 30 reads as 3. It is back at 0 in the next frame,
    // as motion is not eased as keys are.
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 3);
    runFrames();
    EXPECT_EQ(Input::axis("Mouse X"), 0);
}

// The Escape that closes a menu comes a frame or two before the menu gives the cursor back to the view: a turn of the
// mouse after it is not lost, one before it (over the menu) counts only in a lock of that same frame, which reads the
// frame's motion as it is, and a lock much later carries nothing.
TEST_F(InputTest, MotionAfterThePressThatClosesAMenuTurnsOnceTheCursorIsLocked) {
    const struct {
        int framesUntilLock;
        // The motion is 7 before the press and 30 after it. A lock in the same frame reads both,
        // 37; one or two frames later it reads only the 30; after 60 frames it reads nothing.
        Vec2 turn;
    } cases[] = {{0, {37, -10}}, {1, {30, -10}}, {2, {30, -10}}, {60, {0, 0}}};
    for (const auto& [framesUntilLock, turn] : cases) {
        Input::setCursorLocked(false);
        InputFeed::moveMouseBy({7, 0});
        InputFeed::press(Key::Escape);
        InputFeed::moveMouseBy({30, -10});
        runFrames();
        // Escape has to come up again, or the press in the next case would change nothing.
        InputFeed::release(Key::Escape);
        runFrames(framesUntilLock);
        Input::setCursorLocked(true);
        // Read with no frame in between, so the carried motion must be there as soon as the cursor
        // is locked.
        EXPECT_EQ(Input::mouseDelta(), turn) << framesUntilLock;
        runFrames();
        // Carried motion counts for one frame only, or the view would go on turning.
        EXPECT_EQ(Input::mouseDelta(), Vec2(0, 0)) << framesUntilLock;
    }
}

TEST_F(InputTest, AConfinedCursorIsSeenAndMovesButIsNotLocked) {
    Input::setCursorMode(CursorMode::Confined);
    InputFeed::moveMouseTo({100, 50});
    runFrames();
    EXPECT_FALSE(Input::isCursorLocked());
    EXPECT_TRUE(Input::isCursorVisible());
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));

    Input::setCursorLocked(true);
    EXPECT_EQ(Input::cursorMode(), CursorMode::Locked);
    EXPECT_FALSE(Input::isCursorVisible());
    // Unlocking gives a free cursor and does not go back to the Confined mode set before.
    Input::setCursorLocked(false);
    EXPECT_EQ(Input::cursorMode(), CursorMode::Free);
}

TEST_F(InputTest, KeysEaseAnAxisAndSnapOnTurningRound) {
    InputFeed::press(Key::D);
    runFrames(10);
    EXPECT_EQ(Input::rawAxis("Horizontal"), 1);
    // Ten frames bring the axis to 0.5, which is 0.05 a frame, while the raw axis is at 1 at once.
    EXPECT_NEAR(Input::axis("Horizontal"), 0.5f, 0.01f);

    InputFeed::release(Key::D);
    InputFeed::press(Key::Left);
    runFrames();
    // On turning round the axis drops to 0 and takes its first step from there, to -0.05. Without
    // the snap it would still be near 0.45.
    EXPECT_NEAR(Input::axis("Horizontal"), -0.05f, 0.01f);
    EXPECT_THROW(Input::axis("Sideways"), Error);
}

TEST_F(InputTest, PadsAreToldApartAndLetGoWhenUnplugged) {
    // Pad numbers start at 1. With only pad 2 plugged in, the list of names keeps an empty place
    // for pad 1, so a pad's position still tells its number.
    InputFeed::connectPad(2, "Second");
    InputFeed::press(PadButton::Up, 2);
    InputFeed::movePadAxis(PadAxis::LeftY, 1, 2);
    InputFeed::movePadAxis(PadAxis::LeftX, 0.1f, 2);
    runFrames();
    EXPECT_EQ(Input::padNames(), (List<std::string>{"", "Second"}));
    EXPECT_EQ(Input::axis("DPad Y2"), -1);
    EXPECT_EQ(Input::axis("DPad Y1"), 0);
    EXPECT_EQ(Input::axis("Vertical Y2"), 1);
    EXPECT_EQ(Input::axis("Vertical Y1"), 0);
    EXPECT_EQ(Input::axis("Horizontal X2"), 0) << "inside the dead zone";
    EXPECT_EQ(Input::axis("Vertical"), 0) << "the keys' axis reads no pad";
    EXPECT_EQ(Input::rawAxis("Vertical"), 0);

    // A name with a pad number asks that pad alone, and one without asks them all. Names that fit
    // no held button, even incomplete or empty ones, give false, whereas an unknown axis throws.
    const std::tuple<std::string_view, bool> names[] = {
        {"joystick 2 button 10", true},  {"joystick button 10", true},
        {"joystick 1 button 10", false}, {"joystick 2 button 0", false},
        {"joystick 9 button 10", false}, {"joystick 2 button 14", false},
        {"joystick 2 button", false},    {"", false}};
    for (const auto& [name, held] : names) EXPECT_EQ(Input::isHeld(name), held) << name;
    EXPECT_TRUE(Input::wasPressed("joystick 2 button 10"));

    // The button was never released by an event, so unplugging must let go of it and return the
    // axes to 0, or a game would go on walking.
    InputFeed::disconnectPad(2);
    runFrames();
    EXPECT_TRUE(Input::wasReleased(PadButton::Up));
    EXPECT_TRUE(Input::wasReleased("joystick button 10"));
    EXPECT_EQ(Input::axis("Vertical Y2"), 0);
    EXPECT_TRUE(Input::padNames().empty());
}

TEST_F(InputTest, AWarpPutsTheCursorThereWithoutMovingTheMouse) {
    InputFeed::moveMouseTo({100, 100});
    runFrames();
    InputFeed::warpMouseTo({300, 200});
    runFrames();
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 200));
    EXPECT_EQ(Input::mouseDelta(), Vec2());
    // Taking the warp also clears it, so the window moves the system's cursor once and a second
    // call finds nothing.
    EXPECT_EQ(Input::takeCursorWarp(), Vec2(300, 200)) << "for the window, which moves the system's cursor";
    EXPECT_FALSE(Input::takeCursorWarp());

    options().touch = true;
    InputFeed::warpMouseTo({10, 10});
    runFrames();
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 200)) << "on a touch device the mouse is a finger";
}

}  // namespace
}  // namespace engine
