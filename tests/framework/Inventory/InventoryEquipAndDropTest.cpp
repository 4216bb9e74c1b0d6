/*
 * Builds a whole scene from text, with an armed character, its inventory, a catalogue and a menu,
 * and checks what equipping, dropping and combining do to it. One fixture holds the plain
 * inventory, the other adds a quick-access bar and armour slots. Most tests select an entry or a
 * pair on the inventory, call the operation a menu button would trigger, then read back several
 * witnesses: slot amounts, the message panel, the test gadget's call log, the weapons' enabled
 * state or the names on the bar. Many tests set flags directly on shared components, so later
 * steps depend on the state earlier ones left.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Vehicles/riderSeatSteps.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Inventory/QuickAccessBarText.h"
#include "tests/framework/Inventory/inventoryTestGadget.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::inventoryTestGadget;

// The catalogue's records: three fire weapons, ammunition in boxes, a gadget whose behaviour can refuse, and a scope
// and a barrel that make a sniper kit.
const std::string catalogue = R"(
  Catalogue:
    inventoryListManager:
      inventoryCategoryInfoList:
        - Name: Everything
          inventoryList:
            - {Name: Rifle, inventoryGameObject: /Models/Rifle, inventoryObjectPrefab: /Rifle Pickup, isWeapon: true,
               canBeEquiped: true, canBeDropped: true}
            - {Name: Pistol, inventoryGameObject: /Models/Pistol, isWeapon: true, canBeEquiped: true}
            - {Name: Revolver, inventoryGameObject: /Models/Revolver, isWeapon: true, canBeEquiped: true}
            - {Name: Ammo, inventoryGameObject: /Models/Ammo, inventoryObjectPrefab: /Ammo Pickup, canBeDropped: true}
            - {Name: Gadget, inventoryGameObject: /Models/Gadget, inventoryObjectPrefab: /Gadget Pickup, canBeEquiped: true}
            - {Name: Scope, inventoryGameObject: /Models/Scope, inventoryObjectPrefab: /Kit Pickup, canBeCombined: true,
               objectToCombine: /Models/Barrel, combinedObject: /Kit Pickup}
            - {Name: Barrel, inventoryGameObject: /Models/Barrel, canBeCombined: true}
            - {Name: Sniper Kit, inventoryGameObject: /Models/Kit, inventoryObjectPrefab: /Kit Pickup}
  Models:
    active: false
    children: {Rifle: {}, Pistol: {}, Revolver: {}, Ammo: {}, Gadget: {}, Scope: {}, Barrel: {}, Kit: {}, Helmet: {},
               Cap: {}}
  Rifle Pickup: {active: false, BoxCollider: {size: [0.2, 0.2, 1]}}
  Ammo Pickup:
    active: false
    BoxCollider: {size: [0.2, 0.2, 0.2]}
    Rigidbody: {}
    pickUpObject: {usePickupIconOnScreen: false}
    inventoryPickup: {}
    children:
      Prompt: {deviceStringAction: {}}
      Record: {inventoryObject: {inventoryObjectInfo: {Name: Ammo, inventoryGameObject: /Models/Ammo}}}
  Gadget Pickup:
    active: false
    inventoryObject: {inventoryObjectInfo: {Name: Gadget, inventoryGameObject: /Models/Gadget},
                      mainObjectOnInventory: .}
    inventoryTestGadget: {}
  Kit Pickup:
    active: false
    inventoryObject: {inventoryObjectInfo: {Name: Sniper Kit, inventoryGameObject: /Models/Kit, amount: 1}}
  Messages:
    active: false
    children: {Text: {Label: {}}}
  Menu:
    Canvas: {}
    children:
      Slots:
        children:)";

// One view in the menu for each of the eight slots.
std::string slotViews() {
    std::string views;
    for (int index = 0; index < 8; index++)
        views += fmt::format(R"(
          {0}:
            inventoryMenuIconElement: {{icon: ./Icon, iconName: ./Name, amount: ./Amount, equipedIcon: ./Equipped}}
            children: {{Icon: {{RawPicture: {{}}}}, Name: {{Label: {{}}}}, Amount: {{Label: {{}}}},
                       Equipped: {{active: false}}}})",
                             index);
    return views;
}

// The character's slots, as a restored inventory leaves them, with at most 30 units a slot.
constexpr const char* inventory = R"(
    inventoryManager:
      weaponsManager: .
      mainInventoryListManager: /Catalogue
      storePickedWeaponsOnInventory: true
      amountPerSlot: 30
      inventorySlotAmount: 8
      menuIconElementList: [/Menu/Slots/*]
      usedObjectMessage: /Messages
      usedObjectMessageTime: 2
      combinedObjectMessage: /Messages
      combineObjectMessageTime: 2
      unableToCombineMessage: These do not fit together
      notEnoughSpaceToCombineMessage: No room for the result
      maxNumberOfWeaponsEquippedMessage: Your hands are full
      inventoryList:
        - {Name: Rifle, inventoryGameObject: /Models/Rifle, amount: 1, isWeapon: true, canBeEquiped: true}
        - {Name: Pistol, inventoryGameObject: /Models/Pistol, amount: 1, isWeapon: true, canBeEquiped: true}
        - {Name: Revolver, inventoryGameObject: /Models/Revolver, amount: 1, isWeapon: true, canBeEquiped: true}
        - {Name: Ammo, inventoryGameObject: /Models/Ammo, amount: 10, canBeDropped: true}
        - {Name: Gadget, inventoryGameObject: /Models/Gadget, amount: 1, canBeEquiped: true}
        - {Name: Empty Slot}
        - {Name: Empty Slot}
        - {Name: Empty Slot})";

std::string scene() {
    // The option block keeps the leading indentation and line break of its raw string, since it is
    // spliced into a larger indented text where the depth decides which component a key belongs
    // to. The catalogue must come directly before the slot views, because its last line is the
    // open "children:" they fill.
    return armedCharacter(armedWeapon("Rifle", 1, "", false) + armedWeapon("Pistol", 2, "", false) +
                              armedWeapon("Revolver", 3, "", false),
                          R"(
      storePickedWeaponsOnInventory: true
      drawWeaponWhenPicked: true
      playerInventoryManager: .
      mainInventoryListManager: /Catalogue
      canDropWeapons: true
      dropWeaponForceThirdPerson: 200)",
                          catalogue + slotViews(), inventory);
}

class InventoryEquipAndDropTest : public EngineTest {
protected:
    // The body runs after the member initialisers below, so the scene is already spawned and bag
    // refers to a live component. Time is advanced before the full slots are refreshed, and each
    // test starts from that state.
    InventoryEquipAndDropTest() {
        run(0.6s);
        bag.updateFullInventorySlots();
    }

    // Must stay the first member. Members are initialised in declaration order, and the three
    // references after it dereference search results that exist only once this scene has been
    // spawned.
    Ref<SceneObject> stage = spawnFromText(scene());
    inventoryManager& bag = *findComponent<inventoryManager>();
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    // The gadget's behaviour sits on the Gadget Pickup template, which is inactive, so the search
    // has to include inactive objects. This instance records the calls that the tests compare in
    // order.
    inventoryTestGadget& gadget = *findComponent<inventoryTestGadget>(Inactive::Include);

    // Gives the first entry with the name in slot order, or null when no slot has it. When an
    // object is split over two stacks only the earlier one is found, so tests about stacks use
    // amountsOf or keep their own pointer.
    Shared<inventoryInfo> slot(const std::string& name) const {
        for (const Shared<inventoryInfo>& entry : bag.inventoryList)
            if (entry->Name == name) return entry;
        return nullptr;
    }
    // Slot `index` becomes a copy of the record, keeping its own view.
    Shared<inventoryInfo> fill(int index, const inventoryInfo& record, int amount) {
        const Shared<inventoryInfo> target = bag.inventoryList[index];
        // The assignment below overwrites the entry in place, links to the menu included, so the
        // view and button are set aside first and put back afterwards. Pointers to the entry held
        // elsewhere stay valid. Everything else comes from the record, isEquipped included, which
        // the test with two equipped gadgets relies on; only the amount is then replaced.
        const Ref<inventoryMenuIconElement> view = target->menuIconElement;
        const Ref<Button> button = target->button;
        *target = inventoryInfo(record);
        target->menuIconElement = view;
        target->button = button;
        target->amount = amount;
        return target;
    }
    // Hands out the catalogue's own shared record, not a copy. Callers copy it before setting an
    // amount, otherwise the change would show up in the catalogue itself.
    Shared<inventoryInfo> catalogueRecord(const std::string& name) const {
        return findComponent<inventoryListManager>()->getInventoryInfoFromName(name);
    }
    // Takes the route of the menu: select, then act on the selection. The selection is left as the
    // inventory leaves it, so a test may call unEquipCurrentObject straight afterwards without
    // selecting again.
    void equip(const std::string& name) {
        bag.currentInventoryObject = slot(name);
        bag.equipCurrentObject();
    }
    // Finds the weapon carried by the character. The models under /Models have the same names but
    // are inactive, and this search does not ask for inactive objects. The result is dereferenced
    // unchecked, so the name must be one of the armed weapons.
    static IKWeaponSystem& handling(const std::string& name) {
        return *findObject(name)->getComponent<IKWeaponSystem>();
    }
    std::string current() const {
        return weapons.currentIKWeapon ? weapons.currentIKWeapon->getWeaponSystemName() : "";
    }
    // Lists the amounts in slot order. An empty list means that no slot carries the name any more,
    // which is how the tests tell an emptied slot from one that kept its name with an amount of 0.
    std::vector<int> amountsOf(const std::string& name) const {
        std::vector<int> amounts;
        for (const Shared<inventoryInfo>& entry : bag.inventoryList)
            if (entry->Name == name) amounts.push_back(entry->amount);
        return amounts;
    }
    // Used and combined objects share one message panel, so both kinds of message are read here.
    // Visibility decides, not the label alone: text left over on a hidden panel counts as no
    // message.
    static std::string message() {
        const Ref<SceneObject> panel = findObject("Messages", Inactive::Include);
        return panel->active() ? findObject("Messages/Text")->getComponent<Label>()->text : "";
    }
    // Collects the copies that drops leave in the scene. They are recognised by the name "Ammo
    // (inventory)", which the template, called Ammo Pickup, does not have.
    static List<Ref<pickUpObject>> droppedAmmo() {
        List<Ref<pickUpObject>> found;
        for (const Ref<pickUpObject>& pickup : findComponents<pickUpObject>())
            if (pickup->object().name() == "Ammo (inventory)") found.add(pickup);
        return found;
    }
};

TEST_F(InventoryEquipAndDropTest, ARifleEquippedFromTheInventoryIsDrawnAndDroppingItLeavesAPickup) {
    equip("Rifle");
    const Shared<inventoryInfo> rifle = slot("Rifle");
    EXPECT_TRUE(rifle->isEquipped);
    // The slot must point at the very component on the character's rifle, so the comparison is by
    // identity after converting the handling component to its weaponObjectInfo base.
    EXPECT_EQ(rifle->mainWeaponObjectInfo, Ref<weaponObjectInfo>(Ref(handling("Rifle"))));
    EXPECT_TRUE(handling("Rifle").weaponEnabled);
    EXPECT_EQ(current(), "Rifle");
    // The drop below is made only once the rifle is carried and has stopped moving. The assertion
    // ends the test if that takes longer than 3 seconds, so a failed draw is not mistaken for a
    // failed drop.
    ASSERT_TRUE(runUntil([&] { return weapons.carryingWeaponInThirdPerson && !weapons.currentWeaponIsMoving(); }, 3s));

    weapons.dropWeapon();
    const Ref<SceneObject> dropped = weapons.getLastWeaponDroppedObject();
    ASSERT_TRUE(dropped);
    // The name is that of the template which the catalogue gives as the rifle's
    // inventoryObjectPrefab. The template itself is inactive, so the active check shows that a
    // usable object was put into the scene.
    EXPECT_EQ(dropped->name(), "Rifle Pickup");
    EXPECT_TRUE(dropped->active());
    EXPECT_EQ(amountsOf("Rifle"), std::vector<int>{}) << "the slot is emptied";
    EXPECT_FALSE(handling("Rifle").weaponEnabled);
    EXPECT_FALSE(bag.isAnyInventoryWeaponEquipped());
}

TEST_F(InventoryEquipAndDropTest, APickedWeaponIsDrawnAtOnceUnlessAnotherIsInHandWhenOnlyThenItShouldBe) {
    // Both guns are taken out first so that picking them up again really adds an entry. The
    // revolver stays in its slot but is not equipped, so nothing is in hand when the rifle
    // arrives.
    bag.removeObjectAmountFromInventoryByName("Rifle", 1);
    bag.removeObjectAmountFromInventoryByName("Pistol", 1);
    bag.equipWeaponsWhenPicked = true;
    bag.equipPickedWeaponOnlyItNotPreviousWeaponEquipped = true;
    inventoryInfo rifle(*catalogueRecord("Rifle"));
    rifle.amount = 1;
    // The return value is the number of units taken, here the one unit offered. With empty hands
    // the rifle is equipped and becomes the current weapon; the pistol below is also taken in full
    // but stays unequipped, because the second flag allows drawing only when no other weapon is
    // held.
    EXPECT_EQ(bag.tryToPickUpObject(rifle), 1);
    EXPECT_TRUE(slot("Rifle")->isEquipped);
    EXPECT_EQ(current(), "Rifle");
    EXPECT_FALSE(weapons.equippingPickedWeaponActive) << "only while it is equipped";

    inventoryInfo pistol(*catalogueRecord("Pistol"));
    pistol.amount = 1;
    EXPECT_EQ(bag.tryToPickUpObject(pistol), 1);
    EXPECT_FALSE(slot("Pistol")->isEquipped) << "the rifle is in hand";
    EXPECT_EQ(current(), "Rifle");
}

TEST_F(InventoryEquipAndDropTest, WithTwoWeaponsInHandAThirdIsRefusedWithTheMessageButAGadgetIsNot) {
    bag.useMaxNumberOfWeaponsToEquip = true;
    // With a limit of 2 the rifle and pistol bring the count to 2, and the revolver is turned away
    // before its handling is enabled. The count must still read 2 afterwards, so a refusal does
    // not add to it. The gadget is not marked isWeapon and therefore passes the limit.
    bag.maxNumberOfWeaponsToEquip = 2;
    equip("Rifle");
    equip("Pistol");
    equip("Revolver");
    EXPECT_TRUE(slot("Pistol")->isEquipped);
    EXPECT_FALSE(slot("Revolver")->isEquipped);
    EXPECT_FALSE(handling("Revolver").weaponEnabled);
    EXPECT_EQ(message(), "Your hands are full");
    EXPECT_EQ(bag.currentNumberOfWeaponsEquipped, 2);

    equip("Gadget");
    EXPECT_TRUE(slot("Gadget")->isEquipped);
    EXPECT_EQ(gadget.calls, List<std::string>{"equip"});
}

TEST_F(InventoryEquipAndDropTest, AGadgetIsEquippedAndUnequippedOnlyWhenItsBehaviourAgrees) {
    // The one flag answers both questions, equipping and unequipping. A refused call is still
    // logged, which is why the final list holds two of each although only one of each succeeded.
    gadget.acceptsEquip = false;
    equip("Gadget");
    EXPECT_FALSE(slot("Gadget")->isEquipped) << "refused";

    gadget.acceptsEquip = true;
    equip("Gadget");
    EXPECT_TRUE(slot("Gadget")->isEquipped);

    gadget.acceptsEquip = false;
    bag.unEquipCurrentObject();
    EXPECT_TRUE(slot("Gadget")->isEquipped) << "refused";
    gadget.acceptsEquip = true;
    bag.unEquipCurrentObject();
    EXPECT_FALSE(slot("Gadget")->isEquipped);
    EXPECT_EQ(gadget.calls, (List<std::string>{"equip", "equip", "unequip", "unequip"}));
}

TEST_F(InventoryEquipAndDropTest, ABrokenObjectIsNotEquippedWhenBrokenObjectsCannotBe) {
    bag.brokenObjectsCantBeEquipped = true;
    slot("Gadget")->objectIsBroken = true;
    equip("Gadget");
    EXPECT_FALSE(slot("Gadget")->isEquipped);
    EXPECT_FALSE(bag.currentInventoryObject) << "the selection is cleared";
    // An empty log shows that the broken state is checked before the object's behaviour is asked
    // at all, unlike a refusal by the behaviour, which leaves an entry.
    EXPECT_TRUE(gadget.calls.empty());
}

TEST_F(InventoryEquipAndDropTest, EquippingByNameSkipsWhatIsEquippedUnlessToldNotToCheck) {
    equip("Gadget");
    // Unequipping by name clears the flag on the entry without asking the behaviour, so no
    // "unequip" is logged. The entry then counts as free: the first equip by name below brings the
    // log to 2, the second finds it equipped and is skipped, and the unchecked variant brings it
    // to 3.
    bag.unEquipObjectByName("Gadget");
    EXPECT_FALSE(slot("Gadget")->isEquipped) << "the inventory's bookkeeping only";
    EXPECT_EQ(gadget.calls, List<std::string>{"equip"});

    bag.equipObjectByName("Gadget");
    bag.equipObjectByName("Gadget");
    EXPECT_EQ(gadget.calls.size(), 2u) << "an equipped object is not equipped again";
    bag.equipObjectByNameWithoutCheckIfEquipped("Gadget");
    EXPECT_EQ(gadget.calls.size(), 3u);
    EXPECT_FALSE(bag.ignoreIfObjectEquippedActive);
    // No slot has this name. There is nothing to compare afterwards; the step passes when the call
    // returns normally.
    bag.equipObjectByName("Nothing");
}

// Each case drops from a stack of 10. Three units give three pickups of 1, or a single pickup of 3
// when the total goes into one. The drop offset is honoured only for a single unit: with two units
// and the same offset, both pickups are scattered around the point ahead instead.
TEST_F(InventoryEquipAndDropTest, DroppedUnitsBecomePickupsAheadOfTheCharacter) {
    struct Case {
        int units;
        bool totalInOne;
        Vec3 offset;
        int pickups;
        int amountEach;
    };
    const Vec3 ahead{0, 1, 1};  // one metre ahead and one up
    for (const Case& c : {Case{3, false, {}, 3, 1}, Case{3, true, {}, 1, 3}, Case{1, false, {0.5f, 0, 2}, 1, 1},
                          Case{2, false, {0.5f, 0, 2}, 2, 1}}) {
        // Pickups of the previous case are destroyed immediately, not at a later frame, because no
        // frame runs between cases and the search below would count them as well.
        for (const Ref<pickUpObject>& old : droppedAmmo()) destroyNow(Ref(old->object()));
        slot("Ammo")->amount = 10;
        slot("Ammo")->dropObjectOffset = c.offset;
        bag.setTotalAmountWhenDropObject = c.totalInOne;
        bag.currentInventoryObject = slot("Ammo");
        bag.numberOfObjectsToUse = c.units;
        // The argument decides whether the units appear in the scene: true leaves pickups behind,
        // while false, used in later tests, only takes the units out of the slot. The count of
        // units to use goes back to 1 after the drop, so it has to be set again for each case.
        bag.dropCurrentObject(true);

        EXPECT_EQ(slot("Ammo")->amount, 10 - c.units);
        EXPECT_EQ(bag.numberOfObjectsToUse, 1);
        const List<Ref<pickUpObject>> pickups = droppedAmmo();
        ASSERT_EQ(int(pickups.size()), c.pickups) << c.units;
        for (const Ref<pickUpObject>& pickup : pickups) {
            EXPECT_EQ(pickup->amount, c.amountEach);
            EXPECT_EQ(pickup->object().getComponentInChildren<inventoryObject>()->inventoryObjectInfo.Name, "Ammo");
            const Vec3 at = pickup->transform().position();
            // The test is on units dropped, not on pickups found. Three units in one pickup also
            // give a single object, but it is placed by the scatter rule and may lie anywhere
            // within maxRadiusToInstantiate of the point ahead.
            if (c.units == 1)
                EXPECT_TRUE(isNear(at, {0.5f, 0, 2})) << "the offset places a single unit";
            else
                EXPECT_LE((at - ahead).length(), bag.maxRadiusToInstantiate + 1e-4f) << "scattered, without the offset";
        }
        EXPECT_EQ(findObject("Ammo (inventory)/Prompt")->getComponent<deviceStringAction>()->deviceName, "Ammo");
        EXPECT_EQ(bag.getLastObjectDropped(), Ref(pickups.back()->object()));
    }
}

TEST_F(InventoryEquipAndDropTest, TheDropButtonFirstAsksHowManyAndDropsThemOnTheSecondPress) {
    spawnFromText(R"(
      Canvas: {}
      children:
        Chooser: {active: false, Widget: {}}
        Drop Place: {Widget: {}})");
    const Ref<Widget> place = findObject("Drop Place")->getComponent<Widget>();
    // A position away from the origin, so that the chooser matching it proves it was moved to the
    // button that was pressed rather than left where it started.
    place->setOffset({30, -40});
    bag.activeNumberOfObjectsToUseMenu = true;
    bag.numberOfObjectsToUseMenu = findObject("Chooser", Inactive::Include);
    bag.numberOfObjectsToUseMenuRectTransform = bag.numberOfObjectsToUseMenu->getComponent<Widget>();
    bag.numberOfObjectsToDropMenuPosition = place;

    bag.currentInventoryObject = slot("Ammo");
    // Passing the widget selects the button's two-step drop, not the overload taking a bool. A
    // stack of more than one unit opens the chooser on the first press and drops nothing yet.
    bag.dropCurrentObject(place);
    EXPECT_TRUE(bag.numberOfObjectsToUseMenu->active());
    EXPECT_EQ(bag.numberOfObjectsToUseMenuRectTransform->offset(), (Vec2{30, -40}));
    EXPECT_EQ(slot("Ammo")->amount, 10) << "the first press only asks";

    // The count starts at 1, so two additions make 3. The second press then takes 10 down to 7,
    // leaves three pickups, closes the chooser and sets the count back to 1.
    bag.addObjectToUse();
    bag.addObjectToUse();
    bag.dropCurrentObject(place);
    EXPECT_EQ(slot("Ammo")->amount, 7);
    EXPECT_EQ(droppedAmmo().size(), 3u);
    EXPECT_FALSE(bag.numberOfObjectsToUseMenu->active());
    EXPECT_EQ(bag.numberOfObjectsToUse, 1);

    bag.currentInventoryObject = slot("Gadget");
    bag.dropCurrentObject(place);
    EXPECT_EQ(amountsOf("Gadget"), std::vector<int>{}) << "a single unit goes at once";
    EXPECT_TRUE(findObject("Gadget (inventory)"));
}

TEST_F(InventoryEquipAndDropTest, ADropTopsItsStackUpFromALaterStackOfTheSameObject) {
    struct Case {
        int first, second, expectedFirst, expectedSecond;
    };
    // After a drop of 5 the selected stack is refilled from the later one, up to the 30 units a
    // slot may hold. From 10 and 30, 35 units remain and settle as 30 and 5; from 30 and 12, 37
    // remain and settle as 30 and 7.
    bag.combineElementsAtDrop = true;
    for (const Case& c : {Case{10, 30, 30, 5}, Case{30, 12, 30, 7}}) {
        const Shared<inventoryInfo> ammo = slot("Ammo");
        ammo->amount = c.first;
        fill(5, *ammo, c.second);
        bag.currentInventoryObject = ammo;
        bag.numberOfObjectsToUse = 5;
        bag.dropCurrentObject(false);
        EXPECT_EQ(amountsOf("Ammo"), (std::vector<int>{c.expectedFirst, c.expectedSecond}))
            << c.first << " " << c.second;
        EXPECT_TRUE(droppedAmmo().empty()) << "discarded units leave nothing behind";
        // Clears the second stack so that the next case begins with a single one. Entries are told
        // apart by pointer, since both carry the name Ammo.
        for (const Shared<inventoryInfo>& entry : bag.inventoryList)
            if (entry->Name == "Ammo" && entry != ammo) entry->resetInventoryInfo();
    }
}

TEST_F(InventoryEquipAndDropTest, TheLastUnitOfAnInfiniteObjectStaysOnlyWhenSingleDropsAreOff) {
    for (const bool single : {true, false}) {
        const Shared<inventoryInfo> ammo = slot("Ammo");
        ASSERT_TRUE(ammo);
        ammo->infiniteAmount = true;
        ammo->amount = 1;
        bag.dropSingleObjectOnInfiniteAmount = single;
        bag.currentInventoryObject = ammo;
        bag.dropCurrentObject(false);
        EXPECT_EQ(amountsOf("Ammo"), single ? std::vector<int>{} : std::vector<int>{1});
        if (single) break;
    }
}

TEST_F(InventoryEquipAndDropTest, EmptyingTheInventoryLeavesEveryUnitBehindAndTheNextDropTakingOne) {
    bag.dropAllInventory();
    for (const Shared<inventoryInfo>& entry : bag.inventoryList) EXPECT_EQ(entry->amount, 0) << entry->Name;
    // Ten units give ten pickups because nothing here asks for the total in one object. The pistol
    // and revolver have no pickup template in the catalogue, yet the loop above expects their
    // amounts to reach 0 too.
    EXPECT_EQ(droppedAmmo().size(), 10u);
    EXPECT_TRUE(findObject("Rifle Pickup")) << "a weapon's pickup";
    EXPECT_TRUE(findObject("Gadget (inventory)"));
    EXPECT_EQ(bag.numberOfObjectsToUse, 1);

    bag.removeAllInventoryWithoutDrops();
    EXPECT_EQ(bag.numberOfObjectsToUse, 1) << "an empty inventory leaves the count as it was";
}

TEST_F(InventoryEquipAndDropTest, DroppingByNameTakesTheLaterOfTwoEquippedEntries) {
    const Shared<inventoryInfo> first = slot("Gadget");
    // The flag is set by hand, without the behaviour being asked, and the copy in slot 5 inherits
    // it. That gives two equipped entries with one name and an empty log, so the single "unequip"
    // at the end can come only from the drop.
    first->isEquipped = true;
    fill(5, *first, 1);

    bag.dropEquipByName("Rifle", 1, false, false);
    EXPECT_EQ(amountsOf("Rifle"), std::vector<int>{1}) << "not equipped: nothing happens";

    bag.dropEquipByName("Gadget", 1, false, false);
    EXPECT_EQ(amountsOf("Gadget"), std::vector<int>{1});
    // Compares pointers: the entry left over must be the original in slot 4, which proves that the
    // copy in slot 5 was the one dropped.
    EXPECT_EQ(slot("Gadget"), first);
    EXPECT_TRUE(first->isEquipped);
    EXPECT_EQ(gadget.calls, List<std::string>{"unequip"}) << "the last unit is unequipped first";
}

TEST_F(InventoryEquipAndDropTest, APairCombinesWhenThereIsRoomAndAnObjectWithItselfCancelsQuietly) {
    const Shared<inventoryInfo> scope = fill(5, *catalogueRecord("Scope"), 2);
    const Shared<inventoryInfo> barrel = fill(6, *catalogueRecord("Barrel"), 2);
    // Takes the last free slot. With all eight in use, the result of a combination fits only if
    // spending one unit of each part empties a slot.
    fill(7, *catalogueRecord("Ammo"), 1);

    bag.firstObjectToCombine = scope;
    bag.secondObjectToCombine = scope;
    bag.combineCurrentObject();
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(bag.firstObjectToCombine);

    // Two scopes and two barrels would become one of each, so both slots stay occupied and the kit
    // has nowhere to go. Nothing is spent, and since the pair stays chosen the next attempt needs
    // no new selection. With the barrels cut to 1, their slot empties and takes the kit, while one
    // scope is left.
    bag.firstObjectToCombine = scope;
    bag.secondObjectToCombine = barrel;
    bag.combineCurrentObject();
    EXPECT_EQ(message(), "No room for the result");
    EXPECT_EQ(bag.secondObjectToCombine, barrel) << "the pair stays chosen";
    EXPECT_EQ(scope->amount, 2);

    barrel->amount = 1;
    bag.combineCurrentObject();
    EXPECT_EQ(amountsOf("Scope"), std::vector<int>{1});
    EXPECT_EQ(amountsOf("Barrel"), std::vector<int>{});
    EXPECT_EQ(amountsOf("Sniper Kit"), std::vector<int>{1});
    EXPECT_FALSE(bag.firstObjectToCombine);

    bag.firstObjectToCombine = slot("Ammo");
    bag.secondObjectToCombine = slot("Gadget");
    bag.combineCurrentObject();
    EXPECT_EQ(message(), "These do not fit together");
}

TEST_F(InventoryEquipAndDropTest, ALastUnitThatNeverRunsOutLeavesNoRoomForTheResult) {
    const Shared<inventoryInfo> scope = fill(5, *catalogueRecord("Scope"), 1);
    // A single unit would normally empty its slot when spent, but an infinite one stays at 1, so
    // this slot must not be counted as room. With two barrels no slot is freed and the attempt is
    // refused; with one barrel, the barrel's slot is freed and the kit goes there.
    scope->infiniteAmount = true;
    const Shared<inventoryInfo> barrel = fill(6, *catalogueRecord("Barrel"), 2);
    fill(7, *catalogueRecord("Ammo"), 1);

    bag.firstObjectToCombine = scope;
    bag.secondObjectToCombine = barrel;
    bag.combineCurrentObject();
    EXPECT_EQ(message(), "No room for the result");
    EXPECT_EQ(barrel->amount, 2) << "nothing is spent on a result that has nowhere to go";
    EXPECT_EQ(scope->amount, 1);

    barrel->amount = 1;
    bag.combineCurrentObject();
    EXPECT_EQ(amountsOf("Scope"), std::vector<int>{1});
    EXPECT_EQ(amountsOf("Barrel"), std::vector<int>{});
    EXPECT_EQ(amountsOf("Sniper Kit"), std::vector<int>{1});
}

TEST_F(InventoryEquipAndDropTest, AnObjectThatCombinesThroughItsBehaviourSpendsWhatTheBehaviourReports) {
    const Shared<inventoryInfo> gadgetSlot = slot("Gadget");
    const Shared<inventoryInfo> ammo = slot("Ammo");
    gadgetSlot->canBeCombined = true;
    gadgetSlot->useNewBehaviorOnCombine = true;
    ammo->canBeCombined = true;
    // The ammunition is deliberately chosen first. The gadget has the combining behaviour, so the
    // inventory puts it in the acting role regardless of the order of choice.
    bag.firstObjectToCombine = ammo;
    bag.secondObjectToCombine = gadgetSlot;
    bag.combineCurrentObject();
    EXPECT_EQ(gadget.calls, List<std::string>{"combine Gadget"}) << "the acting object is the one with the behaviour";
    EXPECT_EQ(bag.firstObjectCombinedOnNewBehavior, gadgetSlot);
    EXPECT_EQ(bag.secondObjectToCombine, gadgetSlot) << "the pair waits for the behaviour's answer";

    // Stands for the behaviour's later answer, which completes the combination. It reports 3, but
    // the acting gadget has one unit and its slot is emptied; the ammunition is not charged. Only
    // now is the chosen pair cleared.
    bag.setCombineObjectsWithNewBehaviorResult(3, true);
    EXPECT_EQ(amountsOf("Gadget"), std::vector<int>{}) << "one unit spent, the last";
    EXPECT_EQ(ammo->amount, 10);
    EXPECT_FALSE(bag.secondObjectToCombine);
}

TEST_F(InventoryEquipAndDropTest, ABehaviourThatCombinedNothingSaysTheOtherObjectIsFull) {
    const Shared<inventoryInfo> ammo = slot("Ammo");
    const Shared<inventoryInfo> rifle = slot("Rifle");
    // The fields are filled in directly, as they would be while a behaviour's answer is awaited,
    // so no behaviour has to run. An answer of 0 means nothing was used: the message names the
    // second object as full and the ammunition stays at 10.
    bag.firstObjectCombinedOnNewBehavior = ammo;
    bag.secondObjectCombinedOnNewBehavior = rifle;
    bag.firstObjectToCombine = ammo;
    bag.secondObjectToCombine = rifle;
    bag.setCombineObjectsWithNewBehaviorResult(0, true);
    EXPECT_EQ(message(), "These objects can be combined, but Rifle is full");
    EXPECT_EQ(ammo->amount, 10);
    EXPECT_FALSE(bag.firstObjectToCombine);

    ammo->newBehaviorOnCombineMessage = "-AMOUNT- rounds into the -OBJECT-";
    ammo->useOneUnitOnNewBehaviourCombine = false;
    // The acting pair survives the previous answer, so it is not set again even though the chosen
    // pair was cleared. With single-unit use off the reported amount is spent in full, 10 - 4 = 6,
    // and the placeholders become 4 and Rifle.
    bag.setCombineObjectsWithNewBehaviorResult(4, true);
    EXPECT_EQ(message(), "4 rounds into the Rifle");
    EXPECT_EQ(ammo->amount, 6);
}

// The same character with a quick-access bar of ten slots over the game, and three guns, two of them pistols that
// pair.
const std::string bar = testing::quickAccessBarText + R"(
  Armour Slots:
    children:
      Head: {inventoryQuickAccessSlotElement: {mainQuickAccessSlotInfo: {slot: ., slotCategoryName: Head}}}
      Feet: {inventoryQuickAccessSlotElement: {mainQuickAccessSlotInfo: {slot: ., slotCategoryName: Feet}}}
  Armour Catalogue:
    inventoryListManager:
      inventoryCategoryInfoList:
        - Name: Armour
          inventoryList:
            - {Name: Helmet, inventoryGameObject: /Models/Helmet, inventoryObjectPrefab: /Helmet Pickup,
               isArmorClothAccessory: true, canBeEquiped: true, canBePlaceOnQuickAccessSlot: true}
            - {Name: Cap, inventoryGameObject: /Models/Cap, inventoryObjectPrefab: /Cap Pickup,
               isArmorClothAccessory: true, canBeEquiped: true, canBePlaceOnQuickAccessSlot: true}
  Helmet Pickup:
    active: false
    armorClothPickup: {objectName: Helmet, categoryName: Head}
    inventoryObject: {inventoryObjectInfo: {Name: Helmet}, mainObjectOnInventory: .}
    inventoryTestGadget: {}
  Cap Pickup:
    active: false
    armorClothPickup: {objectName: Cap, categoryName: Head}
    inventoryObject: {inventoryObjectInfo: {Name: Cap}, mainObjectOnInventory: .}
    inventoryTestGadget: {})";

std::string sceneWithBar() {
    // Differs from the plain scene in three ways: pistol and revolver can be held in one hand,
    // pairs are enabled, and the bar's system follows the inventory text. The added link to that
    // system continues the inventoryManager block by its indentation, and the next key starts a
    // component of its own. Head is listed before Feet, and tests rely on that order as indexes 0
    // and 1.
    return armedCharacter(armedWeapon("Rifle", 1, "", false) +
                              armedWeapon("Pistol", 2, "usingWeaponAsOneHandWield: true", false) +
                              armedWeapon("Revolver", 3, "usingWeaponAsOneHandWield: true", false),
                          R"(
      storePickedWeaponsOnInventory: true
      activateDualWeaponsEnabled: true
      playerInventoryManager: .
      mainInventoryListManager: /Catalogue)",
                          catalogue + slotViews() + bar, std::string(inventory) + R"(
      mainInventoryQuickAccessSlotsSystem: .
    inventoryQuickAccessSlotsSystem:
      slotPrefab: /Over Game/Bar/Template
      inventoryQuickAccessSlots: /Over Game/Bar
      quickAccessSlotSelectedIcon: /Over Game/Marker
      quickAccessSlotsParentOnInventory: /In Menu
      quickAccessSlotsParentOutOfInventory: /Over Game
      mainInventoryManager: .
      mainPlayerWeaponsManager: .
      playerInput: .
      characterCustomizationSlotGameObjectList: [/Armour Slots/Head, /Armour Slots/Feet])");
}

class InventoryEquipOnTheBarTest : public EngineTest {
protected:
    InventoryEquipOnTheBarTest() {
        // The bar's slots are built by an explicit call before time runs, so the slot list the
        // helpers and tests index into is filled when a test begins. As in the other fixture,
        // stage has to remain the first member.
        findComponent<inventoryQuickAccessSlotsSystem>()->initializeQuickAccessSlots();
        run(0.6s);
        bag.updateFullInventorySlots();
    }

    Ref<SceneObject> stage = spawnFromText(sceneWithBar());
    inventoryManager& bag = *findComponent<inventoryManager>();
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    inventoryQuickAccessSlotsSystem& quickSlots = *findComponent<inventoryQuickAccessSlotsSystem>();

    Shared<inventoryInfo> slot(const std::string& name) const {
        for (const Shared<inventoryInfo>& entry : bag.inventoryList)
            if (entry->Name == name) return entry;
        return nullptr;
    }
    void equip(const std::string& name) {
        bag.currentInventoryObject = slot(name);
        bag.equipCurrentObject();
    }
    // What each slot of the bar holds: "" for an empty slot, "right+left" for a pair.
    std::vector<std::string> onTheBar() const {
        std::vector<std::string> names;
        for (const Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo>& place :
             quickSlots.quickAccessSlotInfoList)
            names.push_back(!place->slotActive           ? ""
                            : place->secondarySlotActive ? place->firstElementName + "+" + place->secondElementName
                                                         : place->Name);
        return names;
    }
    std::vector<std::string> barWith(std::initializer_list<std::pair<int, std::string>> held) const {
        // Sizes the expected list from the real bar, so tests name only the occupied slots and
        // every other one must be empty. For example, {0, "Rifle"} and {3, "Pistol"} expect empty
        // names at 1, 2 and from 4 on. An index has to be below the slot count; it is not checked
        // here.
        std::vector<std::string> names(quickSlots.quickAccessSlotInfoList.size());
        for (const auto& [index, name] : held) names[index] = name;
        return names;
    }
    static IKWeaponSystem& handling(const std::string& name) {
        return *findObject(name)->getComponent<IKWeaponSystem>();
    }
    Shared<inventoryInfo> fill(int index, const inventoryInfo& record, int amount) {
        const Shared<inventoryInfo> target = bag.inventoryList[index];
        // The entry is overwritten in place, so its view is kept aside and restored. Pointers to
        // the entry taken by a test remain usable after a drop empties it.
        const Ref<inventoryMenuIconElement> view = target->menuIconElement;
        *target = inventoryInfo(record);
        target->menuIconElement = view;
        target->amount = amount;
        return target;
    }
};

TEST_F(InventoryEquipOnTheBarTest, AnEquippedGunTakesOneFreeSlotAndUnequippingItByNameFreesIt) {
    equip("Rifle");
    EXPECT_EQ(onTheBar(), barWith({{0, "Rifle"}}));
    EXPECT_EQ(slot("Rifle")->quickAccessSlotIndex, 0);
    // The number key counts from 1 while slot indexes count from 0, so the rifle in slot 0 answers
    // to key 1.
    EXPECT_EQ(handling("Rifle").weaponSystemManager->getWeaponNumberKey(), 1);

    bag.equipObjectByNameWithoutCheckIfEquipped("Rifle");
    EXPECT_EQ(onTheBar(), barWith({{0, "Rifle"}})) << "a gun already on the bar takes no second slot";

    // With no selection, the call below can find the rifle only by the name it is given. An index
    // of -1 afterwards marks an entry that has no place on the bar.
    bag.currentInventoryObject = nullptr;
    bag.unEquipObjectByName("Rifle");
    EXPECT_EQ(onTheBar(), barWith({}));
    EXPECT_FALSE(slot("Rifle")->isEquipped);
    EXPECT_EQ(slot("Rifle")->quickAccessSlotIndex, -1);
}

TEST_F(InventoryEquipOnTheBarTest, EquippingAGunMarksItsSlotAndSoDoesTheWeaponManagersSelection) {
    // A slot may have no selection mark at all, which counts as not selected; the pointer is
    // tested before it is used.
    const auto selected = [&](int index) {
        const Ref<SceneObject> mark = quickSlots.quickAccessSlotInfoList[index]->currentlySelectedIcon;
        return mark && mark->active();
    };
    equip("Rifle");
    equip("Pistol");
    runFrames(3);
    EXPECT_TRUE(findObject("Over Game/Marker")) << "the marker shows over the bar";
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(0));

    // The argument is the weapon's digit, not an index, so 1 moves the mark from the pistol in
    // slot 1 back to the rifle in slot 0. A few frames are run before reading, here and above, so
    // that the mark has been updated.
    weapons.checkShowWeaponSlotsParentWhenWeaponSelected(1);
    runFrames(3);
    EXPECT_TRUE(selected(0)) << "the digit 1 is the first slot";
    EXPECT_FALSE(selected(1));
}

TEST_F(InventoryEquipOnTheBarTest, AGunDroppedFromTheMenuLeavesItsSlot) {
    equip("Rifle");
    ASSERT_EQ(onTheBar(), barWith({{0, "Rifle"}}));
    bag.currentInventoryObject = slot("Rifle");
    bag.dropCurrentObject(true);
    EXPECT_FALSE(slot("Rifle"));
    EXPECT_FALSE(handling("Rifle").weaponEnabled);
    EXPECT_EQ(onTheBar(), barWith({}));
}

TEST_F(InventoryEquipOnTheBarTest, ADroppedGadgetLeavesItsSlotOnlyWhenItsBehaviourLetsItGo) {
    // The armour templates carry this component as well. The test depends on the search returning
    // the one on Gadget Pickup, since its answer decides the outcome below.
    inventoryTestGadget& gadget = *findComponent<inventoryTestGadget>(Inactive::Include);
    // A copy by value, because the drop empties the slot. Each round restores slot 4, the gadget's
    // original place, from it.
    const inventoryInfo record = *slot("Gadget");
    for (const bool letsGo : {false, true}) {
        const Shared<inventoryInfo> entry = fill(4, record, 1);
        entry->canBePlaceOnQuickAccessSlot = true;
        gadget.acceptsEquip = true;
        equip("Gadget");
        ASSERT_EQ(onTheBar(), barWith({{0, "Gadget"}}));

        // Consent is needed for equipping, so the flag is switched only afterwards. In both rounds
        // the entry itself is emptied and loses its index; only the bar differs, keeping the
        // gadget's name when the behaviour refuses.
        gadget.acceptsEquip = letsGo;
        bag.currentInventoryObject = entry;
        bag.dropCurrentObject(false);
        EXPECT_FALSE(entry->isEquipped) << letsGo;
        EXPECT_EQ(entry->quickAccessSlotIndex, -1);
        EXPECT_EQ(onTheBar(), letsGo ? barWith({}) : barWith({{0, "Gadget"}})) << letsGo;
        // Frees the first slot of the bar. After the refused round it still holds the gadget, and
        // the next round expects to find the gadget alone in slot 0.
        quickSlots.updateQuickAccessSlotInfo(-1, nullptr, quickSlots.quickAccessSlotInfoList[0], nullptr);
    }
}

TEST_F(InventoryEquipOnTheBarTest, ABarOverTheGameHidesWhileItsCharacterRidesAVehicle) {
    riderSeatSteps::occupantRecord rider;
    rider.mainInventoryManager = bag;
    riderSeatSteps::setPlayerMenusRiding(true, rider);
    // A plain search skips inactive objects, so finding nothing means that the parent of the bar
    // is hidden, not destroyed. It is found again once riding ends.
    EXPECT_FALSE(findObject("Over Game"));
    riderSeatSteps::setPlayerMenusRiding(false, rider);
    EXPECT_TRUE(findObject("Over Game"));
}

TEST_F(InventoryEquipOnTheBarTest, GunsKeptOutsideTheInventoryLeaveTheBarAlone) {
    bag.storePickedWeaponsOnInventory = false;
    equip("Rifle");
    EXPECT_TRUE(slot("Rifle")->isEquipped);
    EXPECT_EQ(onTheBar(), barWith({}));
    // The rifle is put in slot 4 by hand because equipping did not place it. That gives the
    // unequip something it could remove, and shows that with this setting it leaves the bar
    // untouched too.
    quickSlots.updateQuickAccessSlotInfo(4, slot("Rifle"), nullptr, nullptr);
    bag.unEquipObjectByName("Rifle");
    EXPECT_FALSE(slot("Rifle")->isEquipped);
    EXPECT_EQ(onTheBar(), barWith({{4, "Rifle"}}));
}

TEST_F(InventoryEquipOnTheBarTest, WhileRestoringAnEntryGoesBackToTheSlotItWasSavedIn) {
    bag.initializingInventory = true;
    // A saved index is respected while the inventory is being restored, so the pistol lands in
    // slot 3 although slot 0 is free. The rifle has no saved place here and takes the first free
    // slot, even though it is equipped second.
    slot("Pistol")->quickAccessSlotIndex = 3;
    equip("Pistol");
    equip("Rifle");
    EXPECT_EQ(onTheBar(), barWith({{0, "Rifle"}, {3, "Pistol"}}));
}

TEST_F(InventoryEquipOnTheBarTest, TheLeftGunOfAPairIsFoundByItsSecondNameOnlyWhenUnequippedFromTheMenu) {
    equip("Pistol");
    equip("Revolver");
    // Merges the two guns into one slot: the first name is the right hand's, the second the
    // left's. The separate slot the revolver had taken is freed, leaving only slot 0 occupied.
    bag.updateDualWeaponSlotInfo("Pistol", "Revolver");
    ASSERT_EQ(onTheBar(), barWith({{0, "Pistol+Revolver"}}));

    bag.unEquipObjectByName("Revolver");
    EXPECT_EQ(onTheBar(), barWith({{0, "Pistol+Revolver"}})) << "the bookkeeping looks at single names only";

    // Marks the revolver as equipped again after the call by name, so that the menu's unequip acts
    // on an equipped entry. That route also searches second names, finds the pair in slot 0 and
    // clears it whole.
    slot("Revolver")->isEquipped = true;
    bag.currentInventoryObject = slot("Revolver");
    bag.unEquipCurrentObject();
    EXPECT_EQ(onTheBar(), barWith({})) << "found by its second name and handed over for clearing";
    EXPECT_FALSE(slot("Revolver")->isEquipped);
    EXPECT_FALSE(handling("Revolver").weaponEnabled);
}

TEST_F(InventoryEquipOnTheBarTest, UnequippingOneGunOfAHeldPairEquipsTheOtherAlone) {
    equip("Pistol");
    equip("Revolver");
    bag.updateDualWeaponSlotInfo("Pistol", "Revolver");
    // Puts the weapon manager into the state of holding a pair without playing the draw. Names,
    // left and right weapons and the carrying flag have to agree, because the unequip below works
    // out from them which gun remains.
    weapons.usingDualWeapon = true;
    weapons.currentRighWeaponName = "Pistol";
    weapons.currentLeftWeaponName = "Revolver";
    weapons.setCurrentRightIkWeaponByName("Pistol");
    weapons.setCurrentLeftIKWeaponByName("Revolver");
    weapons.carryingWeaponInThirdPerson = true;

    bag.currentInventoryObject = slot("Pistol");
    bag.unEquipCurrentObject();
    EXPECT_FALSE(weapons.usingDualWeapon);
    EXPECT_FALSE(handling("Pistol").weaponEnabled);
    EXPECT_TRUE(handling("Revolver").weaponEnabled) << "the weapon manager asked the inventory to equip it again";
    EXPECT_TRUE(slot("Revolver")->isEquipped);
    // The flag marks the short time in which the remaining gun is equipped on its own, so it must
    // be off again once the call returns. The pair's slot then holds the revolver alone.
    EXPECT_FALSE(weapons.equipSingleWeaponAfterRemovingDualWeaponActive);
    EXPECT_EQ(onTheBar(), barWith({{0, "Revolver"}}));
}

TEST_F(InventoryEquipOnTheBarTest, APieceGoesOnTheSlotOfItsBodyCategoryAndReplacesThePieceWornThere) {
    // The pieces come from a second catalogue; the inventory looks their templates up in its own.
    const Ref<inventoryListManager> pieces = findObject("Armour Catalogue")->getComponent<inventoryListManager>();
    for (const Shared<inventoryInfo>& record : pieces->inventoryList)
        bag.mainInventoryListManager->inventoryList.add(record);
    // Both pieces belong to the Head category through their pickup templates, which is what makes
    // the cap compete with the helmet. Slots 5 and 6 are free in the starting inventory.
    const Shared<inventoryInfo> helmet = fill(5, *pieces->getInventoryInfoFromName("Helmet"), 1);
    const Shared<inventoryInfo> cap = fill(6, *pieces->getInventoryInfoFromName("Cap"), 1);
    // A reference rather than a copy, so the later checks read the slot's current state after each
    // change of piece. Index 0 is Head, the first in the configured list.
    const auto& headSlot = *quickSlots.characterCustomizationSlotList[0];

    equip("Helmet");
    EXPECT_TRUE(helmet->isEquipped);
    EXPECT_EQ(headSlot.Name, "Helmet");
    EXPECT_EQ(onTheBar(), barWith({})) << "the regular slots stay free";
    EXPECT_FALSE(quickSlots.customizingCharacterActive) << "the bar is back in its regular mode";

    equip("Cap");
    EXPECT_FALSE(helmet->isEquipped);
    EXPECT_TRUE(cap->isEquipped);
    EXPECT_EQ(headSlot.Name, "Cap");
    EXPECT_FALSE(quickSlots.characterCustomizationSlotList[1]->slotActive);
    EXPECT_EQ(findObject("Helmet Pickup", Inactive::Include)->getComponent<inventoryTestGadget>()->calls,
              (List<std::string>{"equip", "unequip"}));
    EXPECT_EQ(timesLogged("slot of same category already ocuppied Head Helmet"), 1);

    // The permission is withdrawn while the cap is worn. Unequipping still has to free the head
    // slot, and equipping again afterwards must leave it inactive.
    cap->canBePlaceOnQuickAccessSlot = false;
    bag.currentInventoryObject = cap;
    bag.unEquipCurrentObject();
    EXPECT_EQ(headSlot.Name, "") << "unequipping frees the piece's slot";
    // Switched on by hand, to tell apart a mode that equipping turned on for itself, and turns off
    // again as with the helmet, from one that was already on and must survive.
    quickSlots.setCustomizingCharacterActiveState(true);
    equip("Cap");
    EXPECT_TRUE(quickSlots.customizingCharacterActive) << "a mode switched on before is left on";
    EXPECT_FALSE(headSlot.slotActive) << "a piece that may not go on a slot takes none";
}

}  // namespace
}  // namespace Velmora
