/*
 * Checks that what a player picks up lands in the inventory slots, by laying a pickup beside the
 * player, making it detect the player, and comparing the slots, the HUD lines and what the pickup
 * has left. The fixture spawns one stage from text, connects the player's component hub by hand
 * and runs two frames, so that a test begins with a settled inventory. A laid pickup carries a
 * child record copied from the catalogue, which ties the names used here to the names in the
 * stage. Detection is called directly instead of through physics, and an object's disappearance is
 * checked one frame after the take.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Health/applyDamage.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/PickUps/inventoryExtraSpacePickup.h"
#include "framework/PickUps/inventoryPickup.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/PickUps/pickUpsScreenInfo.h"
#include "framework/PickUps/weaponPickup.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Inventory/StockedInventory.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

// A player who keeps its weapons in an inventory of three slots of 30, shown by three views, and owns a rifle but not
// yet a pistol; a catalogue of both and of arrows.
class InventoryPickupsTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the stage has to come first: the
    // two members below look up objects that it spawns. With 30 units to a slot and the rifle
    // holding one slot of three, 60 units of another object fit.
    Ref<SceneObject> stage =
        spawnFromText(armedCharacter(armedWeapon("Rifle", 1, "", true) + armedWeapon("Pistol", 2, "", false), R"(
      storePickedWeaponsOnInventory: true
      playerInventoryManager: .
      mainInventoryListManager: /Catalogue)",
                                     R"(
  Catalogue:
    inventoryListManager:
      inventoryCategoryInfoList:
        - Name: Weapons
          inventoryList:
            - {Name: Rifle, inventoryGameObject: /Models/Rifle, isWeapon: true, canBeEquiped: true}
            - {Name: Pistol, inventoryGameObject: /Models/Pistol, isWeapon: true, canBeEquiped: true}
        - Name: Things
          inventoryList:
            - {Name: Arrows, inventoryGameObject: /Models/Arrows}
            - {Name: Bag, inventoryGameObject: /Models/Bag}
            - {Name: Medkit, inventoryGameObject: /Models/Medkit, canBeUsed: true, useNewBehaviorOnUse: true,
               inventoryObjectPrefab: /Medkit Template}
  Models: {active: false, children: {Rifle: {}, Pistol: {}, Arrows: {}, Bag: {}, Medkit: {}}}
  Medkit Template:
    active: false
    inventoryObject: {inventoryObjectInfo: {Name: Medkit, inventoryGameObject: /Models/Medkit}, mainObjectOnInventory: .}
    spendingObjectOnInventory: {}
  Hud:
    Canvas: {}
    children:
      Line: {active: false, Widget: {size: [200, 30]}, Label: {}}
  Menu:
    Canvas: {}
    children:
      Slots:
        children:
          First: {inventoryMenuIconElement: {iconName: ./Name, amount: ./Amount}, children: {Name: {Label: {}}, Amount: {Label: {}}}}
          Second: {inventoryMenuIconElement: {iconName: ./Name, amount: ./Amount}, children: {Name: {Label: {}}, Amount: {Label: {}}}}
          Third: {inventoryMenuIconElement: {iconName: ./Name, amount: ./Amount}, children: {Name: {Label: {}}, Amount: {Label: {}}}})",
                                     R"(
    tag: Player
    pickUpsScreenInfo: {pickUpScreenInfoEnabled: true, durationTimerPerText: 5, verticalDistance: 30,
                        originalText: /Hud/Line, pickupsInfoParent: /Hud}
    inventoryManager:
      weaponsManager: .
      mainInventoryListManager: /Catalogue
      storePickedWeaponsOnInventory: true
      equipWeaponsWhenPicked: true
      checkDurabilityOnObjectEnabled: false
      amountPerSlot: 30
      inventorySlotAmount: 3
      menuIconElementList: [/Menu/Slots/*]
      inventoryList: [{Name: Empty Slot}, {Name: Empty Slot}, {Name: Empty Slot}])"));
    Ref<SceneObject> hero = findObject("Hero");
    // Bound once to the component in the spawned stage; the pointer is dereferenced at once, so
    // the hero's text must keep its inventoryManager entry.
    inventoryManager& inventory = *hero->getComponent<inventoryManager>();

    InventoryPickupsTest() {
        // The catalogue is brought up to date before the inventory, which names it as its main
        // list. The two hub links are not part of the stage text and are set here, before the
        // first frame runs.
        findComponent<inventoryListManager>()->updateSingleInventoryList();
        playerComponentsManager& hub = *hero->getComponent<playerComponentsManager>();
        hub.mainInventoryManager = Ref(inventory);
        hub.mainPickUpsScreenInfo = hero->getComponent<pickUpsScreenInfo>();
        inventory.updateFullInventorySlots();
        runFrames(2);
    }

    /// A pickup of that kind beside the player, carrying its inventory record, taken as soon as it is accepted.
    template <class Kind>
    Kind& lay(const std::string& name, int amount, bool byButton = false) {
        // The Kind component reads its settings from the callbacks, so the options are in place
        // before the frame at the end runs. With the flight to the player turned off, a trigger
        // pickup is taken inside the detection call itself.
        SceneObject& object = SceneObject::create(name + " Pickup");
        object.addComponent<pickUpObject>([&](pickUpObject& it) {
            it.amount = amount;
            it.moveToPlayerOnTrigger = false;
            it.usePickupIconOnScreen = false;
            if (byButton) it.pickUpOption = pickUpObject::pickUpMode::button;
        });
        Kind& kind = object.addComponent<Kind>([](Kind& it) {
            it.useCustomPickupMessage = false;
            it.storePickupOnInventory = true;
        });
        // The record is a child of the pickup and exists before the first frame. Its lookup result
        // is dereferenced unchecked, so the name has to be one of the catalogue's: Rifle, Pistol,
        // Arrows, Bag or Medkit.
        SceneObject::create("Record", Ref(object.transform()))
            .template addComponent<inventoryObject>([&](inventoryObject& it) {
                it.inventoryObjectInfo = *findComponent<inventoryListManager>()->getInventoryInfoFromName(name);
            });
        runFrames(1);
        return kind;
    }
    // Stands in for the trigger contact. The remembered object is cleared first, because a pickup
    // does not look again at the object it detected last, and the hero would then be passed over.
    void find(pickupType& kind) {
        pickUpObject& pickup = *kind.object().template getComponent<pickUpObject>();
        pickup.gameObjectDetected = nullptr;
        pickup.checkTriggerInfoByGameObject(hero);
    }
    // Empty slots are listed too, as "Empty Slot" with 0, so a comparison fixes the number and
    // order of the slots as well as their contents.
    std::vector<std::pair<std::string, int>> slots() const {
        std::vector<std::pair<std::string, int>> found;
        for (const Shared<inventoryInfo>& slot : inventory.inventoryList) found.emplace_back(slot->Name, slot->amount);
        return found;
    }
    static std::string lines() {
        std::string text;
        // The menu's slot names and amounts are labels as well, so only active labels directly
        // under Hud count as message lines. The inactive template line is left out by the same
        // test.
        for (const Ref<Label>& label : findComponents<Label>())
            if (label->object().active() && label->object().transform().parent() == Ref(findObject("Hud")->transform()))
                text += label->text + ";";
        return text;
    }
};

using Slots = std::vector<std::pair<std::string, int>>;

// No pickup is involved: the rifle's slot comes from the weapon being owned, and the pistol, not
// owned, gets none. The menu label is checked too, because it is a separate copy of the name that
// must follow the slot.
TEST_F(InventoryPickupsTest, TheOwnedWeaponsAreInTheInventoryFromTheStart) {
    EXPECT_EQ(slots(), (Slots{{"Rifle", 1}, {"Empty Slot", 0}, {"Empty Slot", 0}}));
    EXPECT_EQ(findObject("Menu/Slots/First/Name")->getComponent<Label>()->text, "Rifle");
    EXPECT_EQ(inventory.inventoryList[0]->mainWeaponObjectInfo,
              Ref<weaponObjectInfo>(findObject("Rifle")->getComponent<IKWeaponSystem>()))
        << "the slot is linked to the weapon of its name";
}

TEST_F(InventoryPickupsTest, AButtonPickupStoresWhatFitsAndKeepsTheRest) {
    inventoryPickup& arrows = lay<inventoryPickup>("Arrows", 70, true);
    pickUpObject& pickup = *arrows.object().getComponent<pickUpObject>();
    // Detection alone takes nothing from a button pickup; the press on the next line does. Of 70
    // arrows, two free slots take 30 each, so 60 are stored and 10 stay in the pickup. The message
    // gives the 60 taken, not the 70 offered.
    find(arrows);
    pickup.pickObjectByButton();
    EXPECT_EQ(slots(), (Slots{{"Rifle", 1}, {"Arrows", 30}, {"Arrows", 30}}));
    EXPECT_EQ(pickup.amount, 10);
    EXPECT_EQ(lines(), "Arrows x 60;");
    // A pickup that was removed would be gone after this frame, so the check that follows would
    // notice a removal that is only carried out later.
    runFrames(1);
    EXPECT_TRUE(Ref(pickup.object())) << "the rest waits on the ground";
}

TEST_F(InventoryPickupsTest, APickedWeaponIsStoredAndStaysHolsteredWhenTheManagerDoesNotDrawPickedWeapons) {
    weaponPickup& pistol = lay<weaponPickup>("Pistol", 1);
    pistol.setWeaponName("Pistol");
    // The reference is made while the pickup still exists. It turns false once the object is
    // destroyed, whereas the plain C++ reference pistol must not be used after the take.
    const Ref<SceneObject> object(pistol.object());
    find(pistol);
    EXPECT_EQ(slots(), (Slots{{"Rifle", 1}, {"Pistol", 1}, {"Empty Slot", 0}}));
    // The inventory has equipWeaponsWhenPicked set, and still the slot is not equipped and the
    // weapon not enabled: storing a weapon and drawing it are separate outcomes here.
    EXPECT_FALSE(inventory.inventoryList[1]->isEquipped);
    EXPECT_FALSE(findObject("Pistol")->getComponent<IKWeaponSystem>()->weaponEnabled);
    EXPECT_EQ(inventory.lastInventoryObjectPickedName, "Pistol");
    runFrames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(lines(), "Pistol Picked;");
}

// The same slots result as from a pistol pickup, but reached through the weapons manager with no
// pickup object, so the storing does not depend on the pickup's own code path.
TEST_F(InventoryPickupsTest, AWeaponGivenByNameIsStoredInTheInventory) {
    findComponent<playerWeaponsManager>()->enableWeaponByName("Pistol");
    EXPECT_EQ(slots(), (Slots{{"Rifle", 1}, {"Pistol", 1}, {"Empty Slot", 0}}));
}

// The amount of this kind counts slots, not units to store: 3 slots and an amount of 2 make 5. The
// limit and the list are checked separately, since a raised limit without new entries would leave
// nothing to fill.
TEST_F(InventoryPickupsTest, AnExtraSpacePickupAddsTheSlotsOfItsRecord) {
    inventoryExtraSpacePickup& bag = lay<inventoryExtraSpacePickup>("Bag", 2);
    find(bag);
    EXPECT_EQ(inventory.inventorySlotAmount, 5);
    EXPECT_EQ(inventory.inventoryList.count(), 5);
    EXPECT_EQ(lines(), "+2 slots added to inventory;");
}

TEST_F(InventoryPickupsTest, AnObjectGivenToTheCharacterIsStoredWhenThereIsRoomForAllOfIt) {
    const Ref<Transform> place(hero->transform());
    // Fixes the arguments that do not matter to these checks, and passes on whether the object was
    // stored.
    const auto give = [&](const std::string& name, int amount) {
        return applyDamage::giveInventoryObjectToCharacter(hero, name, amount, place, 0, 0, ForceMode::Impulse, 0,
                                                           false);
    };
    // The 50 arrows are split over the free slots as 30 and 20, and reported in one line with the
    // total.
    EXPECT_TRUE(give("Arrows", 50));
    EXPECT_EQ(slots(), (Slots{{"Rifle", 1}, {"Arrows", 30}, {"Arrows", 20}}));
    EXPECT_EQ(lines(), "Arrows x 50;");
    // A name that the catalogue does not hold gives false and one log entry; the slots are not
    // touched.
    EXPECT_FALSE(give("Sword", 1));
    EXPECT_EQ(timesLogged("Inventory object called Sword not found"), 1);

    // Fills the remaining room by hand: all three slots now stand at the limit of 30. Five more
    // arrows are then refused as a whole, and the total stays at the two arrow slots' 30 + 30 =
    // 60.
    inventory.inventoryList[0]->amount = 30;
    inventory.inventoryList[2]->amount = 30;
    EXPECT_FALSE(give("Arrows", 5)) << "a full inventory takes nothing";
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Arrows"), 60);
}

TEST_F(InventoryPickupsTest, APickupUsedWhenTakenIsStoredAndThenUsedOnce) {
    inventoryPickup& medkits = lay<inventoryPickup>("Medkit", 2);
    // Set after the pickup's first frame but before detection, which is when the take happens and
    // the flag matters.
    medkits.useInventoryObjectWhenPicked = true;
    find(medkits);
    // The stage's Medkit Template is inactive, so the search has to include inactive objects. Two
    // medkits are stored and one unit is used, which leaves 1 in the slot; a second use would
    // empty it.
    EXPECT_EQ(findComponent<spendingObjectOnInventory>(Inactive::Include)->unitsAsked, 1);
    EXPECT_EQ(slots(), (Slots{{"Rifle", 1}, {"Medkit", 1}, {"Empty Slot", 0}}));
}

}  // namespace
}  // namespace Velmora
