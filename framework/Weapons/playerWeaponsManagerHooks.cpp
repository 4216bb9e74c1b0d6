/*
 * Links the weapon manager to the camera, upper body and IK systems, and maintains its lists of
 * weapons and holster pockets. The first part passes weapon settings on to those systems and
 * answers their questions about the held weapon. The second part rebuilds the weapon list from the
 * components below this object and edits the pockets by index. Pockets refer to the same weapon
 * objects as the list, so removing a weapon has to clear it from both. Edits finish in
 * updateComponent, which reports the change to the editor helpers.
 */
#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Core/Log.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"

namespace Velmora {

using namespace engine;

// Restarting the one shared handle replaces a blend still under way, so two blends never pull the
// extra rotation in different directions. stopSetExtraRotationCoroutine stops the same handle.
void playerWeaponsManager::checkSetExtraRotationCoroutine(bool state) {
    if (ignoreUpperBodyRotationSystem) return;
    restart(changeExtraRotation, blendExtraRotation(state));
}

// The standing and crouched aim views are overridden independently; an option that is off leaves
// the camera's present setting as it is. With a pair, the right weapon decides.
void playerWeaponsManager::checkUseCustomCameraStateOnAim() {
    if (playerCameraManager->isUseCustomThirdPersonAimActivePaused()) return;
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    if (!weapon) return;
    const IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    if (view.useCustomThirdPersonAimActive)
        playerCameraManager->setUseCustomThirdPersonAimActiveState(true, view.customDefaultThirdPersonAimRightStateName,
                                                                   view.customDefaultThirdPersonAimLeftStateName);
    if (view.useCustomThirdPersonAimCrouchActive)
        playerCameraManager->setUseCustomThirdPersonAimCrouchActiveState(
            true, view.customDefaultThirdPersonAimRightCrouchStateName,
            view.customDefaultThirdPersonAimLeftCrouchStateName);
}

void playerWeaponsManager::checkUpdateReticleActiveState(bool state) {
    if (playerCameraManager) playerCameraManager->checkUpdateReticleActiveState(state);
}

void playerWeaponsManager::checkUpperBodyRotationSystemValues(bool state) {
    if (!upperBodyRotationManager) return;
    upperBodyRotationSystem& upperBody = *upperBodyRotationManager;
    // With the option on, state switches between the weapon's multipliers and the originals. With
    // it off, state is not consulted for the multipliers and only leftovers are undone: with
    // horizontal 0.5 and vertical -1, just the horizontal one is restored, both become -1, and a
    // second call restores nothing.
    if (setUpperBodyBendingMultiplier) {
        if (state) {
            upperBody.setHorizontalBendingMultiplierValue(horizontalBendingMultiplier);
            upperBody.setVerticalBendingMultiplierValue(verticalBendingMultiplier);
        } else {
            upperBody.setOriginalHorizontalBendingMultiplier();
            upperBody.setOriginalVerticalBendingMultiplier();
        }
    } else {
        // -1 stands for a multiplier that no weapon set.
        if (horizontalBendingMultiplier != -1) upperBody.setOriginalHorizontalBendingMultiplier();
        if (verticalBendingMultiplier != -1) upperBody.setOriginalVerticalBendingMultiplier();
        horizontalBendingMultiplier = -1;
        verticalBendingMultiplier = -1;
    }
    // Switched off in every other case, so that a weapon without this option does not inherit it
    // from the one held before.
    if (followFullRotationPointDirection && state) {
        upperBody.setFollowFullRotationPointDirectionState(true);
        upperBody.setNewFollowFullRotationClampX(followFullRotationClampX);
        upperBody.setNewFollowFullRotationClampY(followFullRotationClampY);
        upperBody.setNewFollowFullRotationClampZ(followFullRotationClampZ);
    } else {
        upperBody.setFollowFullRotationPointDirectionState(false);
    }
}

// canMove is a stored result that the drop code reads, so this must be called again after the
// death flag or the controller's answer changes. Death wins over whatever the controller says.
void playerWeaponsManager::updateCanMoveValue() {
    canMove = !playerIsDead && playerManager->canPlayerMove();
}

void playerWeaponsManager::resetWeaponHandIKWeight() {
    if (IKManager) IKManager->resetWeaponHandIKWeight();
}

void playerWeaponsManager::stopSetExtraRotationCoroutine() {
    changeExtraRotation.stop();
}

// Resets the weapon's root transform, unlike the drop code, which resets weaponTransform.
void playerWeaponsManager::resetCurrentWeaponRotation(Ref<IKWeaponSystem> weapon) {
    if (weapon) weapon->transform().setLocalRotation(Quat{});
}

// The camera rig and the character

bool playerWeaponsManager::isCameraPlacedInFirstPerson() {
    return playerCameraManager->isCameraPlacedInFirstPerson();
}

Vec2 playerWeaponsManager::getMainCanvasSizeDelta() {
    return playerCameraManager->getMainCanvasSizeDelta();
}

Ref<SceneObject> playerWeaponsManager::getPlayerGameObject() {
    return Ref(playerManager->object());
}

// The unnamed argument has no effect. Components are gathered first because the steps after it
// work with them, and the current weapon is looked up only if one is available.
void playerWeaponsManager::getPlayerWeaponsManagerComponents(bool) {
    getComponents();
    anyWeaponAvailable = checkAndSetWeaponsAvailable();
    if (anyWeaponAvailable) {
        getCurrentWeapon();
        getCurrentWeaponRotation(currentIKWeapon);
    }
    // These values are kept as the originals, so they must be read before aiming changes the field
    // of view, or the changed value would be taken for the original.
    if (const Ref<Camera> camera = getMainCamera()) originalFov = camera->fieldOfView;
    touchPlatform = touchJoystick::checkTouchPlatform();
    weaponsCameraLocated = bool(weaponsCamera);
    if (weaponsCameraLocated) originalWeaponsCameraFov = weaponsCamera->fieldOfView;
}

// The IK pass asks these of the held weapon; with a pair the right weapon answers.

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() {
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    return weapon && weapon->headLookWhenAiming;
}

// Without a weapon the speed is 0, matching the false that currentWeaponUsesHeadLookWhenAiming
// gives in that case.
float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() {
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    return weapon ? weapon->headLookSpeed : 0;
}

// No weapon or no target gives a default vector, which cannot be told apart from a real position
// of the same value.
Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() {
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    if (!weapon || !weapon->currentHeadLookTarget) return {};
    return weapon->currentHeadLookTarget->position();
}

// The weapon list and the holster pockets, as a character or a weapon is put together

void playerWeaponsManager::setWeaponList() {
    // Rebuilds from nothing, so that weapons already listed are not added twice. Inactive objects
    // are included in the search, otherwise weapons that are switched off in the scene would drop
    // out of the list.
    weaponsList.clear();
    Log::info("\n\nSETTING WEAPONS INFO\n\n");
    for (const Ref<IKWeaponSystem>& weapon : getComponentsInChildren<IKWeaponSystem>(Inactive::Include))
        addWeaponToListInRunTime(Ref(weapon->object()), true, false, false);
    getAvailableWeaponListString();
    // Pocket entries whose weapon object no longer exists are removed; the pockets themselves
    // stay, even when empty.
    for (weaponPocket& pocket : weaponPocketList)
        for (weaponListOnPocket& subPocket : pocket.weaponOnPocketList)
            std::erase_if(subPocket.weaponList, [](const Ref<SceneObject>& weapon) { return !weapon; });
    updateComponent();
}

void playerWeaponsManager::instantiateUsableWeaponPrefabInfoListFromEditor() {
    // Runs only for an empty list with the option on, and the option is cleared at the end, so a
    // second call cannot create the weapons again.
    if (!useUsableWeaponPrefabInfoList || !weaponsList.empty()) return;
    for (const usableWeaponPrefabInfo& info : usableWeaponPrefabInfoList) {
        if (!info.usableWeaponPrefab) continue;
        const Ref<SceneObject> weapon = instantiate(info.usableWeaponPrefab, {weaponsParent, {}, {}});
        weapon->setName(info.usableWeaponPrefab->name());
        weapon->transform().setLocalPose({}, Quat{});
        weapon->setActive(true);
    }
    // Comes before the option is cleared because the name list built inside still needs it: if
    // none of the new weapons is enabled, the configured names are used instead.
    setWeaponList();
    useUsableWeaponPrefabInfoList = false;
}

// Lists enabled weapons only, with the configured prefab names as a fallback. The start index
// returns to 0 because an index chosen for the old names may point at another name or past the
// end.
void playerWeaponsManager::getAvailableWeaponListString() {
    avaliableWeaponList.clear();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon && weapon->isWeaponEnabled()) avaliableWeaponList.push_back(weapon->getWeaponSystemName());
    if (avaliableWeaponList.empty() && useUsableWeaponPrefabInfoList)
        for (const usableWeaponPrefabInfo& info : usableWeaponPrefabInfoList) avaliableWeaponList.push_back(info.Name);
    weaponToStartIndex = 0;
    Log::info("{} weapons available to use", avaliableWeaponList.size());
}

