/*
 * Rebuilds a weapon object in the editor from choices stored beforehand by the setters, such as
 * its name, prices, durability and ammo data. A build swaps part and arms models, sends out the
 * settings, renames the weapon, and then optionally creates inventory entries and a prefab. Part
 * previews are shared state: a build adopts a previewed mesh as the new model, while
 * removeTemporalWeaponParts destroys it and shows the current models again. Stored values must
 * therefore be in place before buildWeapon runs. The weapons manager, weapon system and IK weapon
 * system are optional links, and steps that need a missing one are skipped.
 */
#include "framework/Weapons/weaponBuilder.h"

#include <bit>

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// Shared by saving and by placing in the scene, so both look in the same folder.
const std::string usableWeaponsFolder = "Assets/Velmora/Prefabs/Weapons/Usable Weapons";

/// A copy of the template under `parent`, at its origin and unturned.
Ref<SceneObject> placeCopy(Ref<SceneObject> original, Ref<Transform> parent) {
    const Ref<SceneObject> copy = instantiate(original, {parent});
    copy->transform().setLocalPosition(Vec3::zero);
    copy->transform().setLocalRotation(Quat{});
    return copy;
}

// Accepts null, so callers can pass unset parts. Destruction is immediate and takes the children
// along, so anything worth keeping must be moved out first.
void destroyPart(Ref<SceneObject> part) {
    if (part) destroyNow(part);
}

}  // namespace

// A null manager leaves the earlier links as they were.
void weaponBuilder::checkWeaponBuilder(Ref<playerWeaponsManager> weaponsManager) {
    if (!weaponsManager) return;
    mainPlayerWeaponsManager = weaponsManager;
    weaponParent = weaponsManager->weaponsParent;
}

// The order matters. Parts are handled before the preview references are reset, because
// adjustWeaponParts still reads them. The prefab is taken from this object only after models,
// settings and name are final.
void weaponBuilder::buildWeapon() {
    adjustWeaponParts();
    checkArmsToReplace();
    resetTemporalWeaponParts();
    adjustWeaponSettings();
    completeWeaponBuild();
    checkIfCreateInventoryWeapon();
    checkIfCreateInventoryWeaponAmmo();
    checkCreateUsableWeaponPrefab();
    checkRemoteRegularWeaponPickupPrefab();
    VLM_Utils::setActiveGameObjectInEditor(Ref(object()));
    alignViewWithWeaponCameraPosition();
}

void weaponBuilder::adjustWeaponParts() {
    const Ref<Transform> meshParent = weaponMeshParent ? Ref(weaponMeshParent->transform()) : Ref(transform());
    for (partInfo& part : weaponPartInfoList) {
        // The hand points wait on the mesh parent while the part's model changes.
        for (const Ref<Transform>& point : part.IKPositionsListOnMesh)
            if (point) point->setParent(meshParent);

        bool removed = false;
        // The removal flag is tested before the new mesh, so with both set the part ends up
        // without a model. Its points then stay on the mesh parent.
        if (part.removeWeaponPartIfNoNewMesh) {
            destroyPart(part.currentWeaponMesh);
            for (const Ref<SceneObject>& extra : part.extraWeaponPartMeshesList) destroyPart(extra);
            part.extraWeaponPartMeshesList.clear();
            part.currentWeaponMesh = nullptr;
            removed = true;
        } else if (part.newWeaponMesh) {
            // The old meshes go before the copy is made, so newWeaponMesh must not be one of them.
            destroyPart(part.currentWeaponMesh);
            for (const Ref<SceneObject>& extra : part.extraWeaponPartMeshesList) destroyPart(extra);
            part.extraWeaponPartMeshesList.clear();
            const Ref<Transform> parent = part.weaponMeshParent ? part.weaponMeshParent : meshParent;
            // An existing preview becomes the real mesh and keeps its present placement. Otherwise
            // a fresh copy is placed at the origin of the part's own parent, or of the general
            // mesh parent if the part has none.
            part.currentWeaponMesh = part.temporalWeaponMeshInstantiated && part.temporalNewWeaponMesh
                                         ? part.temporalNewWeaponMesh
                                         : placeCopy(part.newWeaponMesh, parent);
            for (const Ref<Transform>& point : part.IKPositionsListOnMesh)
                if (point) point->setParent(Ref(part.currentWeaponMesh->transform()));
        }
        // Cleared in each case, so the next build does not swap the same mesh in again.
        part.newWeaponMesh = nullptr;

        // A part that was neither removed nor replaced counts as enabled and can fire that event
        // too.
        if (removed)
            fireIf(part.useEventOnUseWeaponPartDisabled, part.eventOnUseWeaponPartDisabled);
        else
            fireIf(part.useEventOnUseWeaponPartEnabled, part.eventOnUseWeaponPartEnabled);
    }
}

