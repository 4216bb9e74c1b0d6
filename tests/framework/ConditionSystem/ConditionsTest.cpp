/*
 * Checks the condition components, mostly as trigger zones that a character is moved into and out
 * of. zoneWith spawns one zone, a hero and a stranger, and ties the zone's two result events to a
 * Recorder, so a test compares the recorded words, in order, with what it expects. A test sets the
 * hero's money, inventory or weapon state between visits, since a zone is judged when somebody
 * enters or, with the coroutine on, while they stay. The last tests call the check directly
 * instead of walking.
 */
#include "engine/Content/Content.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/ConditionSystem/VLMConditionSystem.h"
#include "framework/ConditionSystem/VLMCurrencyConditionSystem.h"
#include "framework/ConditionSystem/VLMFireWeaponsConditionSystem.h"
#include "framework/ConditionSystem/VLMInventoryConditionSystem.h"
#include "framework/ConditionSystem/VLMMeleeConditionSystem.h"
#include "framework/ConditionSystem/VLMVendorConditionSystem.h"
#include "framework/ConditionSystem/simpleFireWeaponsConditionSystem.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/VendorSystem/currencySystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A zone holding one condition, and a character who walks in and out of it.
class ConditionsTest : public EngineTest {
protected:
    // The type text and the template argument must name the same class: the first creates the
    // component and the second finds it again. The fields are placed inside the braces after a
    // comma, so several are written with commas between them, and an empty text is accepted too.
    template <class Condition>
    Condition& zoneWith(const std::string& type, const std::string& fields) {
        // Braces that belong to the scene text are doubled because fmt reads single ones as places
        // to fill in; here those are the type and the fields.
        spawnFromText(fmt::format(R"(
objects:
  Log: {{Recorder: }}
  Zone:
    BoxCollider: {{trigger: true, size: [2, 2, 2]}}
    {}: {{conditionCheckEnabled: true, layermaskToCheck: {{except: []}},
        eventOnConditionComplete: {{Log.note: complete}}, eventOnConditionNotComplete: {{Log.note: not complete}},
        {}}}
  Hero:
    position: [10, 0, 0]
    SphereCollider: {{radius: 0.5}}
    VLMConditionSystem:
    currencySystem:
    grabbedObjectMeleeAttackSystem:
    playerComponentsManager: {{mainVLMConditionSystem: ., mainCurrencySystem: ., mainGrabbedObjectMeleeAttackSystem: .}}
  Stranger: {{position: [-10, 0, 0], SphereCollider: {{radius: 0.5}}}}
)",
                                  type, fields));
        return *findComponent<Condition>();
    }
    // Looks the recorder up on each call, so it needs a scene made by zoneWith.
    Recorder& log() const { return *findComponent<Recorder>(); }
    static Transform& hero() { return findObject("Hero")->transform(); }
    // The character is set down at the target without crossing the space between. The two frames
    // then let the physics notice the new contact and the zone react.
    static void walk(Transform& who, Vec3 to) {
        who.setPosition(to);
        runFrames(2);
    }
    // The zone reaches 1 m from the origin and the hero's sphere has a radius of 0.5 m, so at x =
    // 10 it is well clear. Leaving matters: the next visit is then a new entry and a new check.
    static void enterAndLeave(Transform& who) {
        walk(who, Vec3::zero);
        walk(who, {10, 0, 0});
    }
};

TEST_F(ConditionsTest, AsksForEnoughMoneyOnEntering) {
    zoneWith<VLMCurrencyConditionSystem>("VLMCurrencyConditionSystem", "amountToCheck: 100");
    currencySystem& money = *findComponent<currencySystem>();
    // One short of the 100 asked for, then exactly 100: the amount itself is enough.
    money.currentMoneyAmount = 99;
    enterAndLeave(hero());
    money.currentMoneyAmount = 100;
    enterAndLeave(hero());
    EXPECT_EQ(log().heard, (List<std::string>{"not complete", "complete"}));
}

