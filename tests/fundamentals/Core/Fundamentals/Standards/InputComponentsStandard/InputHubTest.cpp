/*
 * Feeds keys and touches through InputFeed and checks what the input hubs hand on to the avatar's
 * named inputs. A device component under an input's node turns the raw state into its record, the
 * hub settles on one device, and the walker's input(name) shows the outcome. The fixture spawns a
 * walker with its layout, and each test lets frames run through step() between feeding a device
 * and looking at the result.
 */
#include "engine/Input/InputFeed.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalButtonController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalDirection2DController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Postprocessors/InputPostprocessController.h"
#include "tests/fundamentals/Core/Fundamentals/Standards/StandardsTest.h"

namespace Fundamentals {
namespace {

using namespace engine;

class InputHubTest : public StandardsTest {
protected:
    void SetUp() override {
        walker = spawnWalker();
        runFrames();
        jumpHub = hubOf("Jump");
    }

    InputHubController& hubOf(std::string_view input) const {
        return *walker->transform().findDescendant(input)->getComponent<InputHubController>();
    }
    template <class T>
    T& device(std::string_view input, std::string_view name) const {
        // Device names such as Keyboard recur under several inputs, so the input's node is found
        // first and the device is sought only below it.
        return *walker->transform().findDescendant(input)->transform().find(name)->getComponent<T>();
    }

    /// Long enough for a physics step or two.
    static void step() { runFrames(3); }

    Ref<AvatarOverallInput> walker;
    Ref<InputHubController> jumpHub;
};

TEST_F(InputHubTest, KeysFeedTheAvatarThroughTheLayout) {
    InputFeed::press(Key::W);
    InputFeed::press(Key::Space);
    step();
    EXPECT_EQ(walker->input("Movement").Direction, Vec2(0, 1));
    EXPECT_TRUE(walker->input("Jump").isPressed());
    EXPECT_EQ(jumpHub->inputMode(), InputHubController::Mode::Keyboard);

    InputFeed::release(Key::Space);
    step();
    EXPECT_FALSE(walker->input("Jump").isPressed());
}

TEST_F(InputHubTest, TheScreenWinsOverAHeldKeyAndTheLastDeviceStaysPicked) {
    int changes = 0;
    const Connection counting = jumpHub->OnInputModeChanged.connect([&] { ++changes; });
    InputFeed::press(Key::Space);
    step();
    // Going from None to Keyboard already counts as one change, which is why the switch to the
    // screen below makes it two.
    ASSERT_EQ(changes, 1);

    InputFeed::touchDown(1, {1000, 600});
    step();
    EXPECT_EQ(jumpHub->inputMode(), InputHubController::Mode::Touchscreen);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(walker->input("Jump").isPressed());

    // With finger and key both up, nothing calls for another switch: the mode stays on Touchscreen
    // and the count stays at 2.
    InputFeed::touchUp(1);
    InputFeed::release(Key::Space);
    step();
    EXPECT_EQ(jumpHub->inputMode(), InputHubController::Mode::Touchscreen);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(walker->input("Jump").isPressed());
    // The hub refers to the device's own record here, not to a copy with equal contents.
    EXPECT_EQ(jumpHub->Input, device<InputComponentController>("Jump", "Touchscreen").VirtualInput);
}

TEST_F(InputHubTest, UntilADeviceIsUsedTheAvatarGetsTheHubsIdleRecord) {
    step();
    EXPECT_EQ(jumpHub->inputMode(), InputHubController::Mode::None);
    EXPECT_FALSE(walker->input("Jump").isPressed());
    EXPECT_EQ(walker->input("Movement").Direction, Vec2());
}

TEST_F(InputHubTest, DirectionsAndAxesAreKeptWithinOneUnlessToldOtherwise) {
    auto& keys = device<MechanicalDirection2DController>("Movement", "Keyboard");
    // W and D together now give (0.9, 0.9), about 1.27 long; scaled back to length 1, that is
    // 0.7071 on each axis.
    keys.HorizontalSensitivity = keys.VerticalSensitivity = 0.9f;
    InputFeed::press(Key::W);
    InputFeed::press(Key::D);
    step();
    EXPECT_NEAR(walker->input("Movement").Direction.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(walker->input("Movement").Direction.y, 0.7071f, 1e-4f);

    // Both keys are still held, so the raw (0.9, 0.9) shows up as soon as the scaling is off.
    walker->transform().findDescendant("Movement")->getComponent<InputPostprocessController>()->NormalizeMagnitude =
        false;
    step();
    EXPECT_EQ(walker->input("Movement").Direction, Vec2(0.9f, 0.9f));

    InputFeed::press(Key::E);
    step();
    EXPECT_FLOAT_EQ(walker->input("Throttle").Axis, 1);
}

}  // namespace
}  // namespace Fundamentals