void weaponBuilder::checkArmsToReplace() {
    if (!replaceArmsModel) return;
    // Returning here leaves replaceArmsModel set, so the request still stands at the next build.
    if (!newArmsModel) {
        Log::warning(
            "WARNING: no new arms were found, please, drop an arms model into the new arms field to assign it");
        return;
    }
    const Ref<Transform> parent = weaponMeshParent ? Ref(weaponMeshParent->transform()) : Ref(transform());
    // The copy exists before the old arms are destroyed, so the template may even be the current
    // arms.
    const Ref<SceneObject> arms = placeCopy(newArmsModel, parent);
    destroyPart(currentArmsModel);
    currentArmsModel = arms;
    if (mainIKWeaponSystem) mainIKWeaponSystem->setNewFirstPersonArms(arms);
    replaceArmsModel = false;
    newArmsModel = nullptr;
    if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->setWeaponPartLayerFromCameraView(arms, true);
}

// Only forgets the preview and destroys nothing. The caller must already have adopted or destroyed
// the meshes, or they stay in the scene with no reference here.
void weaponBuilder::clearPreview(partInfo& part) {
    part.temporalWeaponMeshInstantiated = false;
    part.temporalWeaponMesh = nullptr;
    part.temporalNewWeaponMesh = nullptr;
    part.newWeaponMeshPositionOffset = Vec3::zero;
    part.newWeaponMeshEulerOffset = Vec3::zero;
}

void weaponBuilder::resetTemporalWeaponParts() {
    for (partInfo& part : weaponPartInfoList) clearPreview(part);
}

void weaponBuilder::adjustWeaponSettings() {
    // The two flags are independent: a setting with both set sends its bool first and then its
    // float.
    for (const settingsInfo& setting : weaponSettingsInfoList) {
        if (setting.useBoolState) setting.eventToSetBoolState(setting.boolState);
        if (setting.useFloatValue) setting.eventToSetFloatValue(setting.floatValue);
    }
}

void weaponBuilder::adjustWeaponSettingsFromEditor() {
    adjustWeaponSettings();
    updateComponent();
}

void weaponBuilder::completeWeaponBuild() {
    if (mainPlayerWeaponSystem) mainPlayerWeaponSystem->setWeaponSystemName(weaponName);
    object().setName(weaponName);
    if (playerWeaponsManager* manager = mainPlayerWeaponsManager.get()) {
        manager->setWeaponList();
        // Passes the old name with the new one. These must be the values left by setNewWeaponName,
        // for example "Rifle" as the new name and "Pistol" as the previous one.
        manager->addWeaponToSamePocket(weaponName, previousWeaponName);
        manager->setWeaponPartLayerFromCameraView(weaponMeshParent, manager->isFirstPersonActive());
    }
    Log::info("New Weapon Built: {}", object().name());
}

void weaponBuilder::checkIfCreateInventoryWeapon() {
    if (!createWeaponInventoryActive || !mainIKWeaponSystem) return;
    Log::info("");
    Log::info("Create inventory weapon");
    mainIKWeaponSystem->createInventoryWeaponExternally(weaponName, weaponDescription, weaponIconTexture, useDurability,
                                                        durabilityAmount, maxDurabilityAmount, durabilityUsedOnAttack,
                                                        objectWeight, canBeSold, sellPrice, vendorPrice);
}

void weaponBuilder::checkIfCreateInventoryWeaponAmmo() {
    if (!createWeaponAmmoInventoryActive || !mainIKWeaponSystem) return;
    // The ammo name is derived from the weapon name, so "Rifle" gives "Rifle Ammo".
    mainIKWeaponSystem->createInventoryWeaponAmmoExternally(weaponName + " Ammo", weaponAmmoAmountValue, customAmmoMesh,
                                                            customAmmoIcon, customAmmoDescription);
}

void weaponBuilder::checkCreateUsableWeaponPrefab() {
    if (createUsableWeaponPrefabActive)
        createUsableWeaponPrefab();
    else
        usableWeaponPrefab = nullptr;
}

void weaponBuilder::createUsableWeaponPrefab() {
    relativePathUsableWeaponPrefab = usableWeaponsFolder;
    usableWeaponPrefab = VLM_Utils::createPrefab(usableWeaponsFolder, weaponName, Ref(object()));
}

void weaponBuilder::checkRemoteRegularWeaponPickupPrefab() {
    if (mainIKWeaponSystem) mainIKWeaponSystem->removeWeaponRegularPickup();
}

// Cancels pending part changes. Preview meshes are destroyed before clearPreview drops the
// references to them, then the current meshes are made active again.
void weaponBuilder::removeTemporalWeaponParts() {
    for (partInfo& part : weaponPartInfoList) {
        if (part.temporalWeaponMeshInstantiated) {
            destroyPart(part.temporalWeaponMesh);
            // Both references may point to the same object, which must be destroyed only once.
            if (part.temporalNewWeaponMesh != part.temporalWeaponMesh) destroyPart(part.temporalNewWeaponMesh);
        }
        clearPreview(part);
        if (part.currentWeaponMesh) part.currentWeaponMesh->setActive(true);
        for (const Ref<SceneObject>& extra : part.extraWeaponPartMeshesList)
            if (extra) extra->setActive(true);
        // Without these two resets the next build would still carry out the cancelled swap or
        // removal.
        part.newWeaponMesh = nullptr;
        part.removeWeaponPartIfNoNewMesh = false;
    }
}

