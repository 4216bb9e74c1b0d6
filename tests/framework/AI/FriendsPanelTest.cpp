/*
 * Runs the friends panel inside the framework's own player, from the key press to the state of the
 * ally that receives the order. The O key opens the panel, a button click sends an order through
 * the ally's remote events to its AINavMesh, and the click closes the panel again. The tests then
 * read the ally's state and target along with the row's text. Opening also depends on two flags
 * outside the list, one on the player controller and one on the pause manager, which the second
 * test sets by hand.
 */
#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/friendListManager.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

// The framework's player with its pause manager and the friends panel, which O opens; an ally of the player's rig
// whose navigation takes the four orders that the panel sends; a raider to attack and a shed to hide in.
constexpr const char* scene = R"(
objects:
  Input:
    from: framework/input/input-bindings.yaml
    inputManager:
      pauseManager: /Player/Pause Menu
      multiAxesList+: [{axesName: Friends, axes: [{Name: Friend List, key: O}]}]
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}, NavigationSurface: }
  Player:
    from: framework/characters/player.yaml
    children:
      Pause Menu: {from: framework/menus/pauseMenu.yaml, with: {character: /Player/Character, cameraRig: /Player/Camera Rig}}
    edit:
      Character:
        friendListManager: {friendManagerEnabled: true, pauseManager: ../Pause Menu}
        playerInputManager:
          multiAxesList+:
            - axesName: Friends
              axesCount: 1
              multiAxesStringIndex: 5
              axes:
                - {Name: Friend List, axesStringIndex: 0, buttonPressType: getKeyDown,
                   buttonEvent: {.:friendListManager.inputOpenOrCloseFriendListMenu: }}
  Ally:
    from: framework/characters/player.yaml
    with: {ai: true}
    remove: [Character/AI]
    edit:
      Camera Rig: {playerCamera: {usedByAI: true}}
      Character:
        position: [3, 0, 0]
        playerController: {usedByAI: true}
        playerInputManager: {inputEnabled: false}
        health: {settings: {allyName: Mags}}
        # Only an ally that fights is sent to attack.
        findObjectivesSystem: {enabled: false, attackType: weapons}
        AINavMesh: {agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig, rayCastPosition: Eyes}
        remoteEventSystem:
          eventInfoList+:
            - {Name: Follow, useRegularEvent: false, useTransformOnEvent: true, eventToActiveTransform: .:AINavMesh.follow}
            - {Name: Wait, useRegularEvent: false, useTransformOnEvent: true, eventToActiveTransform: .:AINavMesh.wait}
            - {Name: Attack, useRegularEvent: false, useTransformOnEvent: true, eventToActiveTransform: .:AINavMesh.attack}
            - {Name: Hide, useRegularEvent: false, useTransformOnEvent: true, eventToActiveTransform: .:AINavMesh.hide}
        children: {Agent: {NavigationAgent: {speed: 1}}, Eyes: {position: [0, 1.6, 0]}}
  Raider: {tag: enemy, position: [0, 0, 12], health: {healthAmount: 50}}
  Hiding:
    AIHidePositionsManager: {hidePositionList: [Shed]}
    children: {Shed: {position: [-10, 0, 4]}}
)";

// The list begins empty, so rowButton and rowText, which read row 0, can be used only after a
// friend has been added.
class FriendsPanelTest : public EngineTest {
protected:
    // Runs after the members below are initialized, giving the spawned player, ally and menus half
    // a second of game time before a test touches them.
    FriendsPanelTest() { run(0.5s); }

    // The comma operator makes the project load first and yields the spawned object, because the
    // scene pulls in framework files through its from: entries. This member has to stay ahead of
    // the others, which look up objects that it creates.
    Ref<SceneObject> stage = (loadProject(), spawnFromText(scene));
    Ref<SceneObject> player = findObject("Player/Character");
    friendListManager& friends = *player->getComponent<friendListManager>();
    AINavMesh& ally = *findObject("Ally/Character")->getComponent<AINavMesh>();

