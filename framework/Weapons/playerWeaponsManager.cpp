/*
 * Prepares a character's weapon list at start and decides which weapon in it is the current one.
 * Creation fills in missing references, and the start step then marks a weapon, reads it back and
 * records the camera's field of view. Choosing works in two stages that share the list: a
 * selecting method sets a flag on a weapon and stores its index in choosedWeapon, then
 * getCurrentWeapon turns the flags into the references used elsewhere. After that
 * getCurrentWeaponRotation copies the weapon's aim settings. setWeaponByName does both stages at
 * once, and checkInitialWeapon builds on it to replace the first choice with the configured one.
 */
#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Core/Log.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Search.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// No key number is this high; the search for the lowest one starts above it.
constexpr int keyNumberSearchStart = 10000;
/// Rounds of candidate keys tried before a search for the next weapon gives up.
constexpr int nextWeaponSearchRounds = 101;

}  // namespace

void playerWeaponsManager::onCreate() {
    updateWeaponListCount();
    takeUnsetReferencesFromHub();
}

// What the scene leaves unset is read from the character's hub.
void playerWeaponsManager::takeUnsetReferencesFromHub() {
    const Ref<playerComponentsManager> hub = object().getComponent<playerComponentsManager>();
    // Without a hub the references keep whatever the scene gave them, possibly nothing, which is
    // why onStart tests the camera rig and the inventory before using them.
    if (!hub) return;
    if (!playerManager) playerManager = hub->getPlayerController();
    if (!playerCameraManager) playerCameraManager = hub->getPlayerCamera();
    if (!playerInput) playerInput = hub->getPlayerInputManager();
    if (!IKManager) IKManager = hub->getIKSystem();
    if (!headTrackManager) headTrackManager = hub->getHeadTrack();
    if (!headBobManager) headBobManager = hub->getHeadBob();
    if (!grabObjectsManager) grabObjectsManager = hub->getGrabObjects();
    if (!playerInventoryManager) playerInventoryManager = hub->getInventoryManager();
    if (!usingDevicesManager) usingDevicesManager = hub->getUsingDevicesSystem();
    if (!ragdollManager) ragdollManager = hub->getRagdollActivator();
    if (!pauseManager) pauseManager = hub->getPauseManager();
    if (!playerScreenObjectivesManager) playerScreenObjectivesManager = hub->getPlayerScreenObjectivesSystem();
}

bool playerWeaponsManager::hasController() {
    if (playerManager) return true;
    if (!warnedWithoutController)
        Log::warning("{}: the weapons manager needs the character's controller", object().name());
    // Set on the first failure, so a caller that asks every frame logs one line only.
    warnedWithoutController = true;
    return false;
}

// The start-up runs here rather than when the component is created, since the weapons are created and wired first.
void playerWeaponsManager::onStart() {
    // This has to come first: it removes empty list entries, which the checks below would
    // dereference, and it may switch weapons on or off, which decides what those checks find.
    if (usedByAI) initializePlayerWeaponsValues();

    if (checkIfWeaponsAvailable()) {
        anyWeaponAvailable = true;
        setFirstWeaponWithLowerKeyNumber();
    } else {
        // Reached only when no weapon is enabled, so this can succeed only with
        // loadCurrentPlayerWeaponsFromSaveFile, which accepts a weapon marked current instead of
        // an enabled one.
        anyWeaponAvailable = checkAndSetWeaponsAvailable();
    }
    if (anyWeaponAvailable) {
        // The selection above only set flags and an index. This call fills currentIKWeapon from
        // them, so it must precede the rotation call that takes it as argument.
        getCurrentWeapon();
        getCurrentWeaponRotation(currentIKWeapon);
    }

    mainCameraAssigned = bool(mainCamera);
    if (!mainCameraAssigned && playerCameraManager) {
        mainCamera = playerCameraManager->getMainCamera();
        if (mainCamera) mainCameraTransform = mainCamera->object().transform();
        mainCameraAssigned = true;
    }
    if (mainCamera) originalFov = mainCamera->fieldOfView;

    touchPlatform = touchJoystick::checkTouchPlatform();
    weaponsCameraLocated = bool(weaponsCamera);
    if (weaponsCameraLocated) originalWeaponsCameraFov = weaponsCamera->fieldOfView;

    // A scene value of N covers the digits 0 to N.
    if (weaponsSlotsAmount <= 9) ++weaponsSlotsAmount;

    if (storePickedWeaponsOnInventory) handEnabledWeaponsToInventory();

    if (!weaponCursorActive) enableOrDisableGeneralWeaponCursor(false);
}

