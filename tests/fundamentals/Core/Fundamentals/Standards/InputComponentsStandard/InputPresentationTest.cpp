/*
 * Checks the parts of the input layout that the player sees or feels: prompts, stick, steering
 * wheel, button animation, copied rectangles, cursor and vibration. The fixture spawns a walker
 * and notes each layout switch it announces, in order, in one shared list. Tests then feed
 * devices, let frames run and read the widgets, or build a small canvas of their own where the
 * walker's layout has no fitting part.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorGraph.h"
#include "engine/Services/Device.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/ConstraintRectUI.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/CursorModeInput.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputButtonAnimator.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputVibrationController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/LayoutSwitchUI.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalPromptsUI.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenSteerAnimator.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenSteerController.h"
#include "tests/fundamentals/Core/Fundamentals/Standards/StandardsTest.h"

namespace Fundamentals {
namespace {

using namespace engine;

class InputPresentationTest : public StandardsTest {
protected:
    // The handlers are connected before the first frames run, because the layout announces its
    // starting state during them; connecting later would lose the first "screen" that the tests
    // count on.
    void SetUp() override {
        walker = spawnWalker();
        layout = walker->getComponentInChildren<LayoutSwitchUI>();
        for (const auto& [list, name] :
             {std::pair{&layout->OnKeyboardMouseInput, "keys"}, std::pair{&layout->OnGamepadInput, "pad"},
              std::pair{&layout->OnTouchscreenInput, "screen"}})
            connections.add(list->connect([this, name = std::string(name)] { heard.add(name); }));
        runFrames(3);
    }

    Ref<SceneObject> find(std::string_view name) const { return walker->transform().findDescendant(name)->object(); }
    std::string prompts() const { return find("Prompts")->getComponent<Label>()->text; }

    Ref<AvatarOverallInput> walker;
    Ref<LayoutSwitchUI> layout;
    List<std::string> heard;
    // Declared after heard and so destroyed before it, which means the list the handlers write to
    // outlives their connections.
    List<Connection> connections;
};

TEST_F(InputPresentationTest, TheLayoutStartsOnTheScreenAndPromptsTheKeysOnceTheyAreUsed) {
    EXPECT_EQ(heard, (List<std::string>{"screen"}));
    EXPECT_EQ(prompts(), "");

    // The touch makes the layout announce the screen again although it started there, hence the
    // second "screen" in the list below.
    InputFeed::touchDown(1, {100, 100});
    InputFeed::touchMove(1, {100, 150});
    runFrames(3);
    InputFeed::touchUp(1);
    runFrames(2);
    // Mouse motion is fed afresh in each of three frames, yet "keys" is announced once: the event
    // marks a switch of layout and not each use of a device.
    for (int frame = 0; frame < 3; ++frame) {
        InputFeed::moveMouseBy({5, 0});
        runFrames();
    }
    EXPECT_EQ(heard, (List<std::string>{"screen", "screen", "keys"}));
    EXPECT_EQ(prompts(), "Jump = Space\nMovement = A/D/S/W\nThrottle = Q/E\nViewDelta = mouse\n");
    // Raising the event by hand stands in for a gamepad. The input names remain in the prompts,
    // but the keys after the equals signs must be gone.
    layout->OnGamepadInput();
    EXPECT_EQ(prompts(), "Jump =\nMovement =\nThrottle =\nViewDelta =\n");
}

TEST_F(InputPresentationTest, TheStickShowsOnlyWhileItIsUsedAndFollowsTheFinger) {
    const Ref<Picture> base = find("StickBase")->getComponent<Picture>();
    const Ref<Picture> knob = find("Knob")->getComponent<Picture>();
    EXPECT_EQ(base->color, Color::clear);
    EXPECT_EQ(knob->color, Color::clear);

    InputFeed::touchDown(1, {100, 100});
    InputFeed::touchMove(1, {150, 100});
    runFrames(4);
    EXPECT_EQ(base->color, Color(1, 1, 1, 136 / 255.0f));
    const Widget& baseRect = Widget::of(*base);
    // The base centres itself where the finger came down, (100, 100), and not where it moved to,
    // (150, 100).
    EXPECT_EQ(baseRect.localToScreen(baseRect.rect().center()), Vec2(100, 100));
    EXPECT_EQ(Widget::of(*knob).offset(), Vec2(60, 0)) << "half way out, and the base is 120 wide";

    InputFeed::touchUp(1);
    runFrames(3);
    EXPECT_EQ(knob->color, Color::clear);
}

TEST_F(InputPresentationTest, TheWheelTurnsWithTheSteering) {
    const Ref<SceneObject> canvas = spawnFromText(R"(
Canvas:
children:
  Wheel:
    Widget: {anchorMin: [0.5, 0], anchorMax: [1, 0.5]}
    TouchscreenSteerController:
    TouchscreenSteerAnimator: {Steer: Rim, Controller: .}
    children: {Rim: {Widget: {size: 100}, Picture: {color: red}}}
)");
    auto& steer = *canvas->transform().find("Wheel")->getComponent<TouchscreenSteerController>();
    const Ref<Picture> rim = canvas->transform().find("Wheel/Rim")->getComponent<Picture>();
    runFrames();
    EXPECT_EQ(rim->color, Color::clear);

    InputFeed::touchDown(1, {1000, 200});
    runFrames();
    // This canvas holds no hub, so the test calls Process itself: once for the finger coming down,
    // which sets the starting point, and once after it has moved.
    steer.Process();
    InputFeed::touchMove(1, {950, 200});
    runFrames();
    steer.Process();
    runFrames();
    // The finger went 50 to the left, from 1000 to 950, which gives half of the full range on the
    // negative side.
    EXPECT_FLOAT_EQ(steer.VirtualInput->Axis, -0.5f);
    // Euler angles are read back between 0 and 360, so a turn of -22.5 degrees appears as 337.5.
    EXPECT_NEAR(rim->transform().localEulerAngles().z, 360 - 22.5f, 1e-3f);
    EXPECT_NE(rim->color, Color::clear);
}

TEST_F(InputPresentationTest, AButtonsAnimatorHearsWhetherItsInputIsDown) {
    // The graph has to declare IsPressed, since the test reads that parameter by name. A single
    // state is enough because no transition is looked at.
    ContentFiles::provide("test/button.yaml",
                          "{type: AnimatorGraph, bools: [IsPressed], layers: [{name: Base, states: [{name: Up}]}]}");
    auto& animator = find("Jump")->addComponent<Animator>();
    animator.setGraph(loadAsset<AnimatorGraph>("test/button.yaml"));
    auto& button = find("Jump")->addComponent<InputButtonAnimator>(
        [this](InputButtonAnimator& added) { added.hub = find("Jump")->getComponent<InputHubController>(); });
    InputFeed::press(Key::Space);
    runFrames(3);
    EXPECT_TRUE(animator.getBool("IsPressed"));
    InputFeed::release(Key::Space);
    runFrames(3);
    EXPECT_FALSE(animator.getBool("IsPressed"));
    EXPECT_TRUE(button.enabled());
}

TEST_F(InputPresentationTest, ARectangleFollowsItsSource) {
    // Every number of the leader differs from the others, so a mixed-up corner, axis or field
    // would show in the follower, whose own Widget is left empty.
    const Ref<SceneObject> canvas = spawnFromText(R"(
Canvas:
children:
  Leader: {Widget: {anchorMin: [0.1, 0.2], anchorMax: [0.3, 0.4], size: [10, 20], offset: [5, 6]}, rotation: [0, 0, 30]}
  Follower: {Widget: , ConstraintRectUI: {Source: Leader}}
)");
    runFrames();
    const Widget& follower = Widget::of(*canvas->transform().find("Follower"));
    EXPECT_EQ(follower.anchorMin(), Vec2(0.1f, 0.2f));
    EXPECT_EQ(follower.anchorMax(), Vec2(0.3f, 0.4f));
    EXPECT_EQ(follower.size(), Vec2(10, 20));
    EXPECT_EQ(follower.offset(), Vec2(5, 6));
    EXPECT_EQ(follower.transform().localRotation(), Quat::euler(0, 0, 30));
}

TEST_F(InputPresentationTest, TheCursorGoesFreeForOnePeriodOnItsWayFromLockedToConfined) {
    Input::setCursorLocked(true);
    CursorModeInput::setLockMode(CursorMode::Confined);
    auto& cursor = make<CursorModeInput>();
    // No frame has run since the component was made, so the first step to Free is taken on
    // creation. Confined follows only after a period, which the 0.35 s below outlasts.
    EXPECT_EQ(Input::cursorMode(), CursorMode::Free);
    EXPECT_TRUE(Input::isCursorVisible());
    run(0.35s);
    EXPECT_EQ(Input::cursorMode(), CursorMode::Confined);

    cursor.setEnabled(false);
    CursorModeInput::setLockMode(CursorMode::Locked);
    run(0.35s);
    EXPECT_EQ(Input::cursorMode(), CursorMode::Confined) << "nothing checks while it is disabled";
    cursor.setEnabled(true);
    // Again no time passes: enabling checks at once. From Confined to Locked there is no stop at
    // Free.
    EXPECT_EQ(Input::cursorMode(), CursorMode::Locked);
    EXPECT_FALSE(Input::isCursorVisible());
}

TEST_F(InputPresentationTest, VibrationIsAskedForOnlyWhileTheScreenIsInUse) {
    auto& vibration = make<InputVibrationController>();
    vibration.Hub = find("Jump")->getComponent<InputHubController>();
    // Space stays down for the whole test. The keyboard is therefore the device in use until the
    // touch below takes over, and Vibrate has to do nothing before that.
    InputFeed::press(Key::Space);
    runFrames(3);
    vibration.Vibrate(1, 0);
    EXPECT_FALSE(Device::isVibrating());

    InputFeed::touchDown(1, {1000, 600});
    runFrames(3);
    vibration.Vibrate(0, 0);
    EXPECT_FALSE(Device::isVibrating());
    // Power weighs on both strengths, so at 0 even the full (1, 1) must not start the device.
    vibration.Power = 0;
    vibration.Vibrate(1, 1);
    EXPECT_FALSE(Device::isVibrating());
    vibration.Power = 0.5f;
    // One strength above zero is enough to start it, even with the other at 0.
    vibration.Vibrate(0, 0.2f);
    EXPECT_TRUE(Device::isVibrating());
    run(50ms);
    EXPECT_FALSE(Device::isVibrating()) << "for one frame";
    EXPECT_FALSE(InputVibrationController::AndroidVibration::HasVibrator()) << "nothing shakes without a window";
}

}  // namespace
}  // namespace Fundamentals