void weaponBuilder::checkWeaponsPartsToRemoveOnAI() {
    for (const Ref<SceneObject>& part : weaponPartsNotUsedOnAIList) destroyPart(part);
    // Emptied so that no references to destroyed objects remain and a second call does nothing.
    weaponPartsNotUsedOnAIList.clear();
}

void weaponBuilder::instantiateUsableWeaponPrefabInScene() {
    // Turns a layer mask into a layer index by taking the lowest set bit: 0x100 gives 8, and 0x180
    // gives 7. An empty mask is handled apart, since countr_zero would return the full bit width,
    // which is no valid index.
    const int layer = layerToPlaceWeaponPrefab.bits ? std::countr_zero(layerToPlaceWeaponPrefab.bits) : 0;
    // Finds the prefab by the present weaponName, not through usableWeaponPrefab, so a rename
    // after the build changes which prefab is looked up.
    VLM_Utils::instantiatePrefabInScene(usableWeaponsFolder, weaponName, layer);
}

void weaponBuilder::toogleArmsMeshActiveState() {
    if (currentArmsModel) currentArmsModel->setActive(!currentArmsModel->active());
}

void weaponBuilder::alignViewWithWeaponCameraPosition() {
    setEditorCameraPosition(weaponViewTransform);
}

void weaponBuilder::setEditorCameraPosition(Ref<Transform> transformToUse) {
    if (transformToUse) VLM_Utils::alignViewToObject(transformToUse);
}

void weaponBuilder::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

// Setters of the build window

void weaponBuilder::setNewWeaponName(const std::string& newName) {
    // The old name must be saved before it is overwritten. Call this once per build: setting
    // "Rifle" twice makes both names "Rifle" and loses the earlier one.
    previousWeaponName = weaponName;
    weaponName = newName;
}

void weaponBuilder::setNewWeaponIconTexture(Shared<Texture> newTexture) {
    weaponIconTexture = newTexture;
}

void weaponBuilder::setNewWeaponDescription(const std::string& newDescription) {
    weaponDescription = newDescription;
}

void weaponBuilder::setObjectWeight(float newValue) {
    objectWeight = newValue;
}

void weaponBuilder::setCanBeSold(bool state) {
    canBeSold = state;
}

void weaponBuilder::setvendorPrice(float newValue) {
    vendorPrice = newValue;
}

void weaponBuilder::setSellPrice(float newValue) {
    sellPrice = newValue;
}

void weaponBuilder::setWeaponDurabilityInfo(bool newUseDurability, float newDurabilityAmount,
                                            float newMaxDurabilityAmount, float newDurabilityUsedOnAttack) {
    // Stored as given, with no check of the amount against the maximum. The values are used only
    // when a build creates the inventory weapon.
    useDurability = newUseDurability;
    durabilityAmount = newDurabilityAmount;
    maxDurabilityAmount = newMaxDurabilityAmount;
    durabilityUsedOnAttack = newDurabilityUsedOnAttack;
}

void weaponBuilder::setCustomAmmoMeshInfo(Ref<SceneObject> newCustomAmmoMesh, Shared<Texture> newCustomAmmoIcon,
                                          const std::string& newCustomAmmoDescription) {
    customAmmoMesh = newCustomAmmoMesh;
    customAmmoIcon = newCustomAmmoIcon;
    customAmmoDescription = newCustomAmmoDescription;
}

void weaponBuilder::setWeaponAmmoAmountValue(float newValue) {
    // The cast drops the fraction, so 30.9 becomes 30. The value must fit in an int, as the
    // conversion is undefined otherwise.
    weaponAmmoAmountValue = static_cast<int>(newValue);
}

void weaponBuilder::setCreateWeaponInventoryActiveState(bool state) {
    createWeaponInventoryActive = state;
}

void weaponBuilder::setCreateWeaponAmmoInventoryActiveState(bool state) {
    createWeaponAmmoInventoryActive = state;
}

void weaponBuilder::setCreateUsableWeaponPrefabActiveState(bool state) {
    createUsableWeaponPrefabActive = state;
}

void weaponBuilder::setWeaponInventorySlotIconInEditor(Shared<Texture> newTexture) {
    // Goes straight to the weapon system, so it takes effect without a build, and nothing is kept
    // here if that system is missing.
    if (mainPlayerWeaponSystem) mainPlayerWeaponSystem->setWeaponInventorySlotIcon(newTexture);
}

}  // namespace Velmora
