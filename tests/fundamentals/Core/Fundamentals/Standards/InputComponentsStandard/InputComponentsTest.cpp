/*
 * Checks the devices that turn keys, mouse and touches into virtual inputs. Tests feed raw input,
 * then call step, which runs a frame and has the device process what arrived, and finally read the
 * device's VirtualInput. Mechanical devices are spawned alone, while touch controls sit on a
 * canvas in the lower left quarter of the screen, so that fingers can be placed inside or outside
 * their area. The order of feeding, frame and Process matters, because a device sees input once a
 * frame has taken it in.
 */
#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Ui/Picture.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalAxisController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalButtonController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalDirection2DController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenButtonController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenJoystickController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenSteerController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenTrackpadController.h"
#include "tests/Support/EngineTest.h"

namespace Fundamentals {
namespace {

using namespace engine;

/// The class's name as content writes it.
template <class T>
std::string className() {
    // Cuts the namespace off by its length without looking at it, so T has to be a class of
    // Fundamentals.
    return readableName(typeid(T)).substr(std::string_view("Fundamentals::").size());
}

/// The screen is 1280 by 720 pixels.
class InputComponentsTest : public EngineTest {
protected:
    template <class T>
    static T& spawn(std::string_view fields) {
        return *spawnFromText(fmt::format("{}: {{{}}}", className<T>(), fields))->template getComponent<T>();
    }

    /// A control on the left half of the screen's lower half, from pixel (0, 0) to (640, 360).
    template <class T>
    static T& control(std::string_view fields = "") {
        const Ref<SceneObject> canvas = spawnFromText(fmt::format(R"(
Canvas:
children:
  Control: {{Widget: {{anchorMin: [0, 0], anchorMax: [0.5, 0.5]}}, {}: {{{}}}}}
)",
                                                                  className<T>(), fields));
        return *canvas->transform().find("Control")->template getComponent<T>();
    }