    // Inactive objects have to be included, since the panel is inactive whenever it is closed and
    // the tests check exactly that.
    static Ref<SceneObject> panel() { return findObject("Player/Friends/Panel", Inactive::Include); }
    Button& rowButton(std::string_view order) const {
        return *friends.friendsList[0]
                    .friendListElement->transform()
                    .find("Orders/" + std::string(order))
                    ->object()
                    .getComponent<Button>();
    }
    std::string rowText(std::string_view part) const {
        return friends.friendsList[0]
            .friendListElement->transform()
            .find(std::string(part))
            ->object()
            .getComponent<Label>()
            ->text;
    }
    // The binding uses getKeyDown, so holding the key over two frames still counts as one press.
    // The frame after the release lets the key be seen as up, so that the next call registers as a
    // new press.
    static void pressO() {
        InputFeed::press(Key::O);
        runFrames(2);
        InputFeed::release(Key::O);
        runFrames(1);
    }
};

TEST_F(FriendsPanelTest, TheBoundKeyOpensThePanelWhereEachOrderReachesTheFriend) {
    EXPECT_FALSE(panel()->active()) << "hidden until opened";
    // The ally joins through the player's remote event and not by a call to addFriend, so the
    // event's wiring in the player's own setup is covered too.
    player->getComponent<remoteEventSystem>()->callRemoteEventWithGameObject("Add AI To Friend List Manager",
                                                                             findObject("Ally/Character"));
    ASSERT_EQ(friends.friendsList.count(), 1);
    EXPECT_EQ(rowText("Name"), "1.- Mags");
    EXPECT_EQ(rowText("State"), "State: Following");

    pressO();
    ASSERT_TRUE(panel()->active());
    EXPECT_TRUE(friends.menuOpened);

    // The remote event named Wait in the ally's scene entry leads to AINavMesh.wait, and the other
    // three orders are wired the same way. Sending an order closes the panel, which is why pressO
    // comes before each further click.
    rowButton("Wait").click();
    EXPECT_TRUE(ally.isCharacterWaiting());
    EXPECT_FALSE(panel()->active()) << "an order closes the panel";
    EXPECT_EQ(rowText("State"), "State: Wait");

    pressO();
    rowButton("Attack").click();
    EXPECT_TRUE(ally.isCharacterAttacking());
    // The Raider is the one object this scene text tags as enemy, and the ally's weapons attack
    // type lets it be given a target.
    EXPECT_EQ(ally.getCurrentTarget(), Ref(findObject("Raider")->transform()));

    pressO();
    rowButton("Hide").click();
    EXPECT_TRUE(ally.isCharacterHiding());
    EXPECT_EQ(ally.getCurrentTarget(), Ref(findObject("Hiding/Shed")->transform()));

    pressO();
    // This button belongs to the panel and not to a row, and gives the order to the whole list.
    // The panel must be open first, because this lookup does not ask for inactive objects.
    // Afterwards the row reads Follow, the order's name, where a newly added friend reads
    // Following.
    findObject("Player/Friends/Panel/All/Follow")->getComponent<Button>()->click();
    EXPECT_TRUE(ally.isCharacterFollowing());
    EXPECT_EQ(ally.getCurrentTarget(), Ref(player->transform()));
    EXPECT_EQ(rowText("State"), "State: Follow");
}

TEST_F(FriendsPanelTest, ThePanelStaysShutWhileADeviceIsInUseOrAnotherMenuIsOpen) {
    playerController& controller = *player->getComponent<playerController>();
    // This is the same pause manager that the friend list consults, so a flag set through this
    // reference is seen by the next attempt to open the panel.
    menuPause& pause = *friends.pauseManager;

    controller.usingDevice = true;
    friends.openOrCLoseFriendMenuFromTouch();
    EXPECT_FALSE(friends.menuOpened);
    // Each flag is cleared before the next case, so that a refusal can be put down to a single
    // cause.
    controller.usingDevice = false;

    pause.playerMenuActive = true;
    friends.openOrCLoseFriendMenuFromTouch();
    EXPECT_FALSE(friends.menuOpened) << "another menu is open";
    pause.playerMenuActive = false;

    friends.openOrCLoseFriendMenuFromTouch();
    ASSERT_TRUE(friends.menuOpened);
    EXPECT_TRUE(panel()->active());
    // The flag that blocked the panel a moment ago is now raised by the panel itself, marking a
    // menu as open. Closing has to lower it again, or the next attempt to open would be refused as
    // in the case above.
    EXPECT_TRUE(pause.playerMenuActive);
    friends.closeFriendMenu();
    EXPECT_FALSE(friends.menuOpened);
    EXPECT_FALSE(panel()->active());
    EXPECT_FALSE(pause.playerMenuActive);
}

}  // namespace
}  // namespace Velmora
