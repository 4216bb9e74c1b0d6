/*
 * Checks that the main inventory catalogue is made from its prefab when it is first needed, and
 * that its records agree with the templates from which dropped objects are copied. The fixture
 * spawns an administrator that knows the prefab's path and an inventory without a catalogue, so
 * each test has to trigger the creation itself. One does so through a static name check and
 * compares records with templates; the other goes through the inventory and spawns a pickup from a
 * template.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/PickUps/weaponPickup.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A scene whose administrator knows the framework's main inventory manager, and a character's inventory that has
// not found it yet.
class MainInventoryManagerTest : public EngineTest {
protected:
    // The comma expression loads the project before the text is spawned, as the administrator in
    // it names a prefab by its path. The scene in turn has to exist before the next member looks
    // up the hero.
    Ref<SceneObject> stage = (loadProject(), spawnFromText(R"(
objects:
  Managers:
    mainManagerAdministrator:
      mainManagerInfoList:
        - {Name: Main Inventory Manager, mainManagerPrefab: framework/managers/mainInventoryManager.yaml}
  Hero:
    inventoryManager: {}
)"));
    inventoryManager& inventory = *findObject("Hero")->getComponent<inventoryManager>();
};

TEST_F(MainInventoryManagerTest, TheCatalogueIsMadeOnDemandWithTheRangesObjectsAndTheirDrops) {
    EXPECT_FALSE(findComponent<inventoryListManager>()) << "not before someone asks";
    // This question is what brings the catalogue into being. The lower-case name matches the
    // record "Rifle Ammo", so case is ignored.
    EXPECT_TRUE(VLM_Utils::checkIfInventoryObjectNameExits("rifle ammo"));
    const Ref<inventoryListManager> catalogue = findComponent<inventoryListManager>();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->object().name(), "Main Inventory Manager");

    inventory.initializeInventoryValues();
    EXPECT_EQ(inventory.mainInventoryListManager, catalogue) << "the same manager, not a second one";

    std::vector<std::string> names;
    for (const Shared<inventoryInfo>& record : catalogue->inventoryList) names.push_back(record->Name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Rifle", "Pistol", "Shotgun", "Second Pistol", "Gravity Gun", "Laser Gun",
                                        "Plasma Cutter", "Rifle Ammo", "Pistol Ammo", "Shotgun Ammo"}));
    // A record and its template each hold a copy of the same facts, and the two can drift apart
    // when one is edited. The trace names the record at fault.
    for (const Shared<inventoryInfo>& record : catalogue->inventoryList) {
        SCOPED_TRACE(record->Name);
        // What the catalogue says of each record is what its drop template carries.
        ASSERT_TRUE(record->inventoryObjectPrefab);
        // The templates are kept inactive, so the search has to include inactive objects.
        const inventoryInfo& carried =
            record->inventoryObjectPrefab->getComponentInChildren<inventoryObject>(Inactive::Include)
                ->inventoryObjectInfo;
        EXPECT_EQ(carried.Name, record->Name);
        EXPECT_EQ(carried.inventoryGameObject, record->inventoryGameObject);
        EXPECT_EQ(carried.categoryIndex, record->categoryIndex);
        EXPECT_EQ(carried.elementIndex, record->elementIndex);
        // Also proves that categoryIndex is a valid position in the catalogue's category list and
        // leads to the category that the template names.
        EXPECT_EQ(carried.categoryName, catalogue->inventoryCategoryInfoList[record->categoryIndex]->Name);
        EXPECT_TRUE(record->icon);
    }
    EXPECT_NE(catalogue->getInventoryMeshByName("Pistol"), catalogue->getInventoryMeshByName("Second Pistol"))
        << "two kinds, so that both fit in the inventory at once";
    EXPECT_EQ(catalogue->getInventoryInfoFromName("Pistol Ammo")->amountPerUnit, 12);
}

// The shotgun's inventoryGameObject is the key to its template, and the record itself goes along
// with the spawn. The result must be usable both as a weapon pickup and as an inventory object, so
// components of both kinds are read from the copy.
TEST_F(MainInventoryManagerTest, ADroppedObjectBecomesAWeaponPickupInTheWorld) {
    inventory.initializeInventoryValues();
    inventoryListManager& catalogue = *inventory.mainInventoryListManager;
    Transform& place = SceneObject::create("Drop Point").transform();
    const Shared<inventoryInfo> shotgun = catalogue.getInventoryInfoFromName("Shotgun");
    const Ref<SceneObject> dropped = inventoryListManager::spawnInventoryObject(
        catalogue.getInventoryPrefab(shotgun->inventoryGameObject), place, 1, *shotgun);
    ASSERT_TRUE(dropped);
    // Gives the fresh copy's components time to run before their values are read.
    runFrames(2);
    EXPECT_TRUE(dropped->isActiveInHierarchy()) << "the template is kept switched off; its copy is not";
    EXPECT_EQ(dropped->name(), "Shotgun (inventory)");
    EXPECT_EQ(dropped->getComponent<weaponPickup>()->weaponName, "Shotgun");
    EXPECT_EQ(dropped->getComponent<pickUpObject>()->amount, 1);
    EXPECT_TRUE(dropped->getComponentInChildren<inventoryObject>()->inventoryObjectInfo.isWeapon);
}

}  // namespace
}  // namespace Velmora
