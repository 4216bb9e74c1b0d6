/*
 * Spawns an armed character with an inventory, lets the inventory start and checks the slots,
 * linked weapons, menu views and preview camera that result. The scene text combines the
 * character, a catalogue and the inventory's settings, and the enabled flag is the one part that
 * varies between the tests. The fixture spawns the text, subscribes to the initialized event and
 * runs two frames before it hands the inventory over, so the expectations read the state after
 * start. Weapons and scene objects are looked up by name, which ties the expectations to the names
 * in the scene text.
 */
#include "engine/Content/Content.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

// A character that keeps its rifle and pistol, not yet owned, in an inventory of six slots; the scene's catalogue,
// which also knows a shotgun that the character does not carry, the rifle's rounds and a medkit that cannot be
// equipped; the menu's slot view template, and the menu's preview camera. The inventory starts from an entry of
// each: the rifle equipped, the pistol with 3 rounds left in it and the medkit marked equipped by mistake.
std::string scene(bool enabled) {
    // The initial list refers to the catalogue by position: categoryIndex 1 with elementIndex 0 is
    // the first entry of Supplies, the Rifle Rounds. Reordering the catalogue therefore means
    // renumbering the list. The last part alone goes through fmt::format, so its literal braces
    // are doubled while those of the catalogue are not.
    return armedCharacter(
        armedWeapon("Rifle", 1, "", false, ", useRemainAmmoFromInventory: true") + armedWeapon("Pistol", 2, "", false),
        R"(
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
            - {Name: Shotgun, inventoryGameObject: /Models/Shotgun, isWeapon: true, canBeEquiped: true}
        - Name: Supplies
          inventoryList:
            - {Name: Rifle Rounds, inventoryGameObject: /Models/Rounds, amountPerUnit: 30, storeTotalAmountPerUnit: true}
            - {Name: Medkit, inventoryGameObject: /Models/Medkit}
  Models: {active: false, children: {Rifle: {}, Pistol: {}, Shotgun: {}, Rounds: {}, Medkit: {}}}
  Slot View:
    active: false
    inventoryMenuIconElement: {iconName: ./Name, amount: ./Amount}
    children: {Name: {Label: {}}, Amount: {Label: {}}}
  Slots: {}
  Inventory Panel: {}
  Preview: {Camera: {fieldOfView: 35}})",
        fmt::format(R"(
    inventoryManager:
      inventoryEnabled: {}
      inventorySlotAmount: 6
      amountPerSlot: 100
      storePickedWeaponsOnInventory: true
      weaponsManager: .
      mainInventoryListManager: /Catalogue
      objectIcon: /Slot View
      inventoryListContent: /Slots
      inventoryPanel: /Inventory Panel
      inventoryCamera: /Preview
      inventoryListManagerList:
        - {{Name: Rifle, categoryIndex: 0, elementIndex: 0, amount: 1, isEquipped: true}}
        - {{Name: Pistol, categoryIndex: 0, elementIndex: 1, amount: 1, projectilesInMagazine: 3}}
        - {{Name: Shotgun, categoryIndex: 0, elementIndex: 2, amount: 1}}
        - {{Name: Rifle Rounds, categoryIndex: 1, elementIndex: 0, amount: 60}}
        - {{Name: Medkit, categoryIndex: 1, elementIndex: 1, amount: 2, isEquipped: true}})",
                    enabled));
}

// The connected callback captures the fixture and writes to its counter, so both live here rather
// than inside bag().
class InventoryStartTest : public EngineTest {
protected:
    // The handler is connected after the spawn, because the component has to exist first, and
    // before the frames, because the event fires during them. Connected any later, it would leave
    // timesInitialized at 0.
    inventoryManager& bag(bool enabled) {
        stage = spawnFromText(scene(enabled));
        inventoryManager& made = *findComponent<inventoryManager>();
        initialized = made.eventOnInventoryInitialized.connect([this] { ++timesInitialized; });
        runFrames(2);
        return made;
    }
    // Dereferences both lookups, so the name must belong to an object of the scene that has a
    // weapon.
    static IKWeaponSystem& weapon(const std::string& name) { return *findObject(name)->getComponent<IKWeaponSystem>(); }
    // Keeps the order of the slots, so a comparison checks positions as well as contents.
    static std::vector<std::string> names(const inventoryManager& inventory) {
        std::vector<std::string> result;
        for (const Shared<inventoryInfo>& slot : inventory.inventoryList) result.push_back(slot->Name);
        return result;
    }

