/*
 * Drives the quick-access bar through the game loop and checks what its slots show, which gun a
 * digit selects, how pairs of guns share a slot, and how a change of weapon mode waits for the old
 * weapon. One fixture spawns an armed character from text, puts inventory entries into slots and
 * presses digits; a smaller one at the end builds a two-slot bar in code to check the use of
 * consumables. Slots and inventory share the same entry records, and a gun's number key follows
 * its slot. Selections too close together are ignored, hence the runs of 0.5 s between them.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputFeed.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Inventory/inventoryInfo.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Inventory/QuickAccessBarText.h"
#include "tests/framework/Inventory/StockedInventory.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;
using slotInfo = inventoryQuickAccessSlotElement::quickAccessSlotInfo;

// A character with four guns that it owns, two of them one-hand pistols, its inventory and its quick-access bar over
// the game (see `quickAccessBarText`).
std::string scene(const std::string& barFields) {
    // Tests below rely on the rifle being the current weapon of a fresh scene: where a press must
    // change nothing, they expect current() to stay at Rifle.
    const std::string weapons = armedWeapon("Rifle", 1) + armedWeapon("Pistol", 2, "usingWeaponAsOneHandWield: true") +
                                armedWeapon("Revolver", 3, "usingWeaponAsOneHandWield: true") +
                                armedWeapon("Carbine", 4);
    // The fields passed in are appended right after the last line, so they belong to the bar
    // component: each needs six spaces of indent and a line end of its own.
    const std::string hero = R"(
    inventoryManager: {weaponsManager: ., playerControllerManager: ., mainInventoryQuickAccessSlotsSystem: .}
    grabObjects: {}
    meleeWeaponsGrabbedManager: {playerGameObject: ., mainGrabObjects: .}
    inventoryQuickAccessSlotsSystem:
      slotPrefab: /Over Game/Bar/Template
      inventoryQuickAccessSlots: /Over Game/Bar
      quickAccessSlotSelectedIcon: /Over Game/Marker
      quickAccessSlotsParentOnInventory: /In Menu
      quickAccessSlotsParentOutOfInventory: /Over Game
      mainInventoryManager: .
      mainPlayerWeaponsManager: .
      mainMeleeWeaponsGrabbedManager: .
      playerInput: .
)" + barFields;
    return armedCharacter(weapons, "      activateDualWeaponsEnabled: true", testing::quickAccessBarText, hero);
}

class InventoryQuickAccessSlotsSystemTest : public EngineTest {
protected:
    Ref<SceneObject> stage;
    // These point into the spawned scene and are looked up again by each build(). Nothing taken
    // from the old scene, such as a slot reference or an entry, may be used after a second
    // build().
    playerWeaponsManager* weapons = nullptr;
    inventoryManager* inventory = nullptr;
    inventoryQuickAccessSlotsSystem* bar = nullptr;

    // Starts over with a fresh scene, so a test can call it again for other bar settings or to
    // drop the state of an earlier case. The slots must exist before put() or slot() is used, so
    // the bar is initialised here.
    void build(const std::string& barFields = "") {
        restart();
        stage = spawnFromText(scene(barFields));
        weapons = findComponent<playerWeaponsManager>().get();
        inventory = findComponent<inventoryManager>().get();
        bar = findComponent<inventoryQuickAccessSlotsSystem>().get();
        bar->initializeQuickAccessSlots();
        // Digits count only from a while after the last reload, and the game starts as if one had ended.
        run(0.6s);
    }
    InventoryQuickAccessSlotsSystemTest() { build(); }

    // Counts from 0, while the digits count from 1 with 0 for the tenth: slot(6) answers to 7 and
    // slot(9) to 0.
    slotInfo& slot(int index) const { return *bar->quickAccessSlotInfoList[index]; }
    std::string amountOf(int index) const { return slot(index).amountText->text; }
    // A reference to nothing counts as not shown, so a false result does not prove that the object
    // exists.
    static bool shown(const Ref<SceneObject>& object) { return object && object->active(); }

    // The record returned is the very one in the inventory list, and in the slot once put() has
    // run, so a test changes it through this pointer and then lets the bar update. The amount is 1
    // unless setUp, which runs before the record joins the list, sets another.
    Shared<inventoryInfo> entry(const std::string& name, const std::function<void(inventoryInfo&)>& setUp = {}) {
        Shared<inventoryInfo> info = makeShared<inventoryInfo>();
        info->Name = name;
        info->amount = 1;
        if (setUp) setUp(*info);
        inventory->inventoryList.push_back(info);
        return info;
    }
    // The name must be that of a gun in the scene, since the entry is linked to the weapon
    // component of the object found under it.
    Shared<inventoryInfo> gun(const std::string& name) {
        return entry(name, [&](inventoryInfo& info) {
            info.isWeapon = true;
            info.canBeEquiped = true;
            info.mainWeaponObjectInfo = findObject(name)->getComponent<IKWeaponSystem>();
        });
    }
    // Fills the slot given by its index. Emptying uses the same call with -1, no entry, and the
    // slot itself as the third argument.
    void put(int index, const Shared<inventoryInfo>& info) {
        bar->updateQuickAccessSlotInfo(index, info, nullptr, nullptr);
    }
    playerWeaponSystem& firing(const std::string& gunName) const { return *weapons->getWeaponSystemByName(gunName); }
    int keyOf(const std::string& gunName) const { return firing(gunName).getWeaponNumberKey(); }
    // Tells which gun is selected, even while it is holstered; drawn() tells whether one is in
    // hand.
    std::string current() const {
        return weapons->currentIKWeapon ? weapons->currentIKWeapon->getWeaponSystemName() : "";
    }
    bool drawn() const { return weapons->carryingWeaponInThirdPerson || weapons->carryingWeaponInFirstPerson; }
    // A digit as the player presses it: the inventory hands the bar the keys of each frame.
    void pressDigit(int digit) {
        InputFeed::tap(Key(int(Key::Digit0) + digit));
        // A frame passes so that the tap is part of the input when the bar reads the keys; the
        // frame after the call gives whatever the press started a first step.
        runFrames(1);
        bar->updateQuickAccessInputKeysState(false);
        runFrames(1);
    }
};

TEST_F(InventoryQuickAccessSlotsSystemTest, SetUpNumbersTenSlotsAndTakesTheDigitKeysFromTheWeapons) {
    ASSERT_EQ(bar->quickAccessSlotInfoList.count(), 10);
    EXPECT_EQ(bar->quickAccessSlotInfoListCount, 10);
    // The key for index i is (i + 1) % 10, which gives 0 for index 9, while the object's name goes
    // on to 10.
    const char* const labels[] = {"[1]", "[2]", "[3]", "[4]", "[5]", "[6]", "[7]", "[8]", "[9]", "[0]"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slot(i).slot->name(), "Quick Access Slot " + std::to_string(i + 1));
        EXPECT_EQ(slot(i).iconNumberKeyText->text, labels[i]);
        EXPECT_FALSE(slot(i).slotActive);
        EXPECT_FALSE(shown(slot(i).slotMainSingleContent));
        EXPECT_EQ(slot(i).slot->transform().parent()->object().name(), "Bar");
    }
    EXPECT_FALSE(findObject("Over Game/Bar/Template", Inactive::Include)->active()) << "the template is hidden";
    EXPECT_FALSE(weapons->changeWeaponsWithNumberKeysActive);
    EXPECT_FALSE(weapons->changeWeaponsWithKeysActive);

    // A bar out of use is hidden and leaves the keys to the weapons.
    build("      useInventoryQuickAccessSlots: false\n");
    EXPECT_FALSE(findObject("Over Game/Bar", Inactive::Include)->active());
    EXPECT_TRUE(weapons->changeWeaponsWithNumberKeysActive);
}

TEST_F(InventoryQuickAccessSlotsSystemTest, AFilledSlotShowsTheAmountOrTheRoundsOfWhatItHolds) {
    struct Case {
        const char* what;
        std::function<void(inventoryInfo&)> setUp;
        const char* amount;
        bool amountShown;
    };
    // Text and visibility are checked apart: the armour piece has a 1 in a hidden text, and the
    // shield a visible but empty one.
    const Case cases[] = {
        {"a consumable", [](inventoryInfo& info) { info.amount = 3; }, "3", true},
        {"an infinite one", [](inventoryInfo& info) { info.infiniteAmount = true; }, "Inf", true},
        {"an armour piece", [](inventoryInfo& info) { info.isArmorClothAccessory = true; }, "1", false},
        {"a melee weapon", [](inventoryInfo& info) { info.isWeapon = info.isMeleeWeapon = true; }, "", false},
        {"a shield", [](inventoryInfo& info) { info.isMeleeShield = true; }, "", true},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].what);
        const Shared<inventoryInfo> info = entry(cases[i].what, cases[i].setUp);
        put(i, info);
        EXPECT_TRUE(slot(i).slotActive);
        EXPECT_EQ(slot(i).Name, cases[i].what);
        EXPECT_EQ(slot(i).inventoryInfoAssigned, info);
        EXPECT_EQ(info->quickAccessSlotIndex, i);
        EXPECT_EQ(amountOf(i), cases[i].amount);
        EXPECT_EQ(shown(slot(i).amountTextContent), cases[i].amountShown);
        EXPECT_TRUE(shown(slot(i).slotMainSingleContent));
        EXPECT_FALSE(shown(slot(i).slotMainDualContent));
    }

    // A gun shows its rounds and takes the digit of its slot as its number key: the tenth slot's is 0.
    put(9, gun("Rifle"));
    EXPECT_EQ(amountOf(9), "10/20");
    EXPECT_TRUE(shown(slot(9).amountTextContent));
    EXPECT_EQ(keyOf("Rifle"), 0);
    put(6, gun("Pistol"));
    EXPECT_EQ(keyOf("Pistol"), 7);

    // Emptied, the slot forgets its object, which keeps its own slot index.
    const Shared<inventoryInfo> pistol = slot(6).inventoryInfoAssigned;
    bar->updateQuickAccessSlotInfo(-1, nullptr, bar->quickAccessSlotInfoList[6], nullptr);
    EXPECT_FALSE(slot(6).slotActive);
    EXPECT_EQ(slot(6).Name, "");
    EXPECT_EQ(amountOf(6), "");
    EXPECT_FALSE(slot(6).inventoryInfoAssigned);
    EXPECT_FALSE(shown(slot(6).slotMainSingleContent));
    EXPECT_EQ(pistol->quickAccessSlotIndex, 6);

    // Without the rounds shown, guns show no amount while consumables still do.
    build("      showSlotAmmoAmountEnabled: false\n");
    put(0, gun("Rifle"));
    put(1, entry("Medkit", [](inventoryInfo& info) { info.amount = 2; }));
    EXPECT_FALSE(shown(slot(0).amountTextContent));
    EXPECT_TRUE(shown(slot(1).amountTextContent));
}

TEST_F(InventoryQuickAccessSlotsSystemTest, TheAmountsFollowTheObjectsAndAnObjectThatRanOutLeavesItsSlot) {
    const Shared<inventoryInfo> medkit = entry("Medkit", [](inventoryInfo& info) { info.amount = 3; });
    put(0, medkit);
    put(1, gun("Rifle"));
    // The texts are compared after the update call, which rereads both sources: the entry's amount
    // for the medkit and the weapon's own clipSize for the gun, so 10/20 becomes 4/20.
    medkit->amount = 2;
    firing("Rifle").weaponSettings.clipSize = 4;
    bar->updateAllQuickAccessSlotsAmount();
    EXPECT_EQ(amountOf(0), "2");
    EXPECT_EQ(amountOf(1), "4/20");

    // -1 stands for the last slot; past the end is ignored.
    put(9, entry("Rope", [](inventoryInfo& info) { info.amount = 5; }));
    slot(9).inventoryInfoAssigned->amount = 4;
    bar->updateQuickAccesSlotAmount(-1);
    EXPECT_EQ(amountOf(9), "4");
    // Valid indices are 0 to 9, so 10 is the first one past the end. Nothing is compared
    // afterwards: the call just has to return.
    bar->updateQuickAccesSlotAmount(10);

    medkit->amount = 0;
    bar->updateQuickAccessSlotAmountByName("Medkit");
    EXPECT_FALSE(slot(0).slotActive);
}

TEST_F(InventoryQuickAccessSlotsSystemTest, DigitsSelectTheirSlotsAndTheDigitOfTheGunInHandPutsItAway) {
    put(0, gun("Rifle"));
    put(9, gun("Pistol"));
    pressDigit(0);
    EXPECT_EQ(current(), "Pistol") << "0 is the tenth slot";
    EXPECT_FALSE(drawn()) << "a first press only selects";

    // Again within the least time between selections: nothing.
    pressDigit(0);
    EXPECT_FALSE(drawn());
    run(0.5s);
    pressDigit(0);
    ASSERT_TRUE(runUntil([&] { return drawn() && !weapons->currentWeaponIsMoving(); }, 3s));

    run(0.5s);
    pressDigit(0);
    ASSERT_TRUE(runUntil([&] { return !drawn() && !weapons->currentWeaponIsMoving(); }, 3s))
        << "the digit of the gun in hand holsters it";

    run(0.5s);
    pressDigit(1);
    EXPECT_EQ(current(), "Rifle");
}

TEST_F(InventoryQuickAccessSlotsSystemTest, DigitsDoNothingWhileThePlayerIsBusyOrTheKeysArePaused) {
    struct Case {
        const char* what;
        std::function<void(playerController&, inventoryQuickAccessSlotsSystem&)> setUp;
    };
    const Case cases[] = {
        {"a device in use", [](playerController& c, inventoryQuickAccessSlotsSystem&) { c.usingDevice = true; }},
        {"the player menu open",
         [](playerController& c, inventoryQuickAccessSlotsSystem&) { c.playerMenuActive = true; }},
        {"unable to move", [](playerController& c, inventoryQuickAccessSlotsSystem&) { c.canMove = false; }},
        {"keys paused",
         [](playerController&, inventoryQuickAccessSlotsSystem& b) { b.quickAccessInputNumberKeysPaused = true; }},
        {"keys off",
         [](playerController&, inventoryQuickAccessSlotsSystem& b) { b.quickAccessInputNumberKeysEnabled = false; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case alters one flag, and a fresh scene keeps it from blocking the cases after it.
        build();
        put(1, gun("Pistol"));
        test.setUp(*findComponent<playerController>(), *bar);
        pressDigit(2);
        EXPECT_EQ(current(), "Rifle");
        // An accepted press would have stamped this time, so the check also catches a selection
        // that has started but not yet changed the current gun.
        EXPECT_EQ(bar->lastTimeQuickAccessSlotSelected, 0);
    }
}

TEST_F(InventoryQuickAccessSlotsSystemTest, NextWrapsToTheFirstFilledSlotAndAnEmptyBarSelectsNothing) {
    build("      changeWeaponsWithKeysActive: true\n");
    bar->inputSelectNextOrPreviousQuickAccessSlot(true);
    EXPECT_EQ(current(), "Rifle") << "nothing changes";
    EXPECT_EQ(bar->lastTimeQuickAccessSlotSelected, 0);

    put(1, gun("Pistol"));
    put(8, gun("Revolver"));
    // From index 8 the search passes the empty slots 9 and 0 and stops at 1.
    bar->currentSlotIndex = 8;
    bar->inputSelectNextOrPreviousQuickAccessSlot(true);
    EXPECT_EQ(current(), "Pistol");
    run(0.5s);
    // Going back from index 1 passes the empty slots 0 and 9 and stops at 8, the revolver.
    bar->currentSlotIndex = 1;
    bar->inputSelectNextOrPreviousQuickAccessSlot(false);
    EXPECT_EQ(current(), "Revolver") << "back from the second slot, past the first, wraps to the end";
}

TEST_F(InventoryQuickAccessSlotsSystemTest, APairGoesIntoTheSlotOfItsRightWeaponAndClearsTheLeftWeaponsOldSlot) {
    put(9, gun("Rifle"));
    put(2, gun("Pistol"));
    // The first argument is the right weapon. Its number key, not a slot index, leads to the slot,
    // so that key has to be up to date before the call.
    bar->updateDualWeaponSlotInfo("Rifle", "Pistol");
    EXPECT_TRUE(slot(9).secondarySlotActive) << "the rifle's key is 0, so the pair is in the tenth slot";
    EXPECT_EQ(slot(9).firstElementName, "Rifle");
    EXPECT_EQ(slot(9).secondElementName, "Pistol");
    EXPECT_EQ(amountOf(9), "");
    EXPECT_TRUE(shown(slot(9).slotMainDualContent));
    EXPECT_FALSE(shown(slot(9).slotMainSingleContent));
    EXPECT_FALSE(slot(2).slotActive) << "the left weapon's old slot is emptied";
    EXPECT_EQ(keyOf("Pistol"), 0) << "both guns take the pair's digit";
    EXPECT_FALSE(bar->activatingDualWeaponSlot);
    EXPECT_EQ(inventory->currentRighWeaponName, "Rifle");
    EXPECT_EQ(inventory->currentLeftWeaponName, "Pistol");
    EXPECT_EQ(bar->getFirstSingleWeaponSlot(""), "") << "a pair is no single gun";

    // Split again, the right weapon keeps the slot and the left one takes the first free slot.
    bar->updateSingleWeaponSlotInfo("Rifle", "Pistol");
    EXPECT_FALSE(slot(9).secondarySlotActive);
    EXPECT_EQ(slot(9).Name, "Rifle");
    EXPECT_TRUE(shown(slot(9).slotMainSingleContent));
    EXPECT_EQ(slot(0).Name, "Pistol");
    EXPECT_EQ(keyOf("Pistol"), 1);
    // The argument is a gun to leave out, and the lowest slot wins: without the pistol in slot 0
    // the answer is the rifle in slot 9, and with nothing left out it is the pistol.
    EXPECT_EQ(bar->getFirstSingleWeaponSlot("Pistol"), "Rifle");
    EXPECT_EQ(bar->getFirstSingleWeaponSlot(""), "Pistol");

    // A pair whose partner is gone leaves its right weapon alone in its slot, and takes no other slot.
    bar->updateQuickAccessSlotInfo(-1, nullptr, bar->quickAccessSlotInfoList[0], nullptr);
    bar->updateDualWeaponSlotInfo("Rifle", "Pistol");
    bar->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot("Rifle");
    EXPECT_FALSE(slot(9).secondarySlotActive);
    EXPECT_EQ(slot(9).Name, "Rifle");
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(slot(i).slotActive) << i;
}

TEST_F(InventoryQuickAccessSlotsSystemTest, APairDisplacedFromTheRightWeaponsSlotIsSplitIntoFreeSlots) {
    gun("Rifle");
    put(0, gun("Pistol"));
    put(1, gun("Revolver"));
    put(5, gun("Carbine"));
    bar->updateDualWeaponSlotInfo("Pistol", "Revolver");
    ASSERT_TRUE(slot(0).secondarySlotActive);
    ASSERT_FALSE(slot(1).slotActive);

    // The rifle, given the pistol's key, pairs with the carbine in the pistol's slot: the old pair's guns each go
    // alone to the first free slot, and the carbine's old slot is emptied.
    firing("Rifle").setNumberKey(1);
    bar->updateDualWeaponSlotInfo("Rifle", "Carbine");
    EXPECT_EQ(slot(0).firstElementName, "Rifle");
    EXPECT_EQ(slot(0).secondElementName, "Carbine");
    EXPECT_EQ(slot(1).Name, "Pistol");
    EXPECT_FALSE(slot(1).secondarySlotActive);
    EXPECT_EQ(slot(2).Name, "Revolver");
    EXPECT_FALSE(slot(5).slotActive);

    // With one slot free, the displaced pair moves there whole.
    build();
    gun("Rifle");
    put(0, gun("Pistol"));
    put(1, gun("Revolver"));
    bar->updateDualWeaponSlotInfo("Pistol", "Revolver");
    // Pairing has just emptied slot 1, so rations fill 1 to 8 and the carbine 9. The one free slot
    // is the one the carbine leaves as it joins the rifle.
    for (int i = 1; i < 9; ++i) put(i, entry("Ration " + std::to_string(i)));
    put(9, gun("Carbine"));
    firing("Rifle").setNumberKey(1);
    bar->updateDualWeaponSlotInfo("Rifle", "Carbine");
    EXPECT_EQ(slot(0).secondElementName, "Carbine");
    EXPECT_TRUE(slot(9).secondarySlotActive);
    EXPECT_EQ(slot(9).firstElementName, "Pistol");
    EXPECT_EQ(slot(9).secondElementName, "Revolver");

    // A new partner for the same right weapon: only the old partner moves out, alone, even to the one free slot, so
    // that the right weapon is not on the bar twice.
    build();
    put(0, gun("Pistol"));
    put(1, gun("Revolver"));
    bar->updateDualWeaponSlotInfo("Pistol", "Revolver");
    for (int i = 1; i < 9; ++i) put(i, entry("Ration " + std::to_string(i)));
    put(9, gun("Carbine"));
    bar->updateDualWeaponSlotInfo("Pistol", "Carbine");
    EXPECT_EQ(slot(0).firstElementName, "Pistol");
    EXPECT_EQ(slot(0).secondElementName, "Carbine");
    EXPECT_EQ(slot(9).Name, "Revolver");
    EXPECT_FALSE(slot(9).secondarySlotActive);
}

TEST_F(InventoryQuickAccessSlotsSystemTest, TheWeaponManagerPairsTheGunInHandWithTheFirstSingleGunOnTheBar) {
    weapons->storePickedWeaponsOnInventory = true;
    // The weapon manager gets to the bar by way of the inventory: this line gives it the
    // inventory, whose own link to the bar comes from the scene text.
    weapons->playerInventoryManager = Ref(*inventory);
    put(0, gun("Rifle"));
    put(1, gun("Pistol"));
    put(2, gun("Revolver"));
    pressDigit(2);
    ASSERT_EQ(current(), "Pistol");

    // The selected pistol becomes the right weapon. Its partner is the first single gun other than
    // itself, so the rifle in slot 0 wins over the revolver in slot 2.
    weapons->drawDualWeaponsIfNotCarryingWeapons();
    EXPECT_EQ(weapons->currentRighWeaponName, "Pistol");
    EXPECT_EQ(weapons->currentLeftWeaponName, "Rifle");
    EXPECT_TRUE(slot(1).secondarySlotActive);
    EXPECT_EQ(slot(1).secondElementName, "Rifle");
    EXPECT_FALSE(slot(0).slotActive);
    EXPECT_TRUE(weapons->changingDualWeapon);
    EXPECT_TRUE(slot(1).currentlySelectedIcon->active()) << "the pair's slot is the selected one";
}

TEST_F(InventoryQuickAccessSlotsSystemTest, TheBarShowsForAMomentAfterASelectionWhenNotShownAlways) {
    build("      showQuickAccessSlotsAlways: false\n");
    put(3, gun("Pistol"));
    // Starts the bar under the menu, so finding it over the game afterwards proves that the
    // selection moved it.
    bar->moveQuickAccessSlotsToInventory();
    // Takes the number of the slot counted from 1: 4 means index 3.
    bar->showQuickAccessSlotsParentWhenSlotSelected(4);
    run(0.1s);
    // The reference is kept because the bar's path changes when it moves under In Menu, while the
    // object stays the same.
    const Ref<SceneObject> barObject = findObject("Over Game/Bar", Inactive::Include);
    EXPECT_EQ(barObject->transform().parent()->object().name(), "Over Game");
    EXPECT_NEAR(barObject->transform().localScale().x, 0.7f, 1e-5f);
    EXPECT_TRUE(shown(findObject("Over Game/Marker", Inactive::Include)));
    EXPECT_TRUE(shown(slot(3).currentlySelectedIcon));
    EXPECT_EQ(bar->currentSlotIndex, 3);
    EXPECT_TRUE(isNear(findObject("Over Game/Marker", Inactive::Include)->transform().position(),
                       slot(3).slotSelectedIconPosition->position()));
    // With the 0.1 s above, 1.2 s have passed since the selection, by which time the bar must be
    // back in the menu.
    run(1.1s);
    EXPECT_EQ(barObject->transform().parent()->object().name(), "In Menu");
    EXPECT_FALSE(shown(findObject("Over Game/Marker", Inactive::Include)));
}

TEST_F(InventoryQuickAccessSlotsSystemTest, AMeleeSlotHolstersTheGunInHandAndThenCallsTheMeleeModeCallbacks) {
    put(0, gun("Rifle"));
    put(1, entry("Axe", [](inventoryInfo& info) { info.isWeapon = info.isMeleeWeapon = info.canBeEquiped = true; }));
    pressDigit(1);
    run(0.5s);
    pressDigit(1);
    ASSERT_TRUE(runUntil([&] { return drawn() && !weapons->currentWeaponIsMoving(); }, 3s));

    int meleeCalls = 0;
    bool awayAtTheCall = false;
    const Connection modeChange = bar->eventToSetMeleeWeaponsMode.connect([&] {
        ++meleeCalls;
        // The state is read inside the handler, since a check after the change could not tell
        // whether the gun went away before or after the call.
        awayAtTheCall = !drawn() && weapons->checkPlayerIsNotCarringWeapons();
    });
    run(0.5s);
    pressDigit(2);
    EXPECT_TRUE(bar->changeOfWeaponsInProccess);
    EXPECT_EQ(meleeCalls, 0) << "not before the gun is away";
    ASSERT_TRUE(runUntil([&] { return !bar->changeOfWeaponsInProccess; }, 5s));
    EXPECT_EQ(meleeCalls, 1);
    EXPECT_TRUE(awayAtTheCall) << "the rifle was holstered first";
}

TEST_F(InventoryQuickAccessSlotsSystemTest, AModeChangeGoesOnAfterFourSecondsWhenTheOldWeaponIsNeverSeenAway) {
    build("      showDebugPrint: true\n");
    put(1, entry("Axe", [](inventoryInfo& info) { info.isWeapon = info.isMeleeWeapon = info.canBeEquiped = true; }));
    int meleeCalls = 0;
    const Connection modeChange = bar->eventToSetMeleeWeaponsMode.connect([&] { ++meleeCalls; });
    pressDigit(2);
    ASSERT_TRUE(bar->changeOfWeaponsInProccess);
    // An action that keeps running on the player never lets the old weapon count as put away.
    findComponent<playerController>()->actionActive = true;
    // 3.8 s and then at most 0.5 s more bracket the four-second limit: no call shortly before it,
    // one call around it.
    run(3.8s);
    EXPECT_EQ(meleeCalls, 0);
    ASSERT_TRUE(runUntil([&] { return meleeCalls == 1; }, 0.5s));
    EXPECT_EQ(timesLogged("Check time too long for quick access slots, cancelling"), 1);
    run(0.1s);
    EXPECT_FALSE(bar->changeOfWeaponsInProccess);
}

TEST_F(InventoryQuickAccessSlotsSystemTest, FireWeaponsModeOffChangesModeThroughTheCallbacksBeforeSelecting) {
    int modeCalls = 0;
    const Connection modeChange = bar->eventToSetFireWeaponsMode.connect([&] {
        // The handler switches the mode on itself, so that the selection that follows finds it
        // active.
        ++modeCalls;
        weapons->weaponsModeActive = true;
    });
    put(1, gun("Pistol"));
    weapons->weaponsModeActive = false;
    pressDigit(2);
    EXPECT_TRUE(bar->changeOfWeaponsInProccess);
    EXPECT_EQ(modeCalls, 0) << "not before the old weapon is put away";
    // No gun is in hand, so nothing has to be holstered and the change must end within a second,
    // far below the four-second limit.
    ASSERT_TRUE(runUntil([&] { return !bar->changeOfWeaponsInProccess; }, 1s));
    EXPECT_EQ(modeCalls, 1);
    EXPECT_EQ(current(), "Pistol");
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// The stocked inventory with a bar of two slots, each with its amount text.
class QuickAccessUseTest : public testing::StockedInventory {
protected:
    // hero and inventory belong to the base class and so exist before this member is built. The
    // bar gets its inventory in the set-up function; the constructor adds the link the other way.
    inventoryQuickAccessSlotsSystem& bar = hero.addComponent<inventoryQuickAccessSlotsSystem>(
        [this](inventoryQuickAccessSlotsSystem& it) { it.mainInventoryManager = Ref(inventory); });

    QuickAccessUseTest() {
        inventory.mainInventoryQuickAccessSlotsSystem = Ref(bar);
        // The slots are made by hand with nothing but an amount text, and
        // initializeQuickAccessSlots() is not called, so the bar has to work here without icons,
        // key labels or content objects.
        for (int i = 0; i < 2; ++i) {
            const Shared<slotInfo> slot = makeShared<slotInfo>();
            slot->amountText = Ref(SceneObject::create("Amount").addComponent<Label>());
            bar.quickAccessSlotInfoList.push_back(slot);
        }
        bar.setCustomizingCharacterActiveState(false);
    }
    slotInfo& barSlot(int index) const { return *bar.quickAccessSlotInfoList[index]; }
};

TEST_F(QuickAccessUseTest, UsingTheLastUnitFromItsSlotEmptiesTheSlot) {
    // put() here comes from the stocked inventory and fills an inventory slot; the bar's slot is
    // filled by the separate call below it.
    put(0, *medkits, 2);
    bar.updateQuickAccessSlotInfo(0, inventory.inventoryList[0], nullptr, nullptr);
    ASSERT_EQ(barSlot(0).amountText->text, "2");

    bar.checkQuickAccessSlotToSelect(0);
    EXPECT_EQ(medkitBehaviour.timesUsed, 1);
    EXPECT_EQ(slot(0).amount, 1);
    EXPECT_EQ(barSlot(0).amountText->text, "1");
    EXPECT_FALSE(inventory.usingCurrentObjectFromQuickAccessSlotsInventory);

    // Without the pause the second use would fall within the least time between selections.
    run(0.5s);
    bar.checkQuickAccessSlotToSelect(0);
    EXPECT_EQ(medkitBehaviour.timesUsed, 2);
    EXPECT_FALSE(barSlot(0).slotActive);
    EXPECT_EQ(barSlot(0).amountText->text, "");
}

TEST_F(QuickAccessUseTest, AnInfiniteObjectStaysInItsSlot) {
    medkits->infiniteAmount = true;
    // The amount is 1, so a use that counted down would reach 0 and empty the slot, as in the test
    // above.
    put(1, *medkits, 1);
    bar.updateQuickAccessSlotInfo(1, inventory.inventoryList[1], nullptr, nullptr);
    bar.checkQuickAccessSlotToSelect(1);
    EXPECT_EQ(medkitBehaviour.timesUsed, 1);
    EXPECT_TRUE(barSlot(1).slotActive);
    EXPECT_EQ(barSlot(1).amountText->text, "Inf");
}

}  // namespace
}  // namespace Velmora
