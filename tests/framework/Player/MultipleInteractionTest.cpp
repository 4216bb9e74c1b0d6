/*
 * Drives a console's interactions through a character's devices system and checks which of them
 * fire, then checks how a newly spawned object enters the player registry. The first three tests
 * share one stage: the character walks into the console's trigger, which puts each of them on the
 * other's list. Inputs pressed by name then travel from the character to the console, whose events
 * write notes to a Recorder. The order of those notes is part of what is checked, and walking in
 * comes before the presses because the console must be on the character's device list.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/Player/AddPlayerSpawned.h"
#include "framework/Player/multipleInteractionSystem.h"
#include "framework/Player/usingDevicesSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/TestDevice.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
using testing::TestDevice;

/// A console with two lights interactions, the first switched off, and a doors interaction; the character's left
/// input asks for lights or doors, its right input for doors alone.
class MultipleInteractionTest : public EngineTest {
protected:
    // Members are initialised in the order of their declaration, so the stage has to stay first:
    // the lookups below bind references to components that it spawns. The character starts at z
    // -50, far outside the trigger, which reaches 2 m from the origin along each axis.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Hero:
    tag: Player
    position: [0, 0, -50]
    SphereCollider: {radius: 0.5}
    Rigidbody: {kinematic: true}
    usingDevicesSystem:
      canUseDevices: true
      tagsForDevices: [Device]
      multipleInteractionInfoList:
        - {inputName: Left, multipleInteractionNameList: [Lights, Doors]}
        - {inputName: Right, multipleInteractionNameList: [Doors]}
  Console:
    tag: Device
    BoxCollider: {trigger: true, size: [4, 4, 4]}
    deviceStringAction: {currentDeviceAction: Operate, showIcon: true, useMultipleInteraction: true,
                         multipleInteractionNameList: [Lights, Doors]}
    TestDevice:
    multipleInteractionSystem:
      mainInteractionObject: Console
      mainCollider: Console
      interactionInfoList:
        - {Name: Lights, interactionEnabled: false, eventOnInteraction: {Log.note: old lights}}
        - {Name: Lights, eventOnInteraction: {Log.note: lights}, eventToSendCharacter: Log.noteObject}
        - {Name: Doors, eventOnInteraction: {Log.note: doors}}
)");
    Recorder& log = *findComponent<Recorder>();
    usingDevicesSystem& devices = *findComponent<usingDevicesSystem>();
    multipleInteractionSystem& console = *findComponent<multipleInteractionSystem>();
    Ref<SceneObject> consoleObject = findObject("Console");
    Ref<SceneObject> hero = findObject("Hero");

    // Moves the character straight to the middle of the trigger, then leaves three frames for the
    // contact to be reported and both lists to fill.
    void walkIn() {
        hero->transform().setPosition(Vec3::zero);
        runFrames(3);
    }
};

TEST_F(MultipleInteractionTest, AnInputFiresTheFirstEnabledInteractionThatItNames) {
    walkIn();
    EXPECT_EQ(console.playerList, (List<Ref<SceneObject>>{hero}));

    // Left names Lights before Doors. The first Lights entry is switched off, so the second fires,
    // and the event that sends the character is heard before the plain one.
    devices.inputActivateDeviceByName("Left");
    EXPECT_EQ(log.heard, (List<std::string>{"Hero", "lights"}));
    devices.inputActivateDeviceByName("Right");
    EXPECT_EQ(log.heard.back(), "doors");
    // An input name that the character's list lacks adds no note but still counts as a use: three
    // presses, three uses.
    devices.inputActivateDeviceByName("Nobody");
    EXPECT_EQ(log.heard.count(), 3);
    // Each press is an ordinary use as well.
    EXPECT_EQ(consoleObject->getComponent<TestDevice>()->uses(), 3);

    // A paused console fires no interaction but can still be used as a device, so the uses rise to
    // 4 while the notes stay at 3.
    console.setInteractionPauseActiveState(true);
    devices.inputActivateDeviceByName("Left");
    EXPECT_EQ(log.heard.count(), 3);
    EXPECT_EQ(consoleObject->getComponent<TestDevice>()->uses(), 4);
}

TEST_F(MultipleInteractionTest, SwitchingOffDropsTheConsoleFromTheCharactersInside) {
    walkIn();
    // While interactionEnabled is off the call leaves the console as it was; the same call takes
    // effect once the flag is on again.
    console.interactionEnabled = false;
    console.enableOrDisableInteraction(false);
    EXPECT_FALSE(console.interactionPauseActive);
    EXPECT_TRUE(devices.existInDeviceList(consoleObject));

    console.interactionEnabled = true;
    console.enableOrDisableInteraction(false);
    EXPECT_TRUE(console.interactionPauseActive);
    EXPECT_FALSE(devices.existInDeviceList(consoleObject));
    EXPECT_FALSE(consoleObject->getComponent<Collider>()->enabled());
}

TEST_F(MultipleInteractionTest, AnInteractionMayEndTheConsoleAsADevice) {
    // Index 2 is Doors, the one interaction that the right input asks for.
    console.interactionInfoList[2].disableDeviceTrigger = true;
    walkIn();
    devices.inputActivateDeviceByName("Right");
    EXPECT_EQ(consoleObject->tag(), "Untagged");
    EXPECT_FALSE(consoleObject->getComponent<Collider>()->enabled());
    EXPECT_FALSE(devices.existInDeviceList(consoleObject));
}

TEST_F(MultipleInteractionTest, AddPlayerSpawnedRegistersItsOwnObject) {
    spawnFromText(R"(
objects:
  Registry: {playerCharactersManager: }
  Newcomer: {AddPlayerSpawned: }
)");
    // The newcomer is registered within this frame; its new name carries the player count that the
    // registry holds afterwards.
    runFrames(1);
    playerCharactersManager& registry = *findComponent<playerCharactersManager>();
    const Ref<SceneObject> newcomer = findComponent<Player::AddPlayerSpawned>()->object();
    EXPECT_EQ(newcomer->name(), fmt::format("Player {}", registry.currentNumberOfPlayers));
    EXPECT_EQ(newcomer->transform().parent(), Ref(registry.transform()));
    EXPECT_EQ(findComponent<Player::AddPlayerSpawned>()->_playerCharactersManager, Ref(registry));
}

}  // namespace
}  // namespace Velmora
