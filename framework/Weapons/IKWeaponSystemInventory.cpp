/*
 * Forwards durability requests to the firing component or the weapons manager, builds the weapon's
 * pickup and inventory assets, and carries one local pose from transform to transform. The
 * inventory path runs from createInventoryWeaponExternally, which fills the fields, through
 * createInventoryWeapon, which hands them to VLM_Utils, to assignWeaponPrefab, which looks the
 * entry up by name. Ammo has a similar path: the external call stores the mesh as an asset, the
 * plain call then registers it. Names tie these steps together, so they are written to the firing
 * component before an entry is created.
 */
#include <fmt/format.h>

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/weaponPickup.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponTransformInfoSystem.h"

// The weapon as an inventory object: durability requests for the firing part, the set-up tools that make its pickup
// and inventory entries, and the pose buffer shared by the weapon editing tools.

namespace Velmora {

using namespace engine;

namespace {

const std::string weaponsPickupsFolder = "Assets/Velmora/Prefabs/Weapons/Weapons Pickups";
const std::string weaponsMeshFolder = "Assets/Velmora/Prefabs/Inventory/Mesh/Weapons";
const std::string weaponsAmmoMeshFolder = "Assets/Velmora/Prefabs/Inventory/Mesh/Ammo";

/// A local pose as the tools log it: "(x, y, z)_(x, y, z)" with seven decimals.
std::string describePose(Vec3 position, Vec3 eulerAngles) {
    // A position of (0.1, 0, -0.25) with no rotation gives "(0.1000000, 0.0000000,
    // -0.2500000)_(0.0000000, 0.0000000, 0.0000000)".
    return fmt::format("({:.7f}, {:.7f}, {:.7f})_({:.7f}, {:.7f}, {:.7f})", position.x, position.y, position.z,
                       eulerAngles.x, eulerAngles.y, eulerAngles.z);
}

}  // namespace

// Durability

void IKWeaponSystem::updateDurabilityAmountState() {
    // The durability forwards to weaponSystemManager use it without a null test, so it has to be
    // assigned before they are called.
    weaponSystemManager->updateDurabilityAmountState();
}

void IKWeaponSystem::initializeDurabilityValue(float amount) {
    weaponSystemManager->initializeDurabilityValue(amount);
}

float IKWeaponSystem::getDurabilityAmount() {
    return weaponSystemManager->getDurabilityAmount();
}

void IKWeaponSystem::repairObjectFully() {
    weaponSystemManager->repairObjectFully();
}

void IKWeaponSystem::breakFullDurabilityOnCurrentWeapon() {
    weaponSystemManager->breakFullDurabilityOnCurrentWeapon();
}

// Unlike its neighbours, this request goes to the weapons manager and not to the firing component.
void IKWeaponSystem::checkEventOnEmptyDurability() {
    weaponsManager->checkEventOnEmptyDurability();
}

// The pickup and the inventory entries

void IKWeaponSystem::createWeaponPrefab() {
    // A set weaponGameObject takes precedence even when it carries no playerWeaponSystem: the
    // lookup is then null and the warning below follows, with no fallback to weaponSystemManager.
    const Ref<playerWeaponSystem> firing =
        weaponGameObject ? weaponGameObject->getComponent<playerWeaponSystem>() : weaponSystemManager;
    if (!firing) {
        Log::warning("WARNING: No player weapon system component found on the weapon");
        return;
    }
    const Ref<SceneObject> model = firing->weaponSettings.weaponMesh;
    if (!model) {
        Log::warning("WARNING: No mesh parts configured in the player weapon system inspector");
        return;
    }
    // Without a template the tool ends silently. This comes before the first instantiate, so no
    // half-built object is left in the scene.
    if (!emtpyWeaponPrefab) return;

    const std::string name = firing->getWeaponSystemName();
    const Ref<SceneObject> pickup = instantiate(emtpyWeaponPrefab);
    // The model copy hangs under the pickup. Zeroing its local pose puts it at the pickup's
    // origin, whatever offset the mesh had on the weapon; its scale is left alone.
    const Ref<SceneObject> modelCopy = instantiate(model, {Ref(pickup->transform())});
    modelCopy->transform().setLocalPosition(Vec3::zero);
    modelCopy->transform().setLocalRotation(Quat{});
    // Inactive children are searched as well, so the template may keep its text or pickup
    // component on a disabled child. A template that lacks one of them still yields a pickup, just
    // without that name filled in.
    if (const Ref<deviceStringAction> text = pickup->getComponentInChildren<deviceStringAction>(Inactive::Include))
        text->deviceName = name;
    if (const Ref<weaponPickup> weapon = pickup->getComponentInChildren<weaponPickup>(Inactive::Include))
        weapon->weaponName = name;

    relativePathWeaponsPickups = weaponsPickupsFolder;
    // A weapon named "Rifle" is stored as "Rifle Pickup (No Inventory)". The scene object is
    // merely the source for the asset, so it is destroyed after the store and not before.
    weaponPrefabModel = VLM_Utils::createPrefab(weaponsPickupsFolder, name + " Pickup (No Inventory)", pickup);
    destroyNow(pickup);
}

void IKWeaponSystem::removeWeaponRegularPickup() {
    // Drops the reference alone; the stored pickup asset stays in its folder.
    weaponPrefabModel = nullptr;
}

// Expects the weapon's own fields to be filled in already. The firing component receives
// weaponName first, so that both parts know the weapon by the same name when the entry is made.
void IKWeaponSystem::createInventoryWeapon() {
    playerWeaponSystem& firing = *weaponSystemManager;
    firing.setWeaponSystemName(weaponName);
    // The weapon's own icon wins; the firing component's slot icon fills in when none is set.
    const Shared<Texture> icon = weaponIconTexture ? weaponIconTexture : firing.getWeaponInventorySlotIcon();
    relativePathWeaponsMesh = weaponsMeshFolder;
    VLM_Utils::createInventoryWeapon(weaponName, inventoryWeaponCategoryName, firing.weaponSettings.weaponMesh,
                                     weaponDescription, icon, weaponsMeshFolder, false, useDurability, durabilityAmount,
                                     maxDurabilityAmount, objectWeight, sellPrice, vendorPrice);
    // Has to follow the creation, because it searches the catalogue for the entry made above.
    assignWeaponPrefab();
}

// With no catalogue in the scene the previous reference is kept. With a catalogue that lacks the
// name, the reference is overwritten with null and a warning is logged.
void IKWeaponSystem::assignWeaponPrefab() {
    const Ref<inventoryListManager> catalogue = findComponent<inventoryListManager>(Inactive::Include);
    if (!catalogue) return;
    const std::string name = getWeaponName();
    inventoryWeaponPrefabObject = catalogue->getInventoryPrefabByName(name);
    if (inventoryWeaponPrefabObject)
        Log::info("Weapon inventory prefab {} assigned properly", name);
    else
        Log::warning(
            "WARNING: Weapon inventory prefab {} not found, make sure that object is configured in the "
            "Inventory List Manager",
            name);
}

// Copies the arguments into the fields that createInventoryWeapon reads, then runs it. The
// durability used per attack is not kept here; it goes straight to the firing component.
void IKWeaponSystem::createInventoryWeaponExternally(const std::string& newWeaponName,
                                                     const std::string& newWeaponDescription,
                                                     Shared<Texture> newWeaponIconTexture, bool newUseDurability,
                                                     float newDurabilityAmount, float newMaxDurabilityAmount,
                                                     float newDurabilityUsedOnAttack, float newObjectWeight,
                                                     bool newCanBeSold, float newSellPrice, float newVendorPrice) {
    weaponName = newWeaponName;
    weaponDescription = newWeaponDescription;
    weaponIconTexture = newWeaponIconTexture;
    useDurability = newUseDurability;
    durabilityAmount = newDurabilityAmount;
    maxDurabilityAmount = newMaxDurabilityAmount;
    objectWeight = newObjectWeight;
    canBeSold = newCanBeSold;
    sellPrice = newSellPrice;
    vendorPrice = newVendorPrice;

    playerWeaponSystem& firing = *weaponSystemManager;
    firing.setDurabilityUsedOnAttackValue(newDurabilityUsedOnAttack);
    // The durability component is optional. When present it gets the same two amounts as the
    // fields above, which keeps the inventory entry and the live weapon in step.
    if (firing.mainDurabilityInfo) {
        firing.mainDurabilityInfo->maxDurabilityAmount = newMaxDurabilityAmount;
        firing.mainDurabilityInfo->durabilityAmount = newDurabilityAmount;
    }
    firing.setWeaponSystemName(newWeaponName);
    createInventoryWeapon();
}

void IKWeaponSystem::createInventoryWeaponAmmoExternally(const std::string& ammoName, int ammoAmount,
                                                         Ref<SceneObject> customAmmoMesh,
                                                         Shared<Texture> customAmmoIcon,
                                                         const std::string& newCustomAmmoDescription) {
    // createInventoryWeaponAmmo reads the ammo name back from the firing component, so it is set
    // there first. It stays set even if one of the returns below is taken.
    weaponSystemManager->setWeaponSystemAmmoName(ammoName);
    if (!weaponAmmoMesh) {
        Log::warning(
            "WARNING: the weapon ammo mesh prefab is not assigned in the ammo settings of IK Weapon System "
            "component for the weapon {}",
            getWeaponName());
        return;
    }
    // A null mesh or icon keeps the current one, whereas the description is replaced even by an
    // empty text.
    if (customAmmoMesh) weaponAmmoMesh = customAmmoMesh;
    if (customAmmoIcon) weaponAmmoIconTexture = customAmmoIcon;
    customAmmoDescription = newCustomAmmoDescription;

    relativePathWeaponsAmmoMesh = weaponsAmmoMeshFolder;
    // For ammoName "9mm" the asset is called "Ammo Pickup (9mm) Mesh".
    const Ref<SceneObject> stored =
        VLM_Utils::createPrefab(weaponsAmmoMeshFolder, "Ammo Pickup (" + ammoName + ") Mesh", weaponAmmoMesh);
    if (!stored) return;  // Only an editor stores assets.
    // From here the field refers to the stored asset, and that is what gets registered.
    weaponAmmoMesh = stored;
    // Zero or a negative amount means "keep": passing 0 while ammoAmountPerPickup is 30 leaves it
    // at 30.
    if (ammoAmount > 0) ammoAmountPerPickup = ammoAmount;
    createInventoryWeaponAmmo();
}

void IKWeaponSystem::createInventoryWeaponAmmo() {
    VLM_Utils::createInventoryWeaponAmmo(getWeaponName(), weaponSystemManager->getWeaponSystemAmmoName(),
                                         weaponAmmoMesh, weaponAmmoIconTexture, inventoryAmmoCategoryName,
                                         ammoAmountPerPickup, customAmmoDescription);
}

// The pose buffer

void IKWeaponSystem::copyTransformValuesToBuffer(Ref<Transform> transformToCopy) {
    const Shared<objectTransformData> buffer = weaponsManager->mainObjectTransformData;
    if (!buffer || !transformToCopy) return;
    // The whole list is replaced by a single entry, so a new copy discards the previous one. The
    // rotation is kept as a quaternion; Euler angles appear in the log alone.
    buffer->objectTransformInfoList = {{transformToCopy->localPosition(), transformToCopy->localRotation()}};
    Log::info("Copied transform values of {}: {}", transformToCopy->object().name(),
              describePose(transformToCopy->localPosition(), transformToCopy->localEulerAngles()));
}

void IKWeaponSystem::pasteTransformValuesToBuffer(Ref<Transform> transformToPaste) {
    const Shared<objectTransformData> buffer = weaponsManager->mainObjectTransformData;
    // One warning covers both cases, a missing buffer and a buffer that has never been filled.
    if (!buffer || buffer->objectTransformInfoList.empty()) {
        Log::warning(
            "WARNING: there is no previous transform info saved, make sure to press the copy button before "
            "the paste button");
        return;
    }
    if (!transformToPaste) return;
    const objectTransformInfo& pose = buffer->objectTransformInfoList[0];
    // The values are local, so the resulting world pose depends on the parent of the target. Scale
    // is not part of the buffer.
    transformToPaste->setLocalPosition(pose.objectPosition);
    transformToPaste->setLocalRotation(pose.objectRotation);
    Log::info("Pasted transform values to {}: {}", transformToPaste->object().name(),
              describePose(transformToPaste->localPosition(), transformToPaste->localEulerAngles()));
}

}  // namespace Velmora