    Ref<SceneObject> stage;
    int timesInitialized = 0;
    Connection initialized;
};

// Five entries meet six slots. The shotgun's slot is emptied and moves behind the medkit, and
// together with the sixth slot, which had no entry, that gives four filled and two empty ones.
TEST_F(InventoryStartTest, StartFillsTheSlotsEquipsWhatWasEquippedAndLinksTheWeapons) {
    inventoryManager& inventory = bag(true);

    EXPECT_EQ(names(inventory),
              (std::vector<std::string>{"Rifle", "Pistol", "Rifle Rounds", "Medkit", "Empty Slot", "Empty Slot"}))
        << "the shotgun that the character does not carry leaves its slot, which goes to the end";
    EXPECT_EQ(inventory.menuIconElementList.count(), 6) << "a view for each slot";
    EXPECT_FALSE(inventory.initializingInventory);
    EXPECT_EQ(timesInitialized, 1);

    const inventoryInfo& rifle = *inventory.inventoryList[0];
    EXPECT_EQ(rifle.mainWeaponObjectInfo, Ref<weaponObjectInfo>(weapon("Rifle")));
    EXPECT_TRUE(rifle.isEquipped);
    EXPECT_TRUE(weapon("Rifle").isWeaponEnabled()) << "handed to the weapon manager";
    EXPECT_EQ(inventory.currentNumberOfWeaponsEquipped, 1);
    // The rifle is built with useRemainAmmoFromInventory, so the 60 is the amount of the Rifle
    // Rounds slot.
    EXPECT_EQ(weapon("Rifle").weaponSystemManager->weaponSettings.remainAmmo, 60) << "its reserve is in the inventory";
    EXPECT_EQ(weapon("Rifle").weaponSystemManager->projectilesInMagazine, -1) << "no magazine to restore";

    EXPECT_EQ(inventory.inventoryList[1]->mainWeaponObjectInfo, Ref<weaponObjectInfo>(weapon("Pistol")));
    // The 3 comes from the pistol's entry and reaches the weapon even though the pistol is not
    // equipped.
    EXPECT_EQ(weapon("Pistol").weaponSystemManager->projectilesInMagazine, 3);
    EXPECT_FALSE(weapon("Pistol").isWeaponEnabled());
    EXPECT_EQ(weapon("Pistol").weaponSystemManager->weaponSettings.remainAmmo, 20) << "it keeps its own reserve";

    EXPECT_FALSE(inventory.inventoryList[3]->isEquipped) << "a medkit cannot be equipped";

    EXPECT_FALSE(findObject("Inventory Panel", Inactive::Include)->active());
    const Camera& preview = *findObject("Preview")->getComponent<Camera>();
    // The 35 is the fieldOfView written for the preview camera in the scene text.
    EXPECT_EQ(inventory.originalFov, 35);
    EXPECT_FALSE(preview.enabled());
}

// Everything stays as the scene text sets it: the five entries are kept but no slot is made from
// them, and the panel and the preview camera, which an enabled start switches off, remain on.
TEST_F(InventoryStartTest, ASwitchedOffInventoryStartsEmpty) {
    inventoryManager& inventory = bag(false);
    EXPECT_EQ(inventory.inventoryList.count(), 0);
    EXPECT_EQ(inventory.inventoryListManagerList.count(), 5) << "its initial list waits";
    EXPECT_EQ(timesInitialized, 0);
    EXPECT_TRUE(findObject("Inventory Panel")->active());
    EXPECT_TRUE(findObject("Preview")->getComponent<Camera>()->enabled());
}

}  // namespace
}  // namespace Velmora