void playerWeaponsManager::handEnabledWeaponsToInventory() {
    if (!mainInventoryListManager) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<inventoryListManager>(mainInventoryManagerName);
        mainInventoryListManager = findComponent<inventoryListManager>();
    }
    // Tested after the lookup, so mainInventoryListManager is searched for even when the weapons
    // are not to be handed over.
    if (notActivateWeaponsAtStart || !mainInventoryListManager || !playerInventoryManager) return;

    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (!weapon->weaponEnabled) continue;
        currentIKWeaponToCheck = weapon;
        const Shared<inventoryInfo> entry =
            mainInventoryListManager->getInventoryInfoFromCategoryListByName(weapon->getWeaponSystemName());
        // A weapon whose name has no catalogue record is skipped and the rest are still handed
        // over.
        if (!entry) continue;
        // One of each, without touching the catalogue's own record.
        inventoryInfo single = *entry;
        single.amount = 1;
        playerInventoryManager->tryToPickUpObject(single);
    }
}

// Needs the weapons parent, the parents and pose transforms of both views and the controller to be
// set. The order matters: poses are recorded, the parent is placed, empty entries are dropped,
// each weapon is put in its holstered pose, and only then is ownership decided.
void playerWeaponsManager::initializePlayerWeaponsValues() {
    getComponents();

    const bool firstPerson = isFirstPersonActive();
    if (firstPerson) {
        // The parent is set before the local pose because local values are relative to the parent;
        // the other way round they would be applied under the old one.
        weaponsParent->setParent(firstPersonParent);
        weaponsParent->setLocalRotation(originalWeaponsRotationFirstPerson);
        weaponsParent->setLocalPosition(originalWeaponsPositionFirstPerson);
    } else {
        weaponsParent->setParent(thirdPersonParent);
        weaponsParent->setLocalPosition(originalWeaponsPositionThirdPerson);
        weaponsParent->setLocalRotation(originalWeaponsRotationThirdPerson);
    }

    // Walks backward so that a removal shifts only entries already visited. With A, empty, empty,
    // B it removes index 2, then index 1, and leaves A, B; a forward walk would step over the
    // second empty entry.
    for (int i = int(weaponsList.size()) - 1; i >= 0; --i)
        if (!weaponsList[i]) weaponsList.removeAt(i);
    // The loops below run to this count and dereference each entry, so it must drop with the
    // removals, from 4 to 2 in that example.
    updateWeaponListCount();

    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        const Shared<IKWeaponInfo>& view = firstPerson ? weapon.firstPersonWeaponInfo : weapon.thirdPersonWeaponInfo;
        const Ref<Transform> weaponTransform = weapon.weaponGameObject->transform();
        // In third person the weapon becomes a sibling of keepPosition, so copying that
        // transform's local position and rotation puts it exactly there. In first person it hangs
        // directly under its own weapon object and takes the same local values from there.
        weaponTransform->setParent(firstPerson ? weapon.object().transform() : view->keepPosition->parent());
        weaponTransform->setLocalPosition(view->keepPosition->localPosition());
        weaponTransform->setLocalRotation(view->keepPosition->localRotation());
    }

    canMove = !playerIsDead && playerManager->canPlayerMove();

    // In inventory mode the method ends in this branch, so the template list creates nothing here
    // even when it is switched on.
    if (storePickedWeaponsOnInventory) {
        // The inventory switches each weapon on again as it picks it.
        for (int i = 0; i < weaponListCount; ++i) weaponsList[i]->setWeaponEnabledState(false);
        return;
    }
    if (!useUsableWeaponPrefabInfoList) return;
    for (int i = 0; i < int(usableWeaponPrefabInfoList.size()); ++i)
        instantiateWeaponInRunTime(usableWeaponPrefabInfoList[i].Name);
    updateWeaponListCount();
    // Covers the whole list, so weapons present before the templates were added are enabled and
    // renumbered too.
    for (int i = 0; i < weaponListCount; ++i) {
        weaponsList[i]->setWeaponEnabledState(true);
        // Keys follow list order and start at 1: index 0 gets key 1, index 4 gets key 5. Any
        // earlier key is overwritten, which leaves no two weapons on one key.
        weaponsList[i]->weaponSystemManager->setNumberKey(i + 1);
    }
}

