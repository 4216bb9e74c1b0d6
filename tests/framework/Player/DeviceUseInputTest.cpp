#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Ui/Label.h"
#include "framework/Player/usingDevicesSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/TestDevice.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::TestDevice;

/// A player whose "Activate Device" action on E is bound to its device use, next to a lever.
class DeviceUseInputTest : public EngineTest {
protected:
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
  Prompt:
    children: {Key: {Label: }, Name: {Label: }}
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

    InputFeed::press(Key::E);
    runFrames(2);
    InputFeed::release(Key::E);
    runFrames(1);
    EXPECT_EQ(findComponent<TestDevice>()->heard, (List<std::string>{"user Hero", "activate"}));
}

}  // namespace
}  // namespace Velmora
