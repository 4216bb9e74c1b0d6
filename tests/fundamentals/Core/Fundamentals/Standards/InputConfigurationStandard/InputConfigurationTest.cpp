/*
 * Checks how the devices of a spawned avatar take over settings from the templates kept under a
 * ManagerInputController. A template is found by the path player, input, device, as in
 * Player0/Jump/Keyboard, and has to be of the same class as the device. When it fits, the device
 * takes its settings and shares its record; otherwise the device keeps its own and a message is
 * logged, except for touchscreens. The manager has to be in the scene before the avatar is
 * spawned.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalButtonController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalDirection2DController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputConfigurationStandard/ManagerInputController.h"
#include "tests/fundamentals/Core/Fundamentals/Standards/StandardsTest.h"

namespace Fundamentals {
namespace {

using namespace engine;

class InputConfigurationTest : public StandardsTest {
protected:
    // Built with the fixture, so it exists before a test body spawns a player. Movement's template
    // is a button on purpose, while the walker's own device there is a
    // MechanicalDirection2DController.
    Ref<SceneObject> manager = spawnFromText(R"(
name: Input
ManagerInputController:
children:
  Player0:
    children:
      Jump: {children: {Keyboard: {MechanicalButtonController: {Name: J, DeviceIndex: 3}}}}
      Movement: {children: {Keyboard: {MechanicalButtonController: {Name: K}}}}
)");

    static Ref<AvatarOverallInput> spawnPlayer(int index) {
        // Doubled braces are fmt's way to write one, so index 1 ends in {PlayerCameraController:
        // {PlayerIndex: 1}}.
        return spawnFromText(fmt::format("{{from: test/walker.yaml, edit: {{Rig: {{PlayerCameraController: "
                                         "{{PlayerIndex: {}}}}}}}}}",
                                         index))
            ->getComponent<AvatarOverallInput>();
    }
};

TEST_F(InputConfigurationTest, ALayoutTakesThePlayersSettingsAndSharesTheTemplatesRecord) {
    const Ref<AvatarOverallInput> walker = spawnPlayer(0);
    runFrames(3);

    auto& keyboard = *walker->transform()
                          .findDescendant("Jump")
                          ->transform()
                          .find("Keyboard")
                          ->getComponent<MechanicalButtonController>();
    const auto& model = *manager->transform().find("Player0/Jump/Keyboard")->getComponent<MechanicalButtonController>();
    EXPECT_EQ(keyboard.Name, "J");
    EXPECT_EQ(keyboard.DeviceIndex, 3);
    // The same record, not an equal one: the press of J below therefore shows on the walker and on
    // the template alike.
    EXPECT_EQ(keyboard.VirtualInput, model.VirtualInput);

    InputFeed::press(Key::J);
    runFrames(3);
    EXPECT_TRUE(walker->input("Jump").isPressed());
    EXPECT_TRUE(model.VirtualInput->isPressed());
}

TEST_F(InputConfigurationTest, ATemplateOfAnotherClassIsNotApplied) {
    const Ref<AvatarOverallInput> walker = spawnPlayer(0);
    runFrames();
    // A template of the wrong class is reported with the same message as one that does not exist.
    EXPECT_EQ(timesLogged("Input config not found! playerIndex = 0 input name = Movement device name = Keyboard"), 1);

    // The stick of keys keeps its own keys and record: the button template's K moves nothing, W does.
    const auto& keys = *walker->transform()
                            .findDescendant("Movement")
                            ->transform()
                            .find("Keyboard")
                            ->getComponent<MechanicalDirection2DController>();
    const auto& model =
        *manager->transform().find("Player0/Movement/Keyboard")->getComponent<InputComponentController>();
    EXPECT_EQ(keys.VerticalPositiveName, "W");
    EXPECT_NE(keys.VirtualInput, model.VirtualInput);
    InputFeed::press(Key::K);
    runFrames(3);
    EXPECT_EQ(walker->input("Movement").Direction, Vec2());
    // K is let go first, so that the direction below can come from W alone.
    InputFeed::release(Key::K);
    InputFeed::press(Key::W);
    runFrames(3);
    EXPECT_EQ(walker->input("Movement").Direction, Vec2(0, 1));
}

TEST_F(InputConfigurationTest, AMissingTemplateIsReportedExceptForTouchscreens) {
    // The manager has no Player1 node, so no device of this avatar finds a template. The returned
    // Ref is not needed, as only the log is read.
    spawnPlayer(1);
    runFrames();
    EXPECT_EQ(timesLogged("Input config not found! playerIndex = 1 input name = Jump device name = Keyboard"), 1);
    EXPECT_EQ(timesLogged("Input config not found! playerIndex = 1 input name = ViewDelta device name = Mouse"), 1);
    EXPECT_EQ(timesLogged("device name = Touchscreen"), 0);
}

TEST_F(InputConfigurationTest, WithoutAManagerEveryDeviceKeepsItsOwnSettings) {
    // This has to come before the spawn, or the player would take J from the template instead of
    // keeping Space.
    destroyNow(manager);
    const Ref<AvatarOverallInput> walker = spawnPlayer(0);
    runFrames();
    EXPECT_EQ(timesLogged("Input config not found! playerIndex = 0 input name = Jump device name = Keyboard"), 1);

    InputFeed::press(Key::Space);
    runFrames(3);
    EXPECT_TRUE(walker->input("Jump").isPressed());
}

TEST_F(InputConfigurationTest, TheLastManagerCreatedIsTheInstance) {
    // The fixture's own manager is still alive, so two exist at this point and the newer one must
    // win.
    const Ref<SceneObject> later = spawnFromText("ManagerInputController:");
    EXPECT_EQ(ManagerInputController::Instance(), later->getComponent<ManagerInputController>());
}

}  // namespace
}  // namespace Fundamentals
