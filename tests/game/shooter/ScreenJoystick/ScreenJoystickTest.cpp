/*
 * Sends touches through the input feed and checks a floating stick and a hold button by their
 * events and state. Each `touch`, `slide` and `lift` also runs a frame, which the tests that count
 * events rely on. Offsets are in pixels from the landing point, and a pixel is a canvas unit here.
 */
#include "game/shooter/ScreenJoystick/ScreenJoystick.h"

#include "engine/Ui/Picture.h"
#include "game/shooter/ScreenJoystick/EventsButton.h"
#include "tests/game/shooter/ScreenTest.h"

using namespace engine;
using namespace ScreenJoystick_Pelvar;

namespace {

class ScreenJoystickTest : public ScreenTest {
protected:
    ScreenJoystickTest() {
        spawnFromText("{Canvas: , children: {Stick: {from: game/ui/floatingStick.yaml, with: {size: 250}}}}");
        run(1s);
    }

    static ScreenJoystick& stick() { return get<ScreenJoystick>("Stick"); }

    // Where the finger first comes down; the base of the stick moves there.
    const Vec2 landing{600, 300};
};

// A slide of 15 stays within the dead zone and 25 leaves it. Running begins somewhere between 150
// and 170.
TEST_F(ScreenJoystickTest, MovesBeyondTheDeadZoneAndRunsFarOut) {
    List<Vec2> directions;
    const Connection listening = stick().OnDragEvent.connect([&](Vec2 direction) { directions.add(direction); });

    touch(landing);
    slide(landing + Vec2(15, 0));
    EXPECT_FALSE(stick().IsMoving());
    slide(landing + Vec2(25, 0));
    runFrames(2);
    // The event repeats every frame while the stick is held off centre: once in the frame of the
    // slide and twice in the two after it, each time with length 1.
    EXPECT_EQ(directions, List<Vec2>(3, Vec2::right));

    slide(landing + Vec2(170, 0));
    EXPECT_TRUE(stick().IsRun());
    slide(landing + Vec2(150, 0));
    EXPECT_FALSE(stick().IsRun());
    // The drag is measured from the last position, not from the centre: going from 170 back to 150
    // points left, though the stick is still pushed to the right.
    EXPECT_EQ(stick().DragNormDelta(), Vec2::left);

    stick().OnPointerUp();
    EXPECT_FALSE(stick().IsMoving());
    EXPECT_EQ(stick().NormDelta(), Vec2::zero);
}

// A capital letter marks a flag that rises, a small one its fall. The diagonal raises none; then
// right gives X, left adds nothing as X is already up, down gives D and up gives U. All three stay
// up until the finger lifts, which gives "xud".
TEST_F(ScreenJoystickTest, RotateFlagsRiseOnceInATouchAndFallAtItsEnd) {
    std::string changes;
    const Connection x = stick().OnXRotateEvent.connect([&](bool on) { changes += on ? 'X' : 'x'; });
    const Connection up = stick().OnUpRotateEvent.connect([&](bool on) { changes += on ? 'U' : 'u'; });
    const Connection down = stick().OnDownRotateEvent.connect([&](bool on) { changes += on ? 'D' : 'd'; });

    touch(landing);
    slide(landing + Vec2(50, 50));
    EXPECT_EQ(changes, "");
    for (const Vec2 offset : {Vec2(50, 0), Vec2(-60, 0), Vec2(0, -50), Vec2(0, 50)}) slide(landing + offset);
    lift();
    EXPECT_EQ(changes, "XDUxud");
}

TEST_F(ScreenJoystickTest, TheKnobStaysNearTheLandingAndSpringsBackAfterEveryTouch) {
    const auto alpha = [] { return get<Picture>("Knob").alpha(); };
    const float resting = alpha();
    // The second touch ends while the first one's spring-back would still be under way.
    for (const auto held : {0.5s, 0.05s}) {
        touch(landing);
        slide(landing + Vec2(0, 300));
        run(held);
        EXPECT_EQ(centreOf("Base"), landing);
        // The finger is 300 away, but the knob stops at 100 from the landing point.
        EXPECT_NEAR(centreOf("Knob").y, landing.y + 100, 0.01f);
        EXPECT_GT(alpha(), resting);
        lift();
    }
    run(1s);
    // The knob springs back to the landing point, where the base still is, and not to where the
    // stick lay before the touch.
    EXPECT_NEAR(distance(centreOf("Knob"), landing), 0, 1);
    EXPECT_NEAR(alpha(), resting, 0.04f);
}

// Finger 2 comes and goes while finger 1 holds, then outlasts it. The button stays pressed as long
// as either is down, so the whole exchange gives one press and one release.
TEST_F(ScreenJoystickTest, AHoldButtonIsPressedByTheFirstFingerAndReleasedByTheLast) {
    spawnFromText(
        "{Canvas: , children: {Hold: {Widget: {anchor: TopRight, offset: [-100, -100], size: 120}, Picture: , "
        "EventsButton: }}}");
    run(0.1s);
    EventsButton& button = get<EventsButton>("Hold");
    std::string changes;
    const Connection down = button.OnPointerDownEvent.connect([&] { changes += 'D'; });
    const Connection up = button.OnPointerUpEvent.connect([&] { changes += 'U'; });
    const Vec2 on = centreOf("Hold");

    touch(on, 1);
    touch(on + Vec2(20, 0), 2);
    lift(2);  // a second thumb that taps it
    EXPECT_TRUE(button.IsPointerEnter());
    touch(on, 2);
    lift(1);
    EXPECT_TRUE(button.IsPointerEnter());
    slide(landing, 2);  // off the button before it lifts
    lift(2);
    EXPECT_FALSE(button.IsPointerEnter());
    EXPECT_EQ(changes, "DU");

    // From code, as by the mouse: a press again while held, and a release without a press, change nothing.
    button.OnPointerDown();
    button.OnPointerDown();
    button.OnPointerUp();
    button.OnPointerUp();
    EXPECT_EQ(changes, "DUDU");
}

}  // namespace