TEST_F(ConditionsTest, CountsEveryStackOfTheInventoryAndAsksWhatIsEquipped) {
    VLMInventoryConditionSystem& zone = zoneWith<VLMInventoryConditionSystem>(
        "VLMInventoryConditionSystem",
        "inventoryConditionInfoList: [{inventoryObjectName: Arrows, inventoryAmount: 12}, "
        "{inventoryObjectName: Bow, inventoryAmount: 1, inventoryIsEquipped: true}]");
    inventoryManager& inventory = findObject("Hero")->addComponent<inventoryManager>();
    findComponent<playerComponentsManager>()->mainInventoryManager = Ref(inventory);
    // The arrows lie in two stacks, 10 and 1. Together they make 11, one short of the 12 asked
    // for, so the first visit fails although the bow is there and equipped.
    for (const auto& [name, amount] : {std::pair{"Arrows", 10}, {"Bow", 1}, {"Arrows", 1}}) {
        const Shared<inventoryInfo> slot = makeShared<inventoryInfo>();
        slot->Name = name;
        slot->amount = amount;
        inventory.inventoryList.add(slot);
    }
    inventoryInfo& bow = *inventory.inventoryList[1];
    bow.isWeapon = true;
    bow.isEquipped = true;
    enterAndLeave(hero());
    // 10 + 2 = 12 arrows, so the visit succeeds only if both stacks are added up.
    inventory.inventoryList[2]->amount = 2;
    enterAndLeave(hero());
    bow.isEquipped = false;
    enterAndLeave(hero());

    // Asked to have no weapon equipped, and to be empty.
    bow.isEquipped = true;
    // The listed arrows and the equipped bow are all in order at this point, so the failure that
    // follows can come only from this flag.
    zone.checkIfAnyWeaponIsEquipped = true;
    enterAndLeave(hero());
    // The list has to go first, because it would still ask for 12 arrows and a bow once the
    // amounts are zero.
    zone.inventoryConditionInfoList.clear();
    zone.checkIfAnyWeaponIsEquipped = false;
    zone.checkIfInventoryIsEmpty = true;
    // The slots stay in the list with an amount of zero, and the inventory must still count as
    // empty.
    for (const Shared<inventoryInfo>& slot : inventory.inventoryList) slot->amount = 0;
    enterAndLeave(hero());
    EXPECT_EQ(log().heard, (List<std::string>{"not complete", "complete", "not complete", "not complete", "complete"}));
}

TEST_F(ConditionsTest, OnlyTheCurrentPlayerLeaves) {
    VLMCurrencyConditionSystem& zone = zoneWith<VLMCurrencyConditionSystem>("VLMCurrencyConditionSystem",
                                                                            "useEventOnTriggerExit: true, "
                                                                            "eventOnTriggerExit: {Log.note: left}");
    Transform& stranger = findObject("Stranger")->transform();
    walk(hero(), Vec3::zero);
    walk(stranger, Vec3::zero);
    walk(hero(), {10, 0, 0});
    // The stranger came in last and took the hero's place as current player, so the hero's leaving
    // fires no exit event.
    EXPECT_EQ(zone.currentPlayer, Ref(stranger.object()));
    EXPECT_EQ(log().count("left"), 0);
    walk(stranger, {-10, 0, 0});
    EXPECT_FALSE(zone.currentPlayer);
    EXPECT_EQ(log().count("left"), 1);
    // The hero's own condition component still refers to the zone after both have left.
    EXPECT_EQ(findComponent<VLMConditionSystem>()->currentVLMConditionInfo, Ref(zone));
}

TEST_F(ConditionsTest, APausedOrSwitchedOffConditionIgnoresContacts) {
    VLMCurrencyConditionSystem& zone = zoneWith<VLMCurrencyConditionSystem>("VLMCurrencyConditionSystem", "");
    zone.setCheckConditionPausedState(true);
    enterAndLeave(hero());
    zone.setCheckConditionPausedState(false);
    // The pause is lifted before this, so the second visit depends on the layer mask alone. The
    // scene puts nobody on layer 9.
    zone.layermaskToCheck = LayerMask::of(9);
    enterAndLeave(hero());
    EXPECT_TRUE(log().heard.empty());
}

TEST_F(ConditionsTest, AVendorSellsNothingToWhomCannotPay) {
    VLMVendorConditionSystem& vendor =
        zoneWith<VLMVendorConditionSystem>("VLMVendorConditionSystem", "vendorObjectAmount: 1, vendorObjectPrice: 50");
    currencySystem& money = *findComponent<currencySystem>();
    // 49 against a price of 50, with one object in stock.
    money.currentMoneyAmount = 49;
    enterAndLeave(hero());
    // Now the money is ample and the stock is what is missing. The final check on 500 shows that
    // the refused sale took nothing.
    vendor.vendorObjectAmount = 0;
    money.currentMoneyAmount = 500;
    enterAndLeave(hero());
    EXPECT_EQ(log().heard, (List<std::string>{"not complete", "not complete"}));
    EXPECT_EQ(money.currentMoneyAmount, 500);
}

