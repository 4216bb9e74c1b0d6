/*
 * Checks a trigger that applies a bundle of settings to a player and then announces it. The scene
 * is spawned from text, with a hero, the gate and a recorder that writes down what the events
 * call. The player comes from the characters manager or is handed over directly. When there is no
 * usable player, or the bundle is switched off, the gate must neither change nor announce
 * anything, and it stays active for another try.
 */
#include "engine/Content/Content.h"
#include "framework/Camera/playerCamera.h"
#include "framework/EventSystem/changePlayerStateOnTriggerSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

class ChangePlayerStateTest : public EngineTest {
protected:
    // The hero starts out different from what the gate asks for: status 7 and weapons input off.
    // Cheer is listed twice to show that repeated names are fired again and not merged.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Hero:
    playerController: {playerStatusID: 7}
    playerCamera:
    playerWeaponsManager: {fireWeaponsInputActive: false}
    remoteEventSystem: {eventInfoList: [{Name: Cheer, eventToActive: {Log.note: cheered}}]}
    playerComponentsManager: {mainPlayerController: ., mainPlayerCamera: ., mainPlayerWeaponsManager: .,
                              mainRemoteEventSystem: .}
  Gate:
    changePlayerStateOnTriggerSystem:
      setJumpEnabledState: true
      jumpEnabledState: true
      setActionToChangeBetweenViewsState: true
      actionToChangeBetweenViewsState: true
      setNewDefaultThirdPersonCameraState: true
      newDefaultThirdPersonCameraStateName: Aim
      setCanFireWeaponsState: true
      canFireWeaponsState: true
      setPlayerStatusID: true
      setOriginalPlayerStatusID: true
      changeRootMotionActive: true
      useRootMotionActive: false
      useRemoteEventOnObjectsFound: true
      removeEventNameList: [Cheer, Cheer]
      sendPlayerOnEvent: true
      playerSendEvent: Log.noteObject
      useEventOnTrigger: true
      eventOnTrigger: {Log.note: triggered}
      disableTriggerAfterEnter: true
)");
    Recorder& log = *findComponent<Recorder>();
    changePlayerStateOnTriggerSystem& gate = *findComponent<changePlayerStateOnTriggerSystem>();
};

TEST_F(ChangePlayerStateTest, AppliesEverySettingThatIsSwitchedOnToTheMainPlayer) {
    // No characters manager exists yet, so this call finds nobody and warns. It must leave the
    // gate active, or the second call could not be tested.
    gate.changePlayerState();
    EXPECT_EQ(timesLogged("WARNING: no player controller has been assigned to the change player state on trigger"), 1);

    const Ref<SceneObject> hero = findObject("Hero");
    make<playerCharactersManager>().playerList.add({.Name = "Player 1", .playerControllerGameObject = hero});
    gate.changePlayerState();
    const playerController& controller = *hero->getComponent<playerController>();
    EXPECT_TRUE(controller.enabledRegularJump);
    // The gate's text has no setting for the double jump, so enabling the jump must not bring it
    // along.
    EXPECT_FALSE(controller.enabledDoubleJump);
    EXPECT_EQ(controller.playerStatusID, 0);
    EXPECT_FALSE(controller.useRootMotionActive);
    EXPECT_TRUE(hero->getComponent<playerCamera>()->changeCameraViewEnabled);
    EXPECT_EQ(hero->getComponent<playerCamera>()->defaultThirdPersonStateName, "Aim");
    EXPECT_TRUE(hero->getComponent<playerWeaponsManager>()->fireWeaponsInputActive);
    // The order is part of the check: remote events first, then the player passed on, then the
    // trigger's own event. The failed first call left no entry.
    EXPECT_EQ(log.heard, (List<std::string>{"cheered", "cheered", "Hero", "triggered"}));
    EXPECT_FALSE(gate.object().active());
}

TEST_F(ChangePlayerStateTest, ASwitchedOffBundleOrACharacterWithoutAControllerChangesNothing) {
    gate.setCurrentPlayer(findObject("Hero"));
    gate.changePlayerStatesEnabled = false;
    gate.changePlayerState();
    gate.changePlayerStatesEnabled = true;
    // The recorder's object has no playerController, so it stands for a character that cannot take
    // the settings.
    gate.setCurrentPlayer(log.object());
    gate.changePlayerState();
    EXPECT_TRUE(log.heard.empty());
    // The gate is told to switch itself off after use. That it is still on shows that neither call
    // counted as a use.
    EXPECT_TRUE(gate.object().active());
}

}  // namespace
}  // namespace Velmora