    /// Runs a frame with what was fed, and reads the device as the hub would in a physics step.
    static void step(InputComponentController& device) {
        runFrames();
        device.Process();
    }
};

TEST_F(InputComponentsTest, AnAxisOfOneNameGivesThatNamesValueAndOfTwoNamesTheirDifference) {
    auto& same = spawn<MechanicalAxisController>("NegativeName: E, PositiveName: E, Sensitivity: 3");
    auto& pair = spawn<MechanicalAxisController>("NegativeName: Q, PositiveName: E, Invert: true");
    auto& named = spawn<MechanicalAxisController>("NegativeName: Horizontal, PositiveName: Horizontal");

    InputFeed::press(Key::E);
    InputFeed::press(Key::D);
    for (auto* axis : {&same, &pair, &named}) step(*axis);
    // One name used twice gives its own value, 1 times the sensitivity of 3. The difference of the
    // two would be 0.
    EXPECT_FLOAT_EQ(same.VirtualInput->Axis, 3);
    // E alone is the positive side and gives 1, which Invert turns to -1.
    EXPECT_FLOAT_EQ(pair.VirtualInput->Axis, -1);
    EXPECT_FLOAT_EQ(named.VirtualInput->Axis, 0) << "a named axis that is not a mouse axis is no key";

    InputFeed::press(Key::Q);
    InputFeed::release(Key::E);
    step(pair);
    // With Q alone the difference is -1, inverted to 1. Both keys together cancel out below.
    EXPECT_FLOAT_EQ(pair.VirtualInput->Axis, 1);
    InputFeed::press(Key::E);
    step(pair);
    EXPECT_FLOAT_EQ(pair.VirtualInput->Axis, 0);
}

TEST_F(InputComponentsTest, MouseLookStopsWhileAFingerIsOnTheScreen) {
    auto& look = spawn<MechanicalAxisController>("NegativeName: Mouse X, PositiveName: Mouse X");

    InputFeed::moveMouseBy({20, 0});
    step(look);
    // A movement of 20 pixels gives 2, a tenth for each pixel.
    EXPECT_FLOAT_EQ(look.VirtualInput->Axis, 2);

    // The same mouse movement now counts for nothing, because the finger is down. It does not have
    // to be on a control.
    InputFeed::touchDown(1, {900, 500});
    InputFeed::moveMouseBy({20, 0});
    step(look);
    EXPECT_FLOAT_EQ(look.VirtualInput->Axis, 0);
}

TEST_F(InputComponentsTest, AButtonPassesItsThresholdAndInvertTurnsOnlyAMouseAxis) {
    auto& wheel = spawn<MechanicalButtonController>("Name: Mouse ScrollWheel, Invert: true");
    auto& key = spawn<MechanicalButtonController>("Name: LeftShift, Invert: true");
    auto& wrongCase = spawn<MechanicalButtonController>("Name: leftshift");
    auto& mouse = spawn<MechanicalButtonController>("Name: MouseRight");
    int presses = 0;
    const Connection counting = wheel.VirtualInput->OnPress.connect([&] { ++presses; });

    // Scrolling by -3 gives -0.3, which Invert turns to 0.3. The later -6 gives 0.6 and passes.
    InputFeed::scroll({0, -3});
    InputFeed::press(Key::LeftShift);
    InputFeed::press(Key::MouseRight);
    for (auto* button : {&wheel, &key, &wrongCase, &mouse}) step(*button);
    EXPECT_FALSE(wheel.VirtualInput->isPressed()) << "0.3 is not past the threshold";
    // Invert is set on this button too, but a held key still reads as pressed.
    EXPECT_TRUE(key.VirtualInput->isPressed());
    EXPECT_FALSE(wrongCase.VirtualInput->isPressed());
    EXPECT_TRUE(mouse.VirtualInput->isPressed());

    InputFeed::scroll({0, -6});
    step(wheel);
    EXPECT_TRUE(wheel.VirtualInput->isPressed());
    // A frame without scrolling brings the wheel back to 0, which releases the button.
    step(wheel);
    EXPECT_FALSE(wheel.VirtualInput->isPressed());
    EXPECT_EQ(presses, 1);
}

TEST_F(InputComponentsTest, ADirectionTakesEachAxisFromItsOwnPairOfKeysUnnormalised) {
    auto& movement = spawn<MechanicalDirection2DController>(
        "HorizontalNegativeName: A, HorizontalPositiveName: D, VerticalNegativeName: S, VerticalPositiveName: W, "
        "VerticalInvert: true, VerticalSensitivity: 2");

    InputFeed::press(Key::D);
    InputFeed::press(Key::W);
    step(movement);
    // D gives 1 across. W gives 1 upwards, inverted and doubled to -2. The vector is longer than 1
    // and is left that way.
    EXPECT_EQ(movement.VirtualInput->Direction, Vec2(1, -2));
}

TEST_F(InputComponentsTest, AJoystickPointsFromWhereTheFingerLandedAndStopsOutsideItsArea) {
    auto& stick = control<TouchscreenJoystickController>();
    const struct {
        Vec2 finger;
        Vec2 direction;
    } cases[] = {{{130, 140}, {0.3f, 0.4f}}, {{400, 500}, {0, 0}}, {{280, 340}, {0.6f, 0.8f}}};

    InputFeed::touchDown(1, {100, 100});
    step(stick);
    EXPECT_EQ(stick.StartPosition(), Vec2(100, 100));
    for (const auto& [finger, direction] : cases) {
        InputFeed::touchMove(1, finger);
        step(stick);
        EXPECT_EQ(stick.VirtualInput->Direction, direction) << finger.x << ", " << finger.y;
    }
    InputFeed::touchMove(1, {700, 140});
    step(stick);
    EXPECT_EQ(stick.VirtualInput->Direction, Vec2()) << "slid out of the area";
    // Sliding out keeps the point where the finger landed, so coming back in goes on from there,
    // as the third case did.
    EXPECT_EQ(stick.StartPosition(), Vec2(100, 100));
}

TEST_F(InputComponentsTest, TheAreaHoldsItsLowerAndLeftEdgesButNotItsUpperAndRightOnes) {
    auto& stick = control<TouchscreenJoystickController>("HorizontalSensitivity: 1, VerticalSensitivity: 1");
    const struct {
        Vec2 finger;
        bool inside;
    } cases[] = {{{0, 0}, true}, {{639, 359}, true}, {{640, 100}, false}, {{100, 360}, false}};

    for (const auto& [finger, inside] : cases) {
        InputFeed::touchDown(1, finger);
        step(stick);
        // Moves the finger by one pixel without crossing the edge being tested: (639, 359) goes
        // down to 358, and (0, 0) goes up to 1.
        InputFeed::touchMove(1, finger + Vec2(0, inside && finger.y > 0 ? -1 : 1));
        step(stick);
        EXPECT_EQ(stick.IsActive(), inside) << finger.x << ", " << finger.y;
        // The finger is lifted and frames run, so that the next case begins with a new touch.
        InputFeed::touchUp(1);
        runFrames(2);
    }
}

TEST_F(InputComponentsTest, EachControlFollowsTheFirstFingerInItsOwnArea) {
    auto& stick = control<TouchscreenJoystickController>();
    // Finger 1 lands on the right half, outside the control, and must not occupy it although it
    // came first.
    InputFeed::touchDown(1, {1000, 100});
    InputFeed::touchDown(2, {100, 100});
    step(stick);
    InputFeed::touchMove(1, {1100, 100});
    InputFeed::touchMove(2, {100, 150});
    step(stick);
    // Finger 2 moved up by 50 pixels, which gives 0.5. Following finger 1 would have given (1, 0).
    EXPECT_EQ(stick.VirtualInput->Direction, Vec2(0, 0.5f));
}

TEST_F(InputComponentsTest, ASteeringWheelCountsOnlySidewaysSlidingAndClamps) {
    auto& steer = control<TouchscreenSteerController>("Invert: true");
    InputFeed::touchDown(1, {300, 100});
    step(steer);
    InputFeed::touchMove(1, {250, 300});
    step(steer);
    // The finger slid 50 pixels to the left, which makes -0.5 and 0.5 once inverted. The 200
    // pixels upwards do not count.
    EXPECT_FLOAT_EQ(steer.VirtualInput->Axis, 0.5f);
    InputFeed::touchMove(1, {550, 300});
    step(steer);
    // The finger is now 250 pixels to the right of its landing point. That makes 2.5, which is
    // clamped to 1 and inverted.
    EXPECT_FLOAT_EQ(steer.VirtualInput->Axis, -1);
    InputFeed::touchUp(1);
    runFrames();
    step(steer);
    EXPECT_FLOAT_EQ(steer.VirtualInput->Axis, 0);
}

TEST_F(InputComponentsTest, ATrackpadGivesTheMovementSinceTheLastStep) {
    auto& pad = control<TouchscreenTrackpadController>("VerticalInvert: true, HorizontalSensitivity: 0.5");
    InputFeed::touchDown(1, {300, 100});
    step(pad);
    // Landing is no movement, so the first step gives zero and not the finger's position.
    EXPECT_EQ(pad.VirtualInput->Direction, Vec2());

    InputFeed::touchMove(1, {310, 120});
    runFrames();
    InputFeed::touchMove(1, {330, 130});
    step(pad);
    // The finger went from (300, 100) to (330, 130). The 30 across are halved to 15, and the 30
    // upwards are inverted.
    EXPECT_EQ(pad.VirtualInput->Direction, Vec2(15, -30)) << "two frames' movement in one step";
    // The movement was used up by the step before, so a resting finger gives zero.
    step(pad);
    EXPECT_EQ(pad.VirtualInput->Direction, Vec2());
}

TEST_F(InputComponentsTest, AScreenButtonIsSeenPressedForAFrameAfterTheShortestTap) {
    auto& button = control<TouchscreenButtonController>();
    button.object().addComponent<Picture>();
    runFrames();
    List<bool> pressed;
    InputFeed::touchDown(1, {100, 100});
    // Down and up are fed before the same frame, so a button that looked only at the finger's
    // present state would miss the tap.
    InputFeed::touchUp(1);
    for (int frame = 0; frame < 4; ++frame) {
        // Process is not called here: the frames alone press and release this button.
        runFrames();
        pressed.add(button.VirtualInput->isPressed());
    }
    EXPECT_EQ(pressed, (List<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace Fundamentals
