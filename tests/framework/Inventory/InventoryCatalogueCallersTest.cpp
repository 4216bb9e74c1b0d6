/*
 * Looks at the code that asks the inventory catalogue for help: dropping a weapon, finding a
 * weapon's pickup template, and adding ammunition for it. The shotgun is in the catalogue and the
 * rifle is not, so most calls are made once for each to show the success and the refusal side by
 * side. Results are read from the dropped object, the weapon's template field, the catalogue's
 * records and the log.
 */
#include "engine/Content/Content.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

// A character with a rifle and a shotgun of its own, neither with a pickup template, and the scene's catalogue, which
// knows the shotgun: its model and its pickup. Its ammunition category is still empty.
class InventoryCatalogueCallersTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the scene must stay first: the
    // two references below search it and are dereferenced without a check.
    Ref<SceneObject> stage = spawnFromText(
        armedCharacter(armedWeapon("Rifle", 1) + armedWeapon("Shotgun", 2), "\n      canDropWeapons: true", R"(
  Catalogue:
    inventoryListManager:
      inventoryCategoryInfoList:
        - {Name: Weapons, inventoryList: [{Name: Shotgun, inventoryGameObject: Shotgun Model,
                                           inventoryObjectPrefab: Shotgun Pickup}]}
        - {Name: Ammo}
  Shotgun Model: {active: false}
  Shotgun Pickup: {active: false, BoxCollider: {size: [0.2, 0.2, 1]}})"));
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    inventoryListManager& catalogue = *findComponent<inventoryListManager>();

    static IKWeaponSystem& weapon(const std::string& name) { return *findObject(name)->getComponent<IKWeaponSystem>(); }
};

TEST_F(InventoryCatalogueCallersTest, AWeaponWithoutATemplateOfItsOwnDropsTheCataloguesPickupOrItsModel) {
    // The weapon is chosen by name and drawn before the drop, since dropWeapon takes no argument
    // and acts on the weapon in use.
    run(0.6s);
    weapons.setWeaponByName("Shotgun");
    weapons.drawOrKeepWeapon(true);
    weapons.dropWeapon();
    const Ref<SceneObject> dropped = weapons.getLastWeaponDroppedObject();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->name(), "Shotgun Pickup");
    // The catalogue's template is inactive in the scene, so the dropped copy must have been
    // switched on, or it would lie there unseen.
    EXPECT_TRUE(dropped->active());

    weapons.launchWeaponRigidbodyWhenDropWeapon(Ref(weapon("Shotgun")), true, true);
    ASSERT_TRUE(weapons.getLastWeaponDroppedObject());
    EXPECT_EQ(weapons.getLastWeaponDroppedObject()->name(), "Shotgun Model") << "only the model";

    // The rifle has neither a template of its own nor a record in the catalogue, so the search
    // runs out and ends in a log entry.
    weapons.launchWeaponRigidbodyWhenDropWeapon(Ref(weapon("Rifle")), false, true);
    EXPECT_EQ(timesLogged("is trying to drop the weapon Rifle but the prefab wasn't found"), 1);
}

TEST_F(InventoryCatalogueCallersTest, AWeaponFindsItsPickupTemplateInTheCatalogue) {
    weapon("Shotgun").assignWeaponPrefab();
    // The template is inactive, so the search for comparison has to include inactive objects; a
    // plain one would not find it.
    EXPECT_EQ(weapon("Shotgun").inventoryWeaponPrefabObject, findObject("Shotgun Pickup", Inactive::Include));
    EXPECT_EQ(timesLogged("Weapon inventory prefab Shotgun assigned properly"), 1);
    weapon("Rifle").assignWeaponPrefab();
    EXPECT_FALSE(weapon("Rifle").inventoryWeaponPrefabObject);
    EXPECT_EQ(timesLogged("WARNING: Weapon inventory prefab Rifle not found"), 1);
}

TEST_F(InventoryCatalogueCallersTest, AWeaponsAmmunitionJoinsItsCategoryAndCombinesWithTheWeapon) {
    const Ref<SceneObject> box(SceneObject::create("Box"));
    const Shared<Texture> icon = makeShared<Texture>();
    VLM_Utils::createInventoryWeaponAmmo("Shotgun", "Shotgun Ammo", box, icon, "Ammo", 6, "Shells");

    const Shared<inventoryInfo> ammo = catalogue.getInventoryInfoFromName("Shotgun Ammo");
    ASSERT_TRUE(ammo);
    EXPECT_EQ(ammo->categoryName, "Ammo");
    EXPECT_EQ(ammo->categoryIndex, 1);
    EXPECT_EQ(ammo->elementIndex, 1) << "the count after adding: no template was made, so no update renumbered it";
    EXPECT_EQ(ammo->inventoryGameObject, box);
    EXPECT_EQ(ammo->icon, icon);
    EXPECT_EQ(ammo->objectInfo, "Shells");
    EXPECT_EQ(ammo->amountPerUnit, 6);
    EXPECT_TRUE(ammo->storeTotalAmountPerUnit);
    // The link points at the model the catalogue holds for the weapon. It is the reason the weapon
    // must be listed before ammunition can be added for it.
    EXPECT_EQ(ammo->objectToCombine, catalogue.getInventoryMeshByName("Shotgun"));
    EXPECT_EQ(timesLogged("New ammo inventory object not found to assign"), 1) << "no template is made in play";

    // Each of the two refusals breaks one condition and keeps the other: here the weapon is known
    // but the category is not, and below the category is known but the weapon is not.
    VLM_Utils::createInventoryWeaponAmmo("Shotgun", "Slugs", box, icon, "Grenades", 6, "");
    EXPECT_FALSE(catalogue.getInventoryInfoFromName("Slugs")) << "no such category";
    VLM_Utils::createInventoryWeaponAmmo("Rifle", "Rifle Ammo", box, icon, "Ammo", 30, "");
    EXPECT_FALSE(catalogue.getInventoryInfoFromName("Rifle Ammo")) << "the weapon is not in the catalogue";
}

}  // namespace
}  // namespace Velmora
