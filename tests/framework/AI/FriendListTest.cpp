/*
 * Exercises a friend list from the order to its effect: an order given by button or by name is
 * turned into a target, passed to the friend's remote events and recorded as text that the tests
 * compare. The scene text and the guards generated after it are spawned as one document, so a path
 * such as /Ann resolves between the two. The fixture finds the list manager and the recorder in
 * that scene, and a test either drives the manager or calls a single order behavior directly. The
 * recorder keeps its lines in order, so a comparison checks the sequence of events as well as
 * their content.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "framework/AI/AIHidePositionsManager.h"
#include "framework/AI/characterToReceiveOrders.h"
#include "framework/AI/customOrderBehaviorToAttack.h"
#include "framework/AI/customOrderBehaviorToHide.h"
#include "framework/AI/customOrderBehaviorToSwitchCharacter.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AI/friendListManager.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/health.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/AI/aiMessageListener.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A player with a friend list of four orders, each of which sends the friend a target through its remote event of
// the same name; a row template with the four buttons; three guards who take orders (the third ignores "Hide"); two
// raiders, one dead; and two hiding places.
constexpr const char* scene = R"(
objects:
  Log: {Recorder: }
  Player:
    position: [0, 0, 0]
    lockedCamera:
    playerController: {enabled: false, playerCameraManager: .:lockedCamera}
    friendListManager:
      friendManagerEnabled: true
      friendListElement: Menu/Row
      orderInfoList:
        - {Name: Follow, orderName: Follow, checkCharacterToReceiveOrdersComponent: true, useCustomOrderBehavior: true,
           getCustomTargetFromBehavior: true, sendPlayerOnOrder: true, mainCustomOrderBehavior: Orders:customOrderBehaviorToFollow}
        - {Name: Wait, orderName: Wait, useCustomOrderBehavior: true, getCustomTargetFromBehavior: true,
           mainCustomOrderBehavior: Orders:customOrderBehaviorToWait}
        - {Name: Attack, orderName: Attack, useCustomOrderBehavior: true, getCustomTargetFromBehavior: true,
           mainCustomOrderBehavior: Orders:customOrderBehaviorToAttack, useRemoteEvent: true, remoteEventNameList: [Draw]}
        - {Name: Hide, orderName: Hide, useCustomOrderBehavior: true, getCustomTargetFromBehavior: true,
           mainCustomOrderBehavior: Orders:customOrderBehaviorToHide, useEventOnOrder: true, eventOnOrder: {Log.note: hiding}}
    children:
      Orders:
        customOrderBehaviorToFollow:
        customOrderBehaviorToWait:
        customOrderBehaviorToAttack: {tagToLocate: [enemy]}
        customOrderBehaviorToHide:
        customOrderBehaviorToSwitchCharacter: {mainPlayerCharactersManager: /Registry}
  Registry: {playerCharactersManager: {playerList: [{playerControllerGameObject: /Ann}]}}
  Menu:
    Canvas:
    children:
      Row:
        Widget: {size: [300, 40]}
        friendListElement:
          friendListElementInfo:
            nameText: Name:Label
            currentState: State:Label
            orderButtonList: [Follow:Button, Wait:Button, Attack:Button, Hide:Button]
        children:
          Name: {Widget: , Label: }
          State: {Widget: , Label: }
          Follow: {Widget: , Button: , children: {Text: {Widget: , Label: {text: Follow}}}}
          Wait: {Widget: , Button: , children: {Text: {Widget: , Label: {text: Wait}}}}
          Attack: {Widget: , Button: , children: {Text: {Widget: , Label: {text: Attack}}}}
          Hide: {Widget: , Button: , children: {Text: {Widget: , Label: {text: Hide}}}}
  Hiding:
    AIHidePositionsManager: {hidePositionList: [Far Shed, Near Shed]}
    children:
      Far Shed: {position: [30, 0, 0]}
      Near Shed: {position: [6, 0, 0]}
  Raider: {tag: enemy, position: [8, 0, 8], health: {healthAmount: 50}}
  Dead Raider: {tag: enemy, position: [1, 0, 1], health: {healthAmount: 50}}
  Leader: {tag: enemy, position: [40, 0, 0], health: {healthAmount: 50}}
)";

// A guard that takes orders, whose remote events note the target they are sent to.
std::string guard(const std::string& name, Vec3 position, bool hides = true) {
    // The text is a format pattern, so a doubled brace comes out as one literal brace, and {0} to
    // {4} take the name, the three coordinates and the hide flag. Its two-space indent places the
    // guard under objects:, beside Player, once it is appended to the scene. The attack type is
    // weapons because the attack behavior gives no target to a friend whose type is none. With
    // hides false the Hide entry still exists but is disabled.
    return fmt::format(R"(
  {0}:
    position: [{1}, {2}, {3}]
    health: {{settings: {{allyName: {0} the Guard}}}}
    playerComponentsManager: {{mainRemoteEventSystem: ., mainCharacterToReceiveOrders: ., mainFindObjectivesSystem: .}}
    findObjectivesSystem: {{enabled: false, attackType: weapons}}
    characterToReceiveOrders:
      characterOrderInfoList:
        - {{Name: Follow, useEventOnOrderReceived: true, eventOnOrderReceived: {{Log.note: {0} heard Follow}}}}
        - {{Name: Wait}}
        - {{Name: Attack}}
        - {{Name: Hide, orderEnabled: {4}}}
    remoteEventSystem:
      eventInfoList:
        - {{Name: Follow, useRegularEvent: false, useTransformOnEvent: true, eventToActiveTransform: Log.noteTransform}}
        - {{Name: Wait, useRegularEvent: false, useTransformOnEvent: true, eventToActiveTransform: Log.noteTransform}}
        - {{Name: Attack, useRegularEvent: false, useTransformOnEvent: true, eventToActiveTransform: Log.noteTransform}}
        - {{Name: Hide, useRegularEvent: false, useTransformOnEvent: true, eventToActiveTransform: Log.noteTransform}}
        - {{Name: Draw, eventToActive: {{Log.note: {0} draws}}}}
)",
                       name, position.x, position.y, position.z, hides ? "true" : "false");
}

// GoogleTest constructs a new fixture for each test, so the list starts without friends and a test
// adds the ones it needs. The helpers that take a row read friendsList directly, so that row must
// have been added first.
class FriendListTest : public EngineTest {
protected:
    // The member initializers below have already spawned the scene when this body runs. The Dead
    // Raider stands about 1.4 from the player and the Raider about 11.3, so unless it is killed
    // here a search for the nearest living enemy would pick it.
    FriendListTest() {
        runFrames();
        findObject("Dead Raider")->getComponent<health>()->killByButton();
        runFrames();
    }

    // Has to stay the first member: members are initialized in declaration order, and the two
    // references below dereference components that come from this spawn.
    Ref<SceneObject> stage = spawnFromText(std::string(scene) + guard("Ann", {5, 0, 0}) + guard("Bob", {-5, 0, 0}) +
                                           guard("Cid", {0, 0, 20}, false));
    friendListManager& friends = *findComponent<friendListManager>();
    Recorder& log = *findComponent<Recorder>();

    void add(std::string_view name) { friends.addFriend(findObject(name)); }
    // The row is a zero-based position in the list, which after a removal can disagree with the
    // number printed in the label.
    std::string rowText(int row, std::string_view part) const {
        return friends.friendsList[row]
            .friendListElement->transform()
            .find(std::string(part))
            ->object()
            .getComponent<Label>()
            ->text;
    }
    // Relies on orderButtonList holding the buttons in the order in which the row template lists
    // them, so "Hide" reads index 3.
    Ref<Button> button(int row, std::string_view order) const {
        return friends.friendsList[row].orderButtonList[indexOf(order)];
    }
    // A name outside the four gives 4, one past the last button, so callers must use the exact
    // spelling.
    static int indexOf(std::string_view order) {
        const std::string_view orders[] = {"Follow", "Wait", "Attack", "Hide"};
        return static_cast<int>(std::find(std::begin(orders), std::end(orders), order) - std::begin(orders));
    }
};

// Adding a friend renumbers the rows already there, while a removal leaves their text alone. Ann,
// Bob and Cid start as 1 to 3; with Bob gone, Cid moves to index 1 but still reads 3; adding Bob
// again turns Cid into 2 and makes Bob 3.
TEST_F(FriendListTest, FriendsAreNumberedRowsThatStartFollowing) {
    add("Ann");
    add("Bob");
    add("Ann");
    add("Cid");
    ASSERT_EQ(friends.friendsList.count(), 3) << "Ann once";
    EXPECT_EQ(rowText(0, "Name"), "1.- Ann the Guard");
    EXPECT_EQ(rowText(1, "Name"), "2.- Bob the Guard");
    EXPECT_EQ(rowText(2, "Name"), "3.- Cid the Guard");
    EXPECT_EQ(rowText(2, "State"), "State: Following");
    // Row objects are named counting from one, so index 1 is Element 2.
    EXPECT_EQ(friends.friendsList[1].friendListElement->name(), "New Friend List Element 2");
    EXPECT_TRUE(friends.friendsList[1].friendListElement->active());
    EXPECT_FALSE(findObject("Menu/Row", Inactive::Include)->active()) << "the template is hidden";
    EXPECT_FALSE(button(2, "Hide")->object().active()) << "Cid does not hide";
    EXPECT_TRUE(button(2, "Attack")->object().active());

    friends.removeFriend(Ref(findObject("Bob")->transform()));
    // Frames run before the lookup so that it sees the scene after the removal has taken effect
    // there, and not just in the list.
    runFrames();
    EXPECT_FALSE(findObject("New Friend List Element 2"));
    EXPECT_EQ(rowText(1, "Name"), "3.- Cid the Guard") << "kept until the next one comes";
    add("Bob");
    EXPECT_EQ(rowText(1, "Name"), "2.- Cid the Guard");
    EXPECT_EQ(rowText(2, "Name"), "3.- Bob the Guard");

    friends.removeAllFriends();
    runFrames();
    EXPECT_TRUE(friends.friendsList.empty());
    EXPECT_FALSE(findObject("New Friend List Element 1"));
}

TEST_F(FriendListTest, FollowWaitAttackAndHideSendEachFriendItsTarget) {
    add("Ann");
    add("Bob");
    // The button is enough to identify both the friend and the order: row 1 is Bob, and the
    // button's place in that row selects Follow.
    friends.setIndividualOrder(button(1, "Follow"));
    friends.setIndividualOrder(button(1, "Wait"));
    friends.setIndividualOrder(button(1, "Attack"));
    friends.setIndividualOrder(button(0, "Hide"));
    // Follow gives two lines, first from Bob's order receiver and then from the remote event with
    // its target. Wait has no receiver event, so it gives one. Attack fires the extra Draw event
    // before its target is sent, and Hide runs the manager's own eventOnOrder after the target.
    // Near Shed is 1 away from Ann and Far Shed 25, although Far Shed comes first in the list.
    EXPECT_EQ(log.heard, (List<std::string>{"Bob heard Follow", "at Player", "at Player", "Bob draws", "at Raider",
                                            "at Near Shed", "hiding"}))
        << "the nearest living enemy to the player, the shed nearest to Ann";
    EXPECT_EQ(rowText(1, "State"), "State: Attack");
    EXPECT_EQ(rowText(0, "State"), "State: Hide");
}

TEST_F(FriendListTest, AGeneralOrderReachesEveryFriendAndAMissingTargetStaysMissing) {
    add("Ann");
    add("Bob");
    // The order sent is the one named in callToFriendsOrderName, which is Follow until a test
    // changes it. Friends are served in row order, and each one's two lines are finished before
    // the next friend's begin.
    friends.callToFriends();
    EXPECT_EQ(log.heard, (List<std::string>{"Ann heard Follow", "at Player", "Bob heard Follow", "at Player"}));

    log.heard.clear();
    // The Dead Raider keeps its enemy tag, so this also shows that a dead enemy is not used as a
    // last resort. Draw is still heard because the extra remote events do not depend on a target
    // being found.
    findObject("Raider")->setTag("Untagged");
    findObject("Leader")->setTag("Untagged");
    friends.setGeneralOrderByName("Attack");
    EXPECT_EQ(log.heard, (List<std::string>{"Ann draws", "Bob draws"})) << "no enemy: no target for anyone";

    log.heard.clear();
    // Neither Dance nor Regroup is in orderInfoList, and an unknown name is ignored whether it is
    // passed in or taken from callToFriendsOrderName.
    friends.setGeneralOrderByName("Dance");
    friends.callToFriendsOrderName = "Regroup";
    friends.callToFriends();
    EXPECT_TRUE(log.heard.empty());
}

TEST_F(FriendListTest, AnIndividualOrderGoesOnlyToTheRowThatHoldsTheButton) {
    add("Ann");
    add("Bob");
    friends.setIndividualOrder(button(1, "Follow"));
    EXPECT_EQ(log.heard, (List<std::string>{"Bob heard Follow", "at Player"}));
    // Ann's row keeps its starting text. An order that had reached her would have replaced it with
    // the order's own name, "State: Follow".
    EXPECT_EQ(rowText(0, "State"), "State: Following");
}

TEST_F(FriendListTest, TheAttackOrderPrefersTheCharacterTheCameraIsLockedOn) {
    customOrderBehaviorToAttack& attack = *findComponent<customOrderBehaviorToAttack>();
    const Ref<Transform> ann = Ref(findObject("Ann")->transform());
    const Ref<Transform> player = Ref(findObject("Player")->transform());
    testing::lockedCamera& camera = *findComponent<testing::lockedCamera>();
    // The Leader is 40 from the player, far behind the Raider, so only the camera lock can make it
    // the answer.
    camera.lockedOn = Ref(findObject("Leader")->transform());
    EXPECT_EQ(attack.getCustomTarget(ann, player), camera.lockedOn) << "though the raider is nearer";
    // A locked object that does not count as a character is passed over, and the choice falls back
    // to the nearest living enemy.
    camera.lockedOn = Ref(findObject("Far Shed")->transform());
    EXPECT_EQ(attack.getCustomTarget(ann, player), Ref(findObject("Raider")->transform())) << "a shed is no character";
    attack.checkIfTargetOnLockOnViewEnabled = false;
    // The lock goes back to a valid character, so the switched-off flag is the one reason left for
    // choosing the Raider.
    camera.lockedOn = Ref(findObject("Leader")->transform());
    EXPECT_EQ(attack.getCustomTarget(ann, player), Ref(findObject("Raider")->transform()));

    // A friend that cannot attack gets nothing at all.
    findObject("Ann")->getComponent<findObjectivesSystem>()->attackType = AIAttackType::none;
    EXPECT_FALSE(attack.getCustomTarget(ann, player));
}

// An order counts as contained when its name matches exactly, including case, and its entry is
// enabled. Cid has a Hide entry, but it is disabled. Follow is the one order whose receiver event
// writes to the log.
TEST_F(FriendListTest, ReceiversAnswerForTheirEnabledOrdersOnly) {
    characterToReceiveOrders& orders = *findObject("Cid")->getComponent<characterToReceiveOrders>();
    EXPECT_TRUE(orders.containsOrderName("Follow"));
    EXPECT_FALSE(orders.containsOrderName("Hide"));
    EXPECT_FALSE(orders.containsOrderName("follow"));
    orders.activateOrder("Hide");
    orders.activateOrder("Follow");
    EXPECT_EQ(log.heard, (List<std::string>{"Cid heard Follow"}));
}

TEST_F(FriendListTest, HidingFindsTheScenesPlacesAndNoneWithoutThem) {
    customOrderBehaviorToHide& hide = *findComponent<customOrderBehaviorToHide>();
    // The player may be null here because the place is chosen by distance from the friend: Bob is
    // 11 from Near Shed and 35 from Far Shed.
    EXPECT_EQ(hide.getCustomTarget(Ref(findObject("Bob")->transform()), nullptr),
              Ref(findObject("Near Shed")->transform()));
    findComponent<AIHidePositionsManager>()->hidePositionList.clear();
    EXPECT_FALSE(hide.getCustomTarget(Ref(findObject("Bob")->transform()), nullptr));
}

// The registry lists Ann alone, so the button is offered for her and refused for Bob, and a null
// friend is refused as well. This behavior is not in the player's orderInfoList, so it is called
// directly instead of through a row button.
TEST_F(FriendListTest, SwitchingNamesTheFriendItselfAndIsOfferedOnlyForCharactersInTheRegistry) {
    customOrderBehaviorToSwitchCharacter& switching = *findComponent<customOrderBehaviorToSwitchCharacter>();
    const Ref<Transform> ann = Ref(findObject("Ann")->transform());
    const Ref<Transform> bob = Ref(findObject("Bob")->transform());
    EXPECT_EQ(switching.getCustomTarget(bob, Ref(findObject("Player")->transform())), bob);
    EXPECT_TRUE(switching.checkConditionToShowOrderButton(ann));
    EXPECT_FALSE(switching.checkConditionToShowOrderButton(bob));
    EXPECT_FALSE(switching.checkConditionToShowOrderButton(nullptr));
}

}  // namespace
}  // namespace Velmora
