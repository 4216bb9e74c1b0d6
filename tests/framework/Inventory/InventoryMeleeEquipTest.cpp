/*
 * Equips items through the inventory and checks that its slots and the melee weapons manager
 * agree. The fixture links the two to each other, stocks one worn axe, and then runs a frame. One
 * test goes from inventory to manager: equipping the slot yields a carried weapon, and unequipping
 * ends the carrying. The other starts at the manager, which has the last picked shield equipped
 * through its inventory slot.
 */
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Player/bodyMountPointsSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Inventory/inventoryTestGadget.h"

namespace Velmora {
namespace {

using namespace engine;
using Manager = meleeWeaponsGrabbedManager;

// A character whose melee weapons live in its inventory: an axe that it can make from its template and carry on its
// back, and the inventory's slot for it, worn to 40.
class InventoryMeleeEquipTest : public EngineTest {
protected:
    // Members are built in the order written, and later initialisers use earlier ones: the manager
    // takes the grabber, the melee system and the inventory. Declared above them, it would read
    // references that are not bound yet.
    SceneObject& hero = SceneObject::create("Hero");
    Transform& back = SceneObject::create("Back", hero.transform()).transform();
    playerComponentsManager& hub = hero.addComponent<playerComponentsManager>();
    bodyMountPointsSystem& mounts = hero.addComponent<bodyMountPointsSystem>([&](bodyMountPointsSystem& made) {
        made.bodyMountPointInfoList.add({.Name = "Back", .objectPointInfoList = {{.objectTransform = Ref(back)}}});
    });
    grabObjects& grabber = hero.addComponent<grabObjects>();
    grabbedObjectMeleeAttackSystem& melee = hero.addComponent<grabbedObjectMeleeAttackSystem>(
        [](auto& made) { made.checkDurabilityOnAttackEnabled = true; });
    inventoryManager& bag = hero.addComponent<inventoryManager>();
    Manager& manager = hero.addComponent<Manager>([&](Manager& made) {
        made.mainGrabObjects = grabber;
        made.mainGrabbedObjectMeleeAttackSystem = melee;
        made.storePickedWeaponsOnInventory = true;
        made.mainInventoryManager = bag;
        const Shared<Manager::meleeWeaponPrefabInfo> prefab = makeShared<Manager::meleeWeaponPrefabInfo>();
        prefab->Name = "Axe";
        prefab->weaponPrefab = axeTemplate();
        made.meleeWeaponPrefabInfoList.add(prefab);
    });
    Shared<inventoryInfo> axe = makeShared<inventoryInfo>();

    InventoryMeleeEquipTest() {
        hub.mainBodyMountPointsSystem = mounts;
        hub.mainGrabObjects = grabber;
        hub.mainGrabbedObjectMeleeAttackSystem = melee;
        hub.mainMeleeWeaponsGrabbedManager = manager;
        // The manager received the inventory in its own initialiser, but the inventory is built
        // before the manager, so this link back has to wait until both exist.
        bag.mainMeleeWeaponsGrabbedManager = manager;
        axe->Name = "Axe";
        axe->amount = 1;
        axe->inventoryGameObject = SceneObject::create("Axe Model");
        axe->isWeapon = true;
        axe->isMeleeWeapon = true;
        axe->canBeEquiped = true;
        axe->useDurability = true;
        // The first test expects this 40 back from the manager. The template sets no amount, so
        // the number has to come from the slot.
        axe->durabilityAmount = 40;
        bag.inventoryList.add(axe);
        // The frame runs after the links and the slot are in place, so work done during it finds
        // them set.
        runFrames(1);
    }