// Unlike getAvailableWeaponListString, this takes disabled weapons too and has no fallback, and it
// also resets the start indices for both hands.
void playerWeaponsManager::getWeaponListString() {
    avaliableWeaponList.clear();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon) avaliableWeaponList.push_back(weapon->getWeaponSystemName());
    weaponToStartIndex = 0;
    rightWeaponToStartIndex = 0;
    leftWeaponToStartIndex = 0;
}

void playerWeaponsManager::removeWeaponFromList(int weaponIndex) {
    if (!weaponsList.hasIndex(weaponIndex)) return;
    // A copy of the reference, not an alias into the list, because the slot is gone after the next
    // line while the weapon is still needed to clear the pockets.
    const Ref<IKWeaponSystem> weapon = weaponsList[weaponIndex];
    weaponsList.removeAt(weaponIndex);
    if (!weapon) return;
    const Ref<SceneObject> weaponObject = Ref(weapon->object());
    for (weaponPocket& pocket : weaponPocketList)
        for (weaponListOnPocket& subPocket : pocket.weaponOnPocketList) std::erase(subPocket.weaponList, weaponObject);
    Log::info("Weapon {} removed from weapon list", weaponObject->name());
    updateComponent();
}

// Pockets and subpockets survive without their contents, and the weapon objects stay in the scene.
// removeWeaponsFromPlayerBody is the variant that destroys them.
void playerWeaponsManager::clearWeaponList() {
    for (weaponPocket& pocket : weaponPocketList)
        for (weaponListOnPocket& subPocket : pocket.weaponOnPocketList) subPocket.weaponList.clear();
    weaponsList.clear();
    getWeaponListString();
    updateComponent();
}