// Fetches no components; it only copies the local poses of the two view transforms, which
// initializePlayerWeaponsValues then applies to the weapons parent.
void playerWeaponsManager::getComponents() {
    originalWeaponsPositionThirdPerson = weaponsTransformInThirdPerson->localPosition();
    originalWeaponsRotationThirdPerson = weaponsTransformInThirdPerson->localRotation();
    originalWeaponsPositionFirstPerson = weaponsTransformInFirstPerson->localPosition();
    originalWeaponsRotationFirstPerson = weaponsTransformInFirstPerson->localRotation();
}

void playerWeaponsManager::instantiateWeaponInRunTime(const std::string& weaponName) {
    if (!useUsableWeaponPrefabInfoList) return;
    const usableWeaponPrefabInfo* info = nullptr;
    for (const usableWeaponPrefabInfo& record : usableWeaponPrefabInfoList)
        if (record.Name == weaponName) {
            // Points into the list itself and is used before anything can change that list. With
            // duplicate names the first record wins.
            info = &record;
            break;
        }
    // An unknown name or a weapon the character already has is ignored without a message, so
    // repeated calls for one name do not add copies.
    if (!info || checkIfWeaponExists(weaponName)) return;
    // The last argument adds the weapon as not enabled; initializePlayerWeaponsValues enables it
    // afterwards.
    addWeaponToListInRunTime(info->usableWeaponPrefab, false, true, false);
}

// Has three routes: the enabled weapon on key 1, one named weapon, or a named pair. Whenever a
// route returns early, the choice made in onStart stands.
void playerWeaponsManager::checkInitialWeapon() {
    if (!startGameWithCurrentWeapon) {
        if (initialWeaponChecked) return;
        updateWeaponListCount();
        for (int i = 0; i < weaponListCount; ++i) {
            const Ref<IKWeaponSystem> weapon = weaponsList[i];
            // Only key 1 counts here. If the lowest enabled key is 2, nothing matches and the
            // weapon marked in onStart stays current. The loop does not stop at a match, so the
            // last of several on key 1 wins.
            if (!weapon->weaponEnabled || weapon->getWeaponSystemKeyNumber() != 1) continue;
            setWeaponByName(weapon->getWeaponSystemName());
            refreshSelectionWithoutDrawing();
        }
        return;
    }

    if (!startGameWithDualWeapons) {
        if (startWithFirstWeaponAvailable || avaliableWeaponList.empty()) return;
        // With the inventory in charge the named weapon may not be owned, and an unowned one must
        // not become current.
        if (storePickedWeaponsOnInventory && !checkIfWeaponEnabledByName(weaponToStartName)) return;
        setWeaponByName(weaponToStartName);
        getCurrentWeaponRotation(currentIKWeapon);
        if (drawInitialWeaponSelected && weaponsModeActive) {
            drawOrKeepWeapon(true);
            checkShowWeaponSlotsParentWhenWeaponSelected(currentIKWeapon->getWeaponSystemKeyNumber());
        } else {
            // The weapon is selected but stays holstered, so only its key and the inventory icon
            // are brought up to date.
            updateCurrentChoosedDualWeaponIndex();
            if (playerInventoryManager)
                playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
        }
        return;
    }

    // A pair needs at least two offered names; with one, the earlier single choice is kept.
    if (startWithFirstWeaponAvailable || avaliableWeaponList.size() <= 1) return;
    // Unlike the single weapon, a pair that is not to be drawn at once is not selected either.
    if (!drawInitialWeaponSelected || !weaponsModeActive) return;
    changeDualWeapons(rightWeaponToStartName, leftWeaponToStartName);
    getCurrentWeaponRotation(currentRightIKWeapon);
    updateWeaponSlotInfo();
}

void playerWeaponsManager::refreshSelectionWithoutDrawing() {
    getCurrentWeaponRotation(currentIKWeapon);
    // Refreshed before the next line hands chooseDualWeaponIndex to the inventory.
    updateCurrentChoosedDualWeaponIndex();
    if (playerInventoryManager) playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
}