    // Uses no member, so the manager's initialiser can call it while the fixture is still being
    // built. The grab and durability components come first because the attack component's set-up
    // refers to both.
    static Ref<SceneObject> axeTemplate() {
        SceneObject& made = SceneObject::createTemplate("Axe");
        SceneObject& mesh = SceneObject::create("Mesh", made.transform());
        grabPhysicalObjectSystem& grabObject =
            made.addComponent<grabPhysicalObjectSystem>([](grabPhysicalObjectSystem& g) {
                g.useMountPointToKeepObject = true;
                g.mountPointTokeepObjectName = "Back";
            });
        durabilityInfoOnMeleeWeapons& wear = made.addComponent<durabilityInfoOnMeleeWeapons>();
        made.addComponent<grabPhysicalObjectMeleeAttackSystem>([&](grabPhysicalObjectMeleeAttackSystem& weapon) {
            weapon.mainDurabilityInfo = wear;
            weapon.weaponName = "Axe";
            weapon.weaponMesh = mesh;
            weapon.mainGrabPhysicalObjectSystem = grabObject;
            weapon.useObjectDurabilityOnAttack = true;
        });
        return made;
    }
    // Gives the first entry named "Axe", or null when there is none. The caller shares ownership,
    // so the entry stays readable even if the manager drops it.
    Shared<Manager::meleeWeaponGrabbedInfo> carriedAxe() const {
        for (const Shared<Manager::meleeWeaponGrabbedInfo>& entry : manager.meleeWeaponGrabbedInfoList)
            if (entry->Name == "Axe") return entry;
        return nullptr;
    }
};

TEST_F(InventoryMeleeEquipTest, AnAxeEquippedFromTheInventoryIsCarriedWithItsWearAndUnequippedItIsNot) {
    bag.currentInventoryObject = axe;
    bag.equipCurrentObject();
    const Shared<Manager::meleeWeaponGrabbedInfo> carried = carriedAxe();
    // An assertion that ends the test here, because the next lines read through the pointer.
    ASSERT_TRUE(carried) << "the melee manager made the axe";
    EXPECT_TRUE(carried->carryingWeapon);
    EXPECT_TRUE(axe->isEquipped);
    EXPECT_EQ(axe->mainWeaponObjectInfo, Ref<weaponObjectInfo>(manager.getWeaponGrabbedByName("Axe")));
    EXPECT_EQ(manager.getDurabilityAmountStateOnObjectByName("Axe"), 40) << "the inventory's wear goes with it";

    bag.currentInventoryObject = axe;
    bag.unEquipCurrentObject();
    EXPECT_FALSE(carried->carryingWeapon);
    EXPECT_FALSE(axe->isEquipped);
}

TEST_F(InventoryMeleeEquipTest, APickedShieldIsEquippedThroughTheInventoryWhenNoneIsCarried) {
    // A buckler in the catalogue, whose behaviour takes it onto the arm, and in the inventory.
    inventoryListManager& catalogue = SceneObject::create("Catalogue").addComponent<inventoryListManager>();
    SceneObject& bucklerTemplate = SceneObject::create("Buckler Pickup");
    testing::inventoryTestGadget& onArm = bucklerTemplate.addComponent<testing::inventoryTestGadget>();
    bucklerTemplate.addComponent<inventoryObject>(
        [&](inventoryObject& record) { record.mainObjectOnInventory = onArm; });
    const Shared<inventoryInfo> buckler = makeShared<inventoryInfo>();
    buckler->Name = "Buckler";
    buckler->amount = 1;
    buckler->inventoryGameObject = SceneObject::create("Buckler Model");
    buckler->inventoryObjectPrefab = bucklerTemplate;
    buckler->isMeleeShield = true;
    buckler->canBeEquiped = true;
    catalogue.inventoryList.add(buckler);
    bag.mainInventoryListManager = catalogue;
    // The slot is a copy of the catalogue's entry, so equipping it leaves the catalogue's own
    // flags alone. Both still refer to the same pickup object, and so to the same recording
    // gadget.
    bag.inventoryList.add(makeShared<inventoryInfo>(*buckler));

    const Shared<Manager::shieldPrefabInfo> shield = makeShared<Manager::shieldPrefabInfo>();
    shield->Name = "Buckler";
    shield->equipShieldWhenPickedIfNotShieldEquippedPrevioulsy = true;
    manager.shieldPrefabInfoList.add(shield);
    melee.shieldCanBeUsedWithoutMeleeWeapon = true;
    // The call below takes no argument; this name matches the slot, the catalogue entry and the
    // manager's shield entry.
    bag.lastInventoryObjectPickedName = "Buckler";

    manager.checkEquipShieldIfNotCarryingPreviously();
    // The constructor added the axe first, so the last slot is the buckler.
    EXPECT_TRUE(bag.inventoryList.back()->isEquipped);
    EXPECT_EQ(onArm.calls, List<std::string>{"equip"});
    manager.checkEquipShieldIfNotCarryingPreviously();
    EXPECT_EQ(onArm.calls.size(), 1u) << "an equipped shield is not equipped again";
}

}  // namespace
}  // namespace Velmora