// The objects must be destroyed before the list is cleared, since the list is what leads to them.
void playerWeaponsManager::removeWeaponsFromPlayerBody() {
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon) destroy(Ref<SceneNode>(Ref(weapon->object())));
    clearWeaponList();
}

// Switches the direct children of weaponsParent on or off as scene objects. The rebuild afterwards
// still finds the ones switched off, because setWeaponList searches inactive objects as well.
void playerWeaponsManager::enableOrDisableWeaponGameObjectList(bool state) {
    if (weaponsParent)
        for (const Ref<Transform>& child : weaponsParent->children()) child->object().setActive(state);
    setWeaponList();
}

// Changes the enabled state of the weapons, not the activity of their objects. The weapon list
// keeps its members, so refreshing the names is enough.
void playerWeaponsManager::enableOrDisableWeaponsList(bool state) {
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon) weapon->setWeaponEnabledState(state);
    getAvailableWeaponListString();
    updateComponent();
}

void playerWeaponsManager::addPocket() {
    weaponPocketList.push_back({"New Pocket", nullptr, {}});
    updateComponent();
}

void playerWeaponsManager::addSubPocket(int pocketIndex) {
    if (!weaponPocketList.hasIndex(pocketIndex)) return;
    weaponPocketList[pocketIndex].weaponOnPocketList.push_back({"New Subpocket", {}});
    updateComponent();
}

void playerWeaponsManager::removePocket(int pocketIndex) {
    if (!weaponPocketList.hasIndex(pocketIndex)) return;
    weaponPocketList.removeAt(pocketIndex);
    updateComponent();
}

// Each level is checked before the next is reached, and a bad index leaves everything unchanged.
// The subpockets are taken by reference; a copy would lose the removal.
void playerWeaponsManager::removeSubPocket(int pocketIndex, int subPocketIndex) {
    if (!weaponPocketList.hasIndex(pocketIndex)) return;
    List<weaponListOnPocket>& subPockets = weaponPocketList[pocketIndex].weaponOnPocketList;
    if (!subPockets.hasIndex(subPocketIndex)) return;
    subPockets.removeAt(subPocketIndex);
    updateComponent();
}

// The indices lead from pocket to subpocket to weapon: 0, 1, 2 removes the third weapon in the
// second subpocket of the first pocket. Later entries move down by one, so indices held by a
// caller are out of date afterwards.
void playerWeaponsManager::removeWeaponFromSubPocket(int pocketIndex, int subPocketIndex, int weaponIndex) {
    if (!weaponPocketList.hasIndex(pocketIndex)) return;
    List<weaponListOnPocket>& subPockets = weaponPocketList[pocketIndex].weaponOnPocketList;
    if (!subPockets.hasIndex(subPocketIndex)) return;
    List<Ref<SceneObject>>& weapons = subPockets[subPocketIndex].weaponList;
    if (!weapons.hasIndex(weaponIndex)) return;
    weapons.removeAt(weaponIndex);
    updateComponent();
}

// Leaves the character's own tag as the only one ignored; tags entered earlier are discarded.
void playerWeaponsManager::setCustomIgnoreTagsForCharacterFromEditor() {
    if (!playerManager) return;
    useCustomIgnoreTags = true;
    customTagsToIgnoreList.clear();
    customTagsToIgnoreList.push_back(object().tag());
    updateComponent();
}

void playerWeaponsManager::saveCurrentWeaponListToFile() {
    if (pauseManager) pauseManager->saveGameInfoFromEditor("Player Weapons");
}

void playerWeaponsManager::selectWeaponOnListInEditor(int weaponIndex) {
    if (weaponsList.hasIndex(weaponIndex) && weaponsList[weaponIndex])
        VLM_Utils::setActiveGameObjectInEditor(Ref(weaponsList[weaponIndex]->object()));
}

void playerWeaponsManager::selectObjectInEditor(Ref<SceneObject> objectToSelect) {
    if (objectToSelect) VLM_Utils::setActiveGameObjectInEditor(objectToSelect);
}

// The child count is checked first because asking for child 0 needs at least one child.
void playerWeaponsManager::selectFirstWeaponGameObjectOnEditor() {
    if (weaponsParent && weaponsParent->childCount() > 0)
        VLM_Utils::setActiveGameObjectInEditor(Ref(weaponsParent->child(0).object()));
}

// Call this after the members have changed, so that what is reported is the finished state.
void playerWeaponsManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
    VLM_Utils::updateDirtyScene("Update Weapons Info " + object().name(), Ref(object()));
}

}  // namespace Velmora