bool playerWeaponsManager::checkIfWeaponsAvailable() {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i]->weaponEnabled) return true;
    return false;
}

// Works in two passes: the first finds the lowest key among enabled weapons, the second marks its
// holder and unmarks all others. With keys 3, 1 and 2, where the one on key 1 is not enabled, the
// weapon on key 2 is chosen.
void playerWeaponsManager::setFirstWeaponWithLowerKeyNumber() {
    updateWeaponListCount();
    int lowestKey = keyNumberSearchStart;
    bool found = false;
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (!weapon.weaponEnabled) continue;
        found = true;
        lowestKey = std::min(lowestKey, weapon.getWeaponSystemKeyNumber());
    }
    // With nothing enabled, every flag and choosedWeapon stay as they were.
    if (!found) return;
    // Two owned weapons on one key are both marked; the later one is chosen.
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        const bool current = weapon.weaponEnabled && weapon.getWeaponSystemKeyNumber() == lowestKey;
        weapon.setCurrentWeaponState(current);
        if (current) choosedWeapon = i;
    }
}

// Takes the first qualifying weapon in list order, not by key, and stops there, leaving the flags
// of the other weapons untouched.
bool playerWeaponsManager::checkAndSetWeaponsAvailable() {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        const bool qualifies = loadCurrentPlayerWeaponsFromSaveFile ? weapon.currentWeapon : weapon.weaponEnabled;
        if (!qualifies) continue;
        weapon.setCurrentWeaponState(true);
        choosedWeapon = i;
        return true;
    }
    return false;
}

void playerWeaponsManager::setWeaponByName(const std::string& weaponName) {
    // Cleared before the search, so naming the weapon that is already current still ends with its
    // flag set.
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (weapon->getWeaponSystemName() != weaponName) continue;
        weapon->setCurrentWeaponState(true);
        anyWeaponAvailable = true;
        choosedWeapon = i;
        currentWeaponSystem = weapon->weaponSystemManager;
        currentIKWeapon = weapon;
        // Keeps currentIKWeaponLocated in step with the reference; it has to follow every
        // assignment of currentIKWeapon.
        checkIfCurrentIkWeaponNotNull();
        currentWeaponName = weapon->getWeaponSystemName();
        if (showDebugLog) Log::info("current IK Weapon {}", currentWeaponName);
    }
}

void playerWeaponsManager::setWeaponToStartGame(const std::string& weaponName) {
    setWeaponByName(weaponName);
}

// Rewrites every flag, so at most the given weapon stays marked, provided the list holds it once.
// A weapon outside the list clears all flags and leaves choosedWeapon alone.
void playerWeaponsManager::setWeaponByElement(Ref<IKWeaponSystem> weaponToConfigure) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const bool current = weaponsList[i] == weaponToConfigure;
        weaponsList[i]->setCurrentWeaponState(current);
        if (current) choosedWeapon = i;
    }
    getCurrentWeapon();
}

// Goes by list order, whereas setFirstWeaponWithLowerKeyNumber goes by key. It changes flags and
// choosedWeapon only; currentIKWeapon follows when getCurrentWeapon runs.
void playerWeaponsManager::setFirstWeaponAvailable() {
    updateWeaponListCount();
    bool marked = false;
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        const bool current = !marked && weapon.weaponEnabled;
        weapon.setCurrentWeaponState(current);
        if (current) {
            choosedWeapon = i;
            marked = true;
        }
    }
}

