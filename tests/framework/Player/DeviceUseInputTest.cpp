/*
 * Follows a use key from the simulated key press through the player's input and device use to the
 * lever's recording component. One fixture wires a minimal player by hand and uses a plain key
 * press; the other spawns the framework's own player and bindings and needs the key to be held.
 * Both let frames run before checking, because detection, prompt and activation happen while the
 * scene runs.
 */
#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Player/usingDevicesSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/TestDevice.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::TestDevice;
using namespace std::chrono_literals;

/// A player whose "Activate Device" action on E is bound to its device use, next to a lever.
class DeviceUseInputTest : public EngineTest {
protected:
    // Built as a member, so the scene stands before a test body starts. The lever's trigger is 4
    // deep around z = 1, so it reaches from z = -1 to 3 and the hero at the origin is inside from
    // the first frame.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Input:
    inputManager:
      multiAxesList:
        - axesName: Player
          axes: [{Name: Activate Device, key: E}]
  View: {position: [0, 2, -8], Camera: }
  Hero:
    SphereCollider: {radius: 0.5}
    Rigidbody: {kinematic: true}
    playerController: {playerID: 1}
    playerInputManager:
      playerControllerManager: Hero
      multiAxesList:
        - axesName: Player
          axesCount: 1
          axes:
            - {Name: Activate Device, buttonPressType: getKeyDown, axesStringIndex: 0,
               buttonEvent: Hero:usingDevicesSystem.inputActivateDevice}
    usingDevicesSystem:
      canUseDevices: true
      tagsForDevices: [Device]
      playerControllerManager: Hero
      playerInput: Hero
      mainCamera: View
      iconButton: Prompt
      keyText: Prompt/Key
      objectNameText: Prompt/Name
      actionText: Prompt/Action
  Prompt:
    children: {Key: {Label: }, Name: {Label: }, Action: {Label: }}
  Lever:
    tag: Device
    position: [0, 0, 1]
    BoxCollider: {trigger: true, size: [4, 4, 4]}
    deviceStringAction: {currentDeviceAction: Pull, deviceName: Lever, showIcon: true}
    TestDevice:
)");
};

TEST_F(DeviceUseInputTest, TheUseKeyIsShownInThePromptAndUsesTheDevice) {
    runFrames(3);
    EXPECT_EQ(findObject("Prompt/Key")->getComponent<Label>()->text, "[E]");
    EXPECT_EQ(findObject("Prompt/Name")->getComponent<Label>()->text, "Lever");
    EXPECT_EQ(findObject("Prompt/Action")->getComponent<Label>()->text, "Pull");

    // The action is bound to getKeyDown, so the two frames with the key down must give a single
    // use.
    InputFeed::press(Key::E);
    runFrames(2);
    InputFeed::release(Key::E);
    runFrames(1);
    // Comparing the whole list fixes the order as well as the count: the device learns its user
    // before it is activated.
    EXPECT_EQ(findComponent<TestDevice>()->heard, (List<std::string>{"user Hero", "activate"}));
}

/// The framework's player, with the framework's binding table, before a lever that asks for the use button to be
/// held for a second and is outlined while it is the device to use.
class AuthoredDeviceUseTest : public EngineTest {
protected:
    AuthoredDeviceUseTest() {
        loadProject();  // The layers that the templates name.
        spawnFromText(R"(
objects:
  Input: framework/input/input-bindings.yaml
  Player: framework/characters/player.yaml
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
  Lever:
    tag: Device
    position: [0, 0, 1.5]
    BoxCollider: {trigger: true, size: [3, 3, 3]}
    deviceStringAction: {currentDeviceAction: Pull, deviceName: Lever, showIcon: true, useHoldInteractionButton: true,
                         holdInteractionButtonDuration: 1}
    outlineObjectSystem: {meshParent: Lever/Handle}
    TestDevice:
    children: {Handle: {position: [0, 0.8, 0]}}
)");
        // Added under the outline system's meshParent before the first frames run.
        handle = findObject("Lever/Handle")->addComponent<MeshRenderer>();
        run(1s);
    }

    // Inactive objects are included because the tests also look at parts of the prompt while they
    // are hidden.
    static Ref<SceneObject> hud(const char* path) { return findObject(path, Inactive::Include); }
    static std::string text(const char* path) { return hud(path)->getComponent<Label>()->text; }
    // The fill is the elapsed share of the hold time, so 0.5 s of the lever's 1 s reads 0.5.
    static float held() { return hud("Device Prompt/Prompt/Hold")->getComponent<Picture>()->fill; }

    Ref<MeshRenderer> handle;
};

TEST_F(AuthoredDeviceUseTest, TheLeverIsOutlinedPromptedAndPulledByHoldingTheUseKey) {
    ASSERT_TRUE(hud("Device Prompt/Prompt")->active());
    EXPECT_EQ(text("Device Prompt/Prompt/Key"), "[E]");
    EXPECT_EQ(text("Device Prompt/Prompt/Action"), "Pull");
    EXPECT_EQ(text("Device Prompt/Prompt/Name"), "Lever");
    EXPECT_EQ(handle->material()->shading, Shading::Outline);
    EXPECT_TRUE(hud("Action Buttons/Use Button")->active()) << "the touch button follows the prompt";
    TestDevice& lever = *findComponent<TestDevice>();

    // Let go halfway: nothing is pulled and the bar empties.
    InputFeed::press(Key::E);
    run(0.5s);
    EXPECT_NEAR(held(), 0.5f, 0.05f);
    EXPECT_TRUE(hud("Device Prompt/Prompt/Timer")->active());
    InputFeed::release(Key::E);
    runFrames(2);
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(hud("Device Prompt/Prompt/Timer")->active());
    EXPECT_EQ(lever.uses(), 0);

    InputFeed::press(Key::E);
    run(1.2s);
    // 1.2 s exceeds the 1 s hold, and the key is still down here: the pull comes from reaching the
    // time, not from letting go.
    EXPECT_EQ(lever.heard, (List<std::string>{"user Character", "activate"}));
    InputFeed::release(Key::E);
    runFrames(2);
    EXPECT_EQ(lever.uses(), 1);
    EXPECT_EQ(held(), 0);

    // Out of its trigger the lever loses its prompt and its outline.
    findObject("Character")->transform().setPosition({0, 0, -8});
    run(0.5s);
    EXPECT_FALSE(hud("Device Prompt/Prompt")->active());
    EXPECT_FALSE(hud("Action Buttons/Use Button")->active());
    // The handle may end up without a material; that counts as Lit, so it passes as not outlined.
    EXPECT_NE(handle->material() ? handle->material()->shading : Shading::Lit, Shading::Outline);
}

TEST_F(AuthoredDeviceUseTest, ALeverThatShowsNoIconHasNoPromptButIsStillPulled) {
    // The lever was already found during the fixture's first second. Leaving, clearing showIcon
    // and coming back makes the character meet it anew with the icon off.
    findObject("Character")->transform().setPosition({0, 0, -8});
    findComponent<deviceStringAction>()->showIcon = false;
    run(0.5s);
    findObject("Character")->transform().setPosition(Vec3::zero);
    run(0.5s);
    EXPECT_FALSE(hud("Device Prompt/Prompt")->active());
    InputFeed::press(Key::E);
    run(1.2s);
    InputFeed::release(Key::E);
    runFrames(1);
    EXPECT_EQ(findComponent<TestDevice>()->uses(), 1);
}

}  // namespace
}  // namespace Velmora