TEST_F(ConditionsTest, ReportsEachChangeOnceWhileTheCharacterStaysInside) {
    VLMMeleeConditionSystem& zone = zoneWith<VLMMeleeConditionSystem>(
        "VLMMeleeConditionSystem",
        "checkIfWeaponOnHand: true, checkConditionOnCoroutine: true, checkBothConditionsOnCoroutineUpdate: true");
    grabbedObjectMeleeAttackSystem& melee = *findComponent<grabbedObjectMeleeAttackSystem>();
    // Entering with empty hands gives the first "not complete".
    walk(hero(), Vec3::zero);
    EXPECT_TRUE(zone.coroutineUpdateInProcess);
    melee.carryingObject = true;
    // Many frames pass in 0.2 s, yet the changed state is reported once; the same holds for the
    // change back.
    run(0.2s);
    melee.carryingObject = false;
    run(0.2s);
    EXPECT_EQ(log().heard, (List<std::string>{"not complete", "complete", "not complete"}));

    walk(hero(), {10, 0, 0});
    EXPECT_FALSE(zone.coroutineUpdateInProcess);
    // Would be a change worth reporting if the check were still running, but leaving has ended it,
    // so the count stays at three.
    melee.carryingObject = true;
    run(0.2s);
    EXPECT_EQ(log().heard.count(), 3);
}

TEST_F(ConditionsTest, ReportsEveryStepOfSuccessUntilToldToStop) {
    VLMFireWeaponsConditionSystem& zone = zoneWith<VLMFireWeaponsConditionSystem>(
        "VLMFireWeaponsConditionSystem", "checkConditionOnCoroutine: true, stopCoroutineOnConditionComplete: true");
    hero().object().addComponent<playerWeaponsManager>();
    // A weapon manager that the hub does not name is not found.
    walk(hero(), Vec3::zero);
    run(0.2s);
    EXPECT_TRUE(log().heard.empty());
    // The hero has to go out so that the next walk counts as a fresh entry and starts the check
    // again.
    walk(hero(), {10, 0, 0});

    // With this off, success does not end the repeated check, so "complete" is heard again and
    // again.
    zone.stopCoroutineOnConditionComplete = false;
    findComponent<playerComponentsManager>()->mainPlayerWeaponsManager = findComponent<playerWeaponsManager>();
    walk(hero(), Vec3::zero);
    run(0.1s);
    EXPECT_GE(log().count("complete"), 5);
    zone.stopCoroutineOnConditionComplete = true;
    // The running check needs a moment to meet the changed flag and may report once more in doing
    // so, so the count is taken after these frames and must then stay fixed.
    runFrames(2);
    const int reported = log().heard.count();
    run(0.2s);
    EXPECT_EQ(log().heard.count(), reported);
}

TEST_F(ConditionsTest, WarnsWhenThereIsNoPlayerToTest) {
    VLMCurrencyConditionSystem& zone =
        zoneWith<VLMCurrencyConditionSystem>("VLMCurrencyConditionSystem", "searchPlayerOnSceneIfNotAssigned: true");
    // Nobody has entered the zone and no playerCharactersManager exists yet, so the search finds
    // no player: a warning is logged and neither result event fires.
    zone.checkIfConditionComplete();
    EXPECT_EQ(timesLogged("WARNING: no player controller has been assigned to the mission"), 1);
    // The search now has a player list to look in, and the same call gets as far as a result.
    make<playerCharactersManager>().playerList.add({.Name = "Player 1", .playerControllerGameObject = hero().object()});
    zone.checkIfConditionComplete();
    EXPECT_EQ(log().heard, (List<std::string>{"complete"}));

    // Authored into the field without being assigned: not a player to test.
    zone.playerAssignedProperly = false;
    // The player found before is still in the field, but with the flag cleared the call adds
    // nothing to the log.
    zone.checkIfConditionComplete();
    EXPECT_EQ(log().heard.count(), 1);
}

TEST_F(ConditionsTest, TestsTheStateOfOneWeapon) {
    // No zone and no character here: the component is made alone, its events are subscribed in
    // code and the check is called by hand.
    simpleFireWeaponsConditionSystem& check = make<simpleFireWeaponsConditionSystem>();
    Recorder& heard = check.object().addComponent<Recorder>();
    check.eventOnConditionComplete.subscribe(&heard, [&] { heard.note("complete"); });
    check.eventOnConditionNotComplete.subscribe(&heard, [&] { heard.note("not complete"); });
    IKWeaponSystem& weapon = check.object().addComponent<IKWeaponSystem>();
    check.mainIKWeaponSystem = weapon;
    check.checkIfCurrentWeapon = check.checkIfAimingWeapon = true;
    // The check is not enabled yet, so this call is silent. That is why three calls leave two
    // entries.
    check.checkIfConditionComplete();
    check.conditionCheckEnabled = true;
    check.checkIfConditionComplete();
    // Both flags were asked for, so the weapon must be the current one and be aiming for the check
    // to succeed.
    weapon.currentWeapon = weapon.aiming = true;
    check.checkIfConditionComplete();
    EXPECT_EQ(heard.heard, (List<std::string>{"not complete", "complete"}));
}

}  // namespace
}  // namespace Velmora