bool playerWeaponsManager::setNextWeaponAvailableToIndex(int currentIndex) {
    updateWeaponListCount();
    if (currentIndex < 0 || currentIndex >= weaponListCount) return false;
    // Keys go round from 1 to weaponsSlotsAmount. With 10 slots, key 9 leads to 10, and 11 becomes
    // 1.
    auto wrap = [this](int key) { return key > weaponsSlotsAmount ? 1 : key; };
    int candidate = wrap(weaponsList[currentIndex]->getWeaponSystemKeyNumber() + 1);
    // Each round tries one key against the whole list. From key 3 with weapons on 3 and 7, the
    // rounds try 4, 5, 6 and then find 7. If only the starting weapon is enabled, the search comes
    // back to it and returns true.
    for (int round = 0; round < nextWeaponSearchRounds; ++round) {
        for (int i = 0; i < weaponListCount; ++i) {
            IKWeaponSystem& weapon = *weaponsList[i];
            if (!weapon.weaponEnabled || weapon.getWeaponSystemKeyNumber() != candidate) continue;
            // Sets the new flag only; the flag of the weapon at currentIndex is not cleared here.
            weapon.setCurrentWeaponState(true);
            choosedWeapon = i;
            if (showDebugLog) Log::info("The next weapon available is {}", weapon.getWeaponSystemName());
            return true;
        }
        candidate = wrap(candidate + 1);
    }
    return false;
}

void playerWeaponsManager::getCurrentWeapon() {
    updateWeaponListCount();
    // A change toward a pair already counts as dual, so the right and left references can be
    // filled before usingDualWeapon is set.
    const bool dual = usingDualWeapon || changingDualWeapon;
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (dual) {
            const std::string name = weapon->getWeaponSystemName();
            if (name == currentRighWeaponName) {
                currentRightIKWeapon = weapon;
                currentRightWeaponSystem = weapon->weaponSystemManager;
                if (!weapon->checkAttachmentsHUD() && rightAttachmentPanel) rightAttachmentPanel->setActive(false);
            }
            // A separate test rather than an else, so one weapon may match both names.
            if (name == currentLeftWeaponName) {
                currentLeftIkWeapon = weapon;
                currentLeftWeaponSystem = weapon->weaponSystemManager;
                if (!weapon->checkAttachmentsHUD() && leftAttachmentPanel) leftAttachmentPanel->setActive(false);
            }
        } else if (weapon->currentWeapon) {
            currentIKWeapon = weapon;
            currentWeaponSystem = weapon->weaponSystemManager;
            checkIfCurrentIkWeaponNotNull();
            currentWeaponName = weapon->getWeaponSystemName();
            if (!weapon->checkAttachmentsHUD() && attachmentPanel) attachmentPanel->setActive(false);
        }
    }
}

void playerWeaponsManager::getCurrentWeaponRotation(Ref<IKWeaponSystem> newWeapon) {
    // An empty argument leaves the settings of the previous weapon in force.
    if (!newWeapon) return;
    IKWeaponSystem& weapon = *newWeapon;
    currentWeaponGameObject = weapon.object();
    // A weapon with 20 degrees of extra yaw gets 20 when held alone with both hands, but 0 in a
    // pair or in one hand.
    const bool noExtraYaw = usingDualWeapon || changingDualWeapon || weapon.usingWeaponAsOneHandWield;
    targetRotation = noExtraYaw ? 0 : weapon.extraRotation;

    setUpperBodyBendingMultiplier = weapon.setUpperBodyBendingMultiplier;
    // The multipliers are copied only when the weapon overrides them. Otherwise they keep an
    // earlier weapon's values, so readers must test the flag first; the rotation clamps below
    // follow the same rule.
    if (setUpperBodyBendingMultiplier) {
        horizontalBendingMultiplier = weapon.horizontalBendingMultiplier;
        verticalBendingMultiplier = weapon.verticalBendingMultiplier;
    }
    followFullRotationPointDirection = weapon.followFullRotationPointDirection;
    if (followFullRotationPointDirection) {
        followFullRotationClampX = weapon.followFullRotationClampX;
        followFullRotationClampY = weapon.followFullRotationClampY;
        followFullRotationClampZ = weapon.followFullRotationClampZ;
    }
    currentWeaponCanMarkTargets = weapon.canWeaponMarkTargets();
    currentWeaponCanAutoShootOnTag = weapon.canWeaponAutoShootOnTag();
    currentWeaponCanWeaponAvoidShootAtTag = weapon.canWeaponAvoidShootAtTag();
}

// The count is a cached copy, so call this after any change to weaponsList and before a loop that
// relies on it.
void playerWeaponsManager::updateWeaponListCount() {
    weaponListCount = int(weaponsList.size());
}

void playerWeaponsManager::checkIfCurrentIkWeaponNotNull() {
    currentIKWeaponLocated = bool(currentIKWeapon);
}

}  // namespace Velmora
