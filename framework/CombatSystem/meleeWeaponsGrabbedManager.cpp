/*
 * Keeps the list of melee weapons a character owns and swaps them between the hands and their
 * sheathed copies. Requests by name, number key or draw button lead to checkWeaponByNumber, which
 * marks the chosen entry, sheathes the previous one through keepWeapon and draws through
 * confirmToDrawNextWeapon, at once or from a coroutine that waits for the sheathe action. Grabs
 * and drops come in through checkWeaponToStore and checkToDropWeaponFromList, which also update
 * the inventory when it is in use. The steps share currentWeaponIndex, which outlives sheathing,
 * and the isCurrentWeapon and carryingWeapon flags of the entries.
 */
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// New weapons and shields wait far above the level until they are grabbed or hidden.
const Vec3 placeForNewObjects{0, 1000, 0};
/// Sheathing is a custom action; the next weapon is drawn this long after it started, once it has ended.
constexpr float delayBeforeDrawingAfterKeep = 0.3f;
/// A weapon with draw and keep animations lets the previous step settle before it is drawn.
constexpr float delayToDrawWithAnimation = 0.2f;

}  // namespace

// Terms shared by the steps below

bool meleeWeaponsGrabbedManager::hidesSheathedCopy(const meleeWeaponGrabbedInfo& entry) const {
    // With the override on, the manager's own setting decides for all entries and the value stored
    // in the entry is ignored.
    return overrideOptionToHideWeaponMeshWhenNotUsed ? hideWeaponMeshWhenNotUsed : entry.hideWeaponMeshWhenNotUsed;
}

void meleeWeaponsGrabbedManager::showSheathedCopy(Shared<meleeWeaponGrabbedInfo> entry, bool state) {
    // An entry whose copy is to stay hidden is skipped for both values of state, so its mesh is
    // left as it was.
    if (!hidesSheathedCopy(*entry)) checkObjectMeshToEnableOrDisable(state, entry);
}

int meleeWeaponsGrabbedManager::entryIndexByName(const std::string& weaponName) const {
    return meleeWeaponGrabbedInfoList.indexWhere(
        [&](const Shared<meleeWeaponGrabbedInfo>& entry) { return entry->Name == weaponName; });
}

int meleeWeaponsGrabbedManager::prefabIndexByName(const std::string& weaponName) const {
    return meleeWeaponPrefabInfoList.indexWhere(
        [&](const Shared<meleeWeaponPrefabInfo>& prefab) { return prefab->Name == weaponName; });
}

Ref<SceneObject> meleeWeaponsGrabbedManager::createWeapon(const meleeWeaponPrefabInfo& prefab) {
    return instantiate(prefab.weaponPrefab, placeForNewObjects, Quat{});
}

void meleeWeaponsGrabbedManager::handOver(Ref<SceneObject> weaponObject) {
    // The player is set before the grab below, so the weapon already knows its owner when it is
    // taken.
    if (const Ref<grabPhysicalObjectSystem> grabObject = weaponObject->getComponent<grabPhysicalObjectSystem>())
        grabObject->setCurrentPlayer(playerGameObject);
    // The flag keeps the melee side from reporting the manager's own grabs and drops back to it.
    mainGrabbedObjectMeleeAttackSystem->removeWeaponsFromManager = false;
    mainGrabObjects->grabPhysicalObjectExternally(weaponObject);
    mainGrabbedObjectMeleeAttackSystem->removeWeaponsFromManager = true;
}

void meleeWeaponsGrabbedManager::takeBack(Ref<SceneObject> weaponObject) {
    mainGrabbedObjectMeleeAttackSystem->removeWeaponsFromManager = false;
    mainGrabObjects->grabbed = true;
    mainGrabObjects->checkIfDropObject(weaponObject);
    mainGrabObjects->removeCurrentPhysicalObjectToGrabFound(weaponObject);
    // A sheathed weapon stays stored but inactive, with its mesh copy standing in for it.
    // confirmToDrawNextWeapon turns the object on again before handing it over.
    if (weaponObject && weaponObject->active()) weaponObject->setActive(false);
    mainGrabbedObjectMeleeAttackSystem->removeWeaponsFromManager = true;
}

// Leaves the stored weapon in the world in front of the grabber; the entry must have a stored
// object, which both callers check first.
void meleeWeaponsGrabbedManager::putDown(meleeWeaponGrabbedInfo& entry) {
    if (entry.weaponMesh) entry.weaponMesh->setActive(false);
    const Transform& grabber = mainGrabObjects->transform();
    // The spot is one step up and one forward: with up (0, 1, 0) and forward (0, 0, 1), a grabber
    // at (5, 0, 2) gives (5, 1, 3). The place is set before the object is switched on, so it does
    // not show up at its old position.
    entry.weaponStored->transform().setPosition(grabber.position() + grabber.up() + grabber.forward());
    entry.weaponStored->setActive(true);
}

bool meleeWeaponsGrabbedManager::canUseInput() const {
    const Ref<playerComponentsManager> hub = playerGameObject->getComponent<playerComponentsManager>();
    const Ref<playerController> controller = hub ? hub->getPlayerController() : nullptr;
    // A character without a hub or controller has no attack or action to wait for, so its input is
    // let through.
    if (!controller) return true;
    return !controller->iscloseCombatAttackInProcess() && !controller->isActionActive();
}

void meleeWeaponsGrabbedManager::debugPrint(const std::string& text) const {
    if (showDebugPrint) Log::info("{}", text);
}

// Start and each frame

void meleeWeaponsGrabbedManager::onStart() {
    getCurrentNumberOfWeaponsAvailable();
    // canUseInput and the draw steps dereference playerGameObject, so it falls back to the object
    // that does the grabbing.
    if (!playerGameObject) playerGameObject = Ref(mainGrabObjects->object());
}

void meleeWeaponsGrabbedManager::onUpdate() {
    // The start shield and start weapon wait here too: nothing is handed out until the manager is
    // active.
    if (!meleeWeaponsGrabbedManagerActive) return;

    // With weapons stored in the inventory the number keys are left alone here.
    if (!storePickedWeaponsOnInventory && numberKeysToChangeBetweenMeleeWeaponsEnabled &&
        !mainGrabbedObjectMeleeAttackSystem->isObjectThrownTravellingToTarget() && canUseInput()) {
        const int key = playerInput->checkNumberInput(currentNumberOfWeaponsAvailable + 1);
        // A negative value means that no key was pressed; 0 is a real key and stands for the tenth
        // weapon.
        if (key >= 0) inputSetWeaponByIndex(key);
    }

    // The flag is set once the shield has been requested. Until then the check repeats each frame,
    // so it also waits for grabbing to become enabled.
    if (!startWithShieldChecked) {
        if (startGameWithShield && mainGrabObjects->grabObjectsEnabled) {
            setShieldActiveState(true, shieldNameToStartGame);
            startWithShieldChecked = true;
        }
    }

    if (!startWithWeaponChecked) checkStartWeapon();
}

void meleeWeaponsGrabbedManager::checkStartWeapon() {
    if (startGameWithWeapon) {
        // Returning without setting startWithWeaponChecked makes onUpdate try again next frame,
        // until grabbing is enabled.
        if (!mainGrabObjects->grabObjectsEnabled) return;
        if (!mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) {
            // After a load the list has been filled by loadWeaponList, and adding the starting
            // weapons would mix them with the saved ones.
            if (startGameWithListOfWeapons && !isLoadingGame) setInitialWeaponsList();
            // The draw replaces weaponNameToStartGame; an empty list leaves the configured name in
            // place.
            if (startWithRandomWeapon) {
                // Every entry can be drawn, the last one included.
                if (startWithRandomWeaponFromListOfWeaponsToStart) {
                    if (!meleeWeaponGrabbedInfoList.empty())
                        weaponNameToStartGame =
                            meleeWeaponGrabbedInfoList[Random::range(0, meleeWeaponGrabbedInfoList.count())]->Name;
                } else if (!meleeWeaponPrefabInfoList.empty()) {
                    weaponNameToStartGame =
                        meleeWeaponPrefabInfoList[Random::range(0, meleeWeaponPrefabInfoList.count())]->Name;
                }
            }
            if (!weaponNameToStartGame.empty())
                checkMeleeWeaponToUse(weaponNameToStartGame, startWithWeaponOnlyIfAlreadyAvailable);
        }
        // Reached as well when something was already being carried, so the start weapon is not
        // forced on the character later.
        startWithWeaponChecked = true;
    } else if (drawWeaponAtStartIfConfiguredExternally) {
        if (mainGrabObjects->grabObjectsEnabled && !mainGrabbedObjectMeleeAttackSystem->isCarryingObject() &&
            !meleeWeaponGrabbedInfoList.empty()) {
            debugPrint("checking to draw weapon when starting game and checking for grabbed object list");
            checkMeleeWeaponToUse(meleeWeaponGrabbedInfoList[0]->Name, false);
        }
        // Set whether or not a weapon was drawn, so this branch gets a single attempt.
        startWithWeaponChecked = true;
    }
}

// Choosing weapons

bool meleeWeaponsGrabbedManager::checkMeleeWeaponToUse(const std::string& weaponNameToSearch,
                                                       bool checkIfWeaponNotFound) {
    debugPrint(weaponNameToSearch);
    const int index = entryIndexByName(weaponNameToSearch);
    // With checkIfWeaponNotFound on, a name outside the list is refused. With it off, the search
    // goes on among the templates and a new weapon may be created.
    if (index < 0 && checkIfWeaponNotFound) return false;
    // An entry can be listed before its object was ever created; such an entry goes on to the
    // template search below.
    if (index >= 0 && meleeWeaponGrabbedInfoList[index]->weaponInstantiated) {
        debugPrint("check weapon by number");
        checkWeaponByNumber(index);
        // True says that the request was passed on, not that the weapon is in the hands: the draw
        // may still be waiting for a sheathe animation.
        return true;
    }

    debugPrint("instantiate new weapon");
    const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponNameToSearch);
    if (!prefab) return false;
    handOver(createWeapon(*prefab));
    return true;
}

void meleeWeaponsGrabbedManager::drawRandomWeaponFromPrefabList(const std::string& previousWeaponName) {
    const int count = meleeWeaponPrefabInfoList.count();
    if (count == 0) return;

    // Every template can be drawn, the last one included; the previous weapon is skipped when another exists.
    int chosen = Random::range(0, count);
    // A previous name that has no template counts as none, and the first draw stands.
    const int previous = previousWeaponName.empty() ? -1 : prefabIndexByName(previousWeaponName);
    if (previous >= 0) {
        if (count == 1) return;
        // Draws again while the previous weapon comes up. With two templates and previous 0, a
        // draw of 0 is repeated until 1 appears; the limit of 100 makes sure that the loop ends,
        // and the check after it then keeps the present weapon.
        for (int tries = 0; chosen == previous && tries < 100; tries++) chosen = Random::range(0, count);
        if (chosen == previous) return;
    }
    checkMeleeWeaponToUse(meleeWeaponPrefabInfoList[chosen]->Name, false);
}

void meleeWeaponsGrabbedManager::drawNextWeaponAvailable() {
    // A non-empty list is not enough, because entries that went back to the inventory stay listed
    // with carryingWeapon off. The first entry is requested even if a later one is the carried
    // one.
    if (getCurrentNumberOfWeaponsAvailable() > 0 && !meleeWeaponGrabbedInfoList.empty())
        checkMeleeWeaponToUse(meleeWeaponGrabbedInfoList[0]->Name, startWithWeaponOnlyIfAlreadyAvailable);
}

// Counts by carryingWeapon, not by list length: three entries of which one went back to the
// inventory give 2. The result is also stored for the number keys in onUpdate, so it has to run
// again after the list or the flags change.
int meleeWeaponsGrabbedManager::getCurrentNumberOfWeaponsAvailable() {
    int carried = 0;
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->carryingWeapon) carried++;
    currentNumberOfWeaponsAvailable = carried;
    return carried;
}

void meleeWeaponsGrabbedManager::inputSetWeaponByIndex(int currentNumberInput) {
    if (currentNumberInput < 0 || meleeWeaponGrabbedInfoList.empty()) return;
    // The keys run "1" to "9" and then "0".
    const int position = currentNumberInput == 0 ? 9 : currentNumberInput - 1;
    // Positions count all entries, including those not carried at the moment, so the key of a
    // weapon does not shift when another one is put away.
    if (position >= meleeWeaponGrabbedInfoList.count()) return;
    if (getCurrentNumberOfWeaponsAvailable() > 0 && mainGrabObjects->grabObjectsEnabled) checkWeaponByNumber(position);
}

void meleeWeaponsGrabbedManager::checkWeaponByNumber(int currentNumberInput) {
    // An empty list and a currentWeaponIndex left over from a longer list both end here without
    // effect.
    if (!meleeWeaponGrabbedInfoList.hasIndex(currentNumberInput)) return;
    const Shared<meleeWeaponGrabbedInfo> chosen = meleeWeaponGrabbedInfoList[currentNumberInput];

    // The weapon is already marked current, so passing true skips the hand-over and brings out
    // just the shield.
    if (chosen->isCurrentWeapon) {
        confirmToDrawNextWeapon(true, chosen);
        return;
    }

    // The new entry is marked before the old one is sheathed, so currentWeaponIndex already names
    // the new weapon while keepWeapon runs. That is why keepWeapon takes its index as an argument.
    chosen->isCurrentWeapon = true;
    chosen->carryingWeapon = true;
    currentMeleeWeaponSheathedOrCarried = true;
    currentWeaponIndex = currentNumberInput;

    bool weaponKept = false;
    bool keptWeaponAnimated = false;
    // Goes through the whole list, so that the chosen entry is the single one left marked current,
    // even if several were marked before.
    for (int index = 0; index < meleeWeaponGrabbedInfoList.count(); index++) {
        const Shared<meleeWeaponGrabbedInfo> other = meleeWeaponGrabbedInfoList[index];
        if (other == chosen) continue;
        if (other->isCurrentWeapon) {
            keepWeapon(index);
            // Records that another entry was marked current. keepWeapon may have returned early
            // because the hands were empty.
            weaponKept = true;
            if (other->weaponStored)
                if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
                        other->weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>())
                    keptWeaponAnimated = weapon->useDrawKeepWeaponAnimation;
        }
        other->isCurrentWeapon = false;
    }

    // A melee weapon in the hands that the list does not know is dropped to make room.
    if (!weaponKept && !storeEachGrabbedWeapon && mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) {
        mainGrabObjects->dropObject();
        mainGrabObjects->clearPhysicalObjectToGrabFoundList();
    }

    // Sheathing with an animation runs as an action of the controller, so drawing right away would
    // cut into it; the draw is left to the coroutine. Without such an animation the next weapon
    // comes out in this same call.
    if (weaponKept && keptWeaponAnimated && !mainGrabbedObjectMeleeAttackSystem->ignoreUseDrawKeepWeaponAnimation) {
        restart(drawKeepCoroutine, activateDrawkeepMeleeWeaponAnimation(chosen, true));
        return;
    }
    confirmToDrawNextWeapon(false, chosen);
}

Routine meleeWeaponsGrabbedManager::activateDrawkeepMeleeWeaponAnimation(
    Shared<meleeWeaponGrabbedInfo> currentMeleeWeaponGrabbedInfo, bool useExtraDelay) {
    // With the extra delay the draw comes after 0.3 seconds at the earliest. A sheathe action
    // lasting 1 second holds it back until that action has ended, plus one frame.
    if (useExtraDelay) co_await seconds(delayBeforeDrawingAfterKeep);

    const Ref<playerComponentsManager> hub = playerGameObject->getComponent<playerComponentsManager>();
    const Ref<playerController> controller = hub ? hub->getPlayerController() : nullptr;
    // The sheathe animation is an action of the controller: wait for it to end.
    while (controller && controller->isActionActive()) co_await nextFrame();
    // This frame is waited even without a controller or a running action, so the draw does not run
    // in the same step as the request. The entry is passed as a Shared, which keeps it alive if it
    // leaves the list meanwhile.
    co_await nextFrame();
    confirmToDrawNextWeapon(false, currentMeleeWeaponGrabbedInfo);
}

// Sheathes the entry's weapon but leaves carryingWeapon alone, so a sheathed weapon still counts
// as available and can be drawn again.
void meleeWeaponsGrabbedManager::keepWeapon(int weaponIndex) {
    // With empty hands the entry keeps its isCurrentWeapon flag; callers that need it cleared do
    // so themselves.
    if (!mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) return;
    if (!meleeWeaponGrabbedInfoList.hasIndex(weaponIndex)) return;
    const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[weaponIndex];

    if (entry->weaponStored) {
        debugPrint("Keep current weapon " + entry->Name);
        // Reported while the weapon is still in the hands, before takeBack removes and hides it.
        mainGrabbedObjectMeleeAttackSystem->checkEventWhenKeepingOrDrawingMeleeWeapon(true);
        takeBack(entry->weaponStored);
        showSheathedCopy(entry, true);
        mainGrabbedObjectMeleeAttackSystem->drawOrSheatheShield(false);

        const Ref<playerComponentsManager> hub = playerGameObject->getComponent<playerComponentsManager>();
        const Ref<playerController> controller = hub ? hub->getPlayerController() : nullptr;
        // While driving, using a device or running a custom character controller, the sheathe
        // animation is not played and its pending data is removed instead.
        if (controller &&
            (controller->customCharacterControllerActive || controller->isPlayerDriving() || controller->usingDevice))
            mainGrabbedObjectMeleeAttackSystem->removeDrawKeepWeaponAnimationInfo();
        else
            mainGrabbedObjectMeleeAttackSystem->activateStartKeepAnimation();
    }
    // Clearing the flag is what lets a later checkWeaponByNumber draw this weapon again; while it
    // is set, that method brings out just the shield.
    entry->isCurrentWeapon = false;
}

// Puts the entry's weapon into the hands, creating it from its template if needed, and then brings
// out the shield. With isCurrentWeapon true just the shield step runs.
void meleeWeaponsGrabbedManager::confirmToDrawNextWeapon(bool isCurrentWeapon,
                                                         Shared<meleeWeaponGrabbedInfo> currentMeleeWeaponGrabbedInfo) {
    meleeWeaponGrabbedInfo& entry = *currentMeleeWeaponGrabbedInfo;
    if (!isCurrentWeapon) {
        if (!entry.weaponStored) {
            // The entry had an object once and it is gone. It is replaced if the entry or the
            // manager allows repeated spawning; otherwise the method ends here, before the shield
            // is drawn.
            if (entry.weaponInstantiated && !entry.canBeSpawnedInfiniteTimes && !canSpawnAnyWeaponStoredInfiniteTimes)
                return;
            entry.weaponInstantiated = true;
            const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(entry.Name);
            if (!prefab) {
                Log::warning(
                    "WARNING: melee weapon prefab with the name {} not found, make sure to configure a weapon "
                    "with that info.",
                    entry.Name);
                return;
            }
            entry.weaponStored = createWeapon(*prefab);
            entry.weaponPrefabIndex = prefab->weaponPrefabIndex;
        } else {
            // takeBack and the list set-up leave stored weapons inactive, so the object has to be
            // switched on before it is handed over.
            if (!entry.weaponStored->active()) entry.weaponStored->setActive(true);
            // The copy on the body goes away as the weapon comes out, so that the same weapon is
            // not seen twice.
            showSheathedCopy(currentMeleeWeaponGrabbedInfo, false);
        }
        handOver(entry.weaponStored);
        // Started after the hand-over, so that the drawn weapon is already the grabbed one.
        mainGrabbedObjectMeleeAttackSystem->activateStartDrawAnimation();
    }
    mainGrabbedObjectMeleeAttackSystem->drawOrSheatheShield(true);
}

void meleeWeaponsGrabbedManager::checkIfDrawWeapon() {
    if (!meleeWeaponsGrabbedManagerActive) return;
    // The index still names the weapon used last, so sheathing and drawing again returns the same
    // one.
    checkWeaponByNumber(currentWeaponIndex);
    mainGrabbedObjectMeleeAttackSystem->checkEventWhenKeepingOrDrawingMeleeWeapon(false);
}

// Drawing and sheathing

void meleeWeaponsGrabbedManager::inputDrawOrKeepMeleeWeapon() {
    // While the weapon is away from the hands after a throw, the same button goes to the throw and
    // return action, and nothing is sheathed or drawn.
    if (isCurrentWeaponThrown()) {
        mainGrabbedObjectMeleeAttackSystem->inputThrowOrReturnObject();
        return;
    }
    if (getCurrentNumberOfWeaponsAvailable() > 0) drawOrKeepMeleeWeapon(true);
}

void meleeWeaponsGrabbedManager::drawOrKeepMeleeWeapon(bool checkInput) {
    if (!meleeWeaponsGrabbedManagerActive || !mainGrabObjects->grabObjectsEnabled) return;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    // An attack in progress blocks the switch even for callers that skip the input check.
    if (melee.attackInProcess) return;
    if (checkInput && !melee.canUseWeaponsInput()) return;
    if (melee.isObjectThrownTravellingToTarget()) return;

    // One call toggles: a carried weapon is sheathed, and empty hands draw the entry at
    // currentWeaponIndex.
    if (melee.isCarryingObject())
        keepWeapon(currentWeaponIndex);
    else
        checkIfDrawWeapon();
}

void meleeWeaponsGrabbedManager::drawOrKeepMeleeWeaponWithoutCheckingInputActive() {
    drawOrKeepMeleeWeapon(false);
}

void meleeWeaponsGrabbedManager::drawMeleeWeaponGrabbedCheckingAnimationDelay() {
    restart(drawDelayCoroutine, drawAfterAnimationDelay());
}

Routine meleeWeaponsGrabbedManager::drawAfterAnimationDelay() {
    // The index can lie outside the list, for example when the list is empty; then there is no
    // wait and the call below finds nothing to draw.
    if (meleeWeaponGrabbedInfoList.hasIndex(currentWeaponIndex)) {
        const Ref<SceneObject> stored = meleeWeaponGrabbedInfoList[currentWeaponIndex]->weaponStored;
        const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
            stored ? stored->getComponent<grabPhysicalObjectMeleeAttackSystem>() : nullptr;
        // Without a stored object there is no weapon to ask, so one that was not created yet is
        // drawn without the 0.2 second wait.
        if (weapon && weapon->useDrawKeepWeaponAnimation) co_await seconds(delayToDrawWithAnimation);
    }
    drawOrKeepMeleeWeapon(false);
}

// Sheathes and does not draw: with empty hands it does nothing. Unlike drawOrKeepMeleeWeapon it
// does not look at attackInProcess, so an attack does not stop it.
void meleeWeaponsGrabbedManager::keepWeaponExternally(bool checkInput) {
    if (!meleeWeaponsGrabbedManagerActive || !mainGrabObjects->grabObjectsEnabled) return;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if (checkInput && !melee.canUseWeaponsInput()) return;
    if (melee.isObjectThrownTravellingToTarget() || !melee.isCarryingObject()) return;
    keepWeapon(currentWeaponIndex);
}

void meleeWeaponsGrabbedManager::checkToKeepWeapon() {
    keepWeaponExternally(true);
}

void meleeWeaponsGrabbedManager::checkToKeepWeaponWithoutCheckingInputActive() {
    keepWeaponExternally(false);
}

void meleeWeaponsGrabbedManager::setCheckDrawKeepWeaponAnimationPauseState(bool state) {
    mainGrabbedObjectMeleeAttackSystem->checkDrawKeepWeaponAnimationPauseState = state;
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponsGrabbedManager(bool state) {
    // Asking for the state already in force does nothing, so the events below are raised once for
    // each real change.
    if (!meleeWeaponsGrabbedManagerEnabled || state == meleeWeaponsGrabbedManagerActive) return;
    meleeWeaponsGrabbedManagerActive = state;

    if (!state) {
        // A thrown weapon is not in the hands and cannot be sheathed; it is let go by the drop
        // further down.
        if (!isCurrentWeaponThrown()) {
            for (int index = 0; index < meleeWeaponGrabbedInfoList.count(); index++)
                if (meleeWeaponGrabbedInfoList[index]->isCurrentWeapon) keepWeapon(index);
        }
        // keepWeapon leaves the flag set when nothing is carried, so all flags are cleared here.
        // Otherwise the next activation would take the weapon for one already drawn.
        disableIsCurrentWeaponStateOnAllWeapons();
        if (isCurrentWeaponThrown()) mainGrabObjects->dropObject();
    } else {
        // A start weapon that is still due is left to checkStartWeapon, so that two weapons are
        // not drawn one after the other.
        const bool startWeaponPending = startGameWithWeapon && !startWithWeaponChecked;
        if (!drawMeleeWeaponsPaused && !startWeaponPending && !mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) {
            checkWeaponByNumber(currentWeaponIndex);
            // The quick slot is updated if the weapon reached the hands within this call.
            if (mainGrabbedObjectMeleeAttackSystem->isCarryingObject() &&
                meleeWeaponGrabbedInfoList.hasIndex(currentWeaponIndex))
                updateQuickAccesSlotOnInventory(meleeWeaponGrabbedInfoList[currentWeaponIndex]->Name);
        }
    }

    if (useEventsOnStateChange) {
        if (state)
            eventOnStateActive();
        else
            eventOnStateDeactivate();
    }
    if (storePickedWeaponsOnInventory && mainInventoryManager)
        mainInventoryManager->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(state);
    // The pause is used up by one change of state in either direction: set before switching on, it
    // holds back that draw, and the following activation draws again.
    drawMeleeWeaponsPaused = false;
    if (!state) currentMeleeWeaponSheathedOrCarried = false;
}

// Keeping the list in step with grabs and drops

void meleeWeaponsGrabbedManager::checkWeaponToStore(const std::string& weaponName, Ref<SceneObject> weaponGameObject) {
    // Records a grabbed weapon as the current entry. Without storeEachGrabbedWeapon, grabs leave
    // the list untouched.
    if (!storeEachGrabbedWeapon) return;

    const int existing = entryIndexByName(weaponName);
    if (existing >= 0) {
        // Marks the matching entry and clears the others in one pass.
        for (int index = 0; index < meleeWeaponGrabbedInfoList.count(); index++)
            meleeWeaponGrabbedInfoList[index]->isCurrentWeapon = index == existing;
        meleeWeaponGrabbedInfo& entry = *meleeWeaponGrabbedInfoList[existing];
        entry.carryingWeapon = true;
        currentMeleeWeaponSheathedOrCarried = true;
        currentWeaponIndex = existing;
        // A second object with the same name takes over the entry, and the one stored before is
        // put down in front of the character. When the same object comes back, nothing is put
        // down.
        if (entry.weaponStored != weaponGameObject) {
            if (entry.weaponStored) putDown(entry);
            entry.weaponStored = weaponGameObject;
        }
        equipMeleeWeaponPaused = false;
        return;
    }

    // The entry needs its template's index for saving and its name for being created again, so a
    // weapon without a template is not listed.
    const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponName);
    if (!prefab) {
        Log::warning(
            "WARNING: melee weapon prefab with the name {} not found, make sure to configure a weapon with that "
            "info.",
            weaponName);
        equipMeleeWeaponPaused = false;
        return;
    }

    const Shared<meleeWeaponGrabbedInfo> entry = makeShared<meleeWeaponGrabbedInfo>();
    entry->Name = weaponName;
    entry->isCurrentWeapon = true;
    entry->carryingWeapon = true;
    entry->weaponInstantiated = true;
    entry->weaponStored = weaponGameObject;
    entry->weaponPrefabIndex = prefab->weaponPrefabIndex;
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
        weaponGameObject ? weaponGameObject->getComponent<grabPhysicalObjectMeleeAttackSystem>() : nullptr;
    // A weapon without the melee component counts as not hidden when sheathed. The value is stored
    // in the entry, so later sheathing does not have to ask the weapon object.
    entry->hideWeaponMeshWhenNotUsed = overrideOptionToHideWeaponMeshWhenNotUsed
                                           ? hideWeaponMeshWhenNotUsed
                                           : weapon && weapon->hideWeaponMeshWhenNotUsed;
    meleeWeaponGrabbedInfoList.add(entry);
    currentMeleeWeaponSheathedOrCarried = true;
    getCurrentNumberOfWeaponsAvailable();
    // The new entry was added at the end, so the last position is its index.
    currentWeaponIndex = meleeWeaponGrabbedInfoList.count() - 1;

    if (storeOnlyOneWeapon) {
        // Runs from the back so that a removal does not shift the positions still to be visited.
        // With two older entries and the new one at 2, it skips 2 and removes 1 and 0.
        for (int index = meleeWeaponGrabbedInfoList.count() - 1; index >= 0; index--) {
            const Shared<meleeWeaponGrabbedInfo> other = meleeWeaponGrabbedInfoList[index];
            if (other == entry) continue;
            if (other->weaponStored) putDown(*other);
            meleeWeaponGrabbedInfoList.removeAt(index);
        }
        getCurrentNumberOfWeaponsAvailable();
        // The new entry has moved to the front: one entry is left, so the index becomes 0.
        currentWeaponIndex = meleeWeaponGrabbedInfoList.count() - 1;
    }

    // equipMeleeWeaponPaused keeps this grab from being added to the inventory once more; it is
    // cleared at the end, so it holds for a single grab.
    if (storePickedWeaponsOnInventory && !equipMeleeWeaponPaused && mainInventoryManager) {
        debugPrint("ADD MELEE WEAPON TO INVENTORY " + weaponName);
        mainInventoryManager->addObjectAmountToInventoryByName(weaponName, 1);
        if (!meleeWeaponsGrabbedManagerActive) mainInventoryManager->checkQuickAccessSlotToSelectByName(weaponName);
        // The draw is run again for the stored entry with no 0.3 second delay, so it waits just
        // for a running action and one frame.
        if (!mainGrabbedObjectMeleeAttackSystem->ignoreUseDrawKeepWeaponAnimation)
            restart(drawKeepCoroutine,
                    activateDrawkeepMeleeWeaponAnimation(meleeWeaponGrabbedInfoList[currentWeaponIndex], false));
    }
    equipMeleeWeaponPaused = false;
}

void meleeWeaponsGrabbedManager::checkToDropWeaponFromList(const std::string& weaponName) {
    const int index = entryIndexByName(weaponName);
    if (index < 0) return;
    // This Shared keeps the entry readable further down, after it may have been removed from the
    // list.
    const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[index];
    const bool withInventory = storePickedWeaponsOnInventory && mainInventoryManager;

    bool stays = false;
    bool thrownDrop = false;
    if (withInventory && entry->weaponStored) {
        const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
            entry->weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>();
        thrownDrop = weapon && weapon->objectThrown;
        // With an inventory, a weapon dropped without a throw keeps its entry and its hidden
        // object. A thrown one is out in the world and leaves the list.
        if (!thrownDrop) {
            entry->weaponStored->setActive(false);
            stays = true;
        }
    }

    if (entry->isCurrentWeapon) currentMeleeWeaponSheathedOrCarried = false;
    if (stays) {
        entry->isCurrentWeapon = false;
        // The entry stays listed but no longer counts as available, so the draw button and number
        // keys do not treat it as carried.
        entry->carryingWeapon = false;
    } else {
        meleeWeaponGrabbedInfoList.removeAt(index);
    }
    // The count is taken after the entry was changed or removed. When nothing carried is left, the
    // state is cleared even if the dropped weapon was not the current one.
    if (meleeWeaponGrabbedInfoList.empty() || getCurrentNumberOfWeaponsAvailable() == 0)
        currentMeleeWeaponSheathedOrCarried = false;

    if (!withInventory) return;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if ((melee.checkDurabilityOnAttackEnabled || melee.checkDurabilityOnBlockEnabled) && entry->weaponStored) {
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
                entry->weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>()) {
            // Name and durability are noted before the inventory drop below, while the weapon
            // object can still be asked.
            lastDroppeWeaponDurabilityStored = true;
            lastDroppedWeaponName = weaponName;
            lastDroppedWeaponDurabilityValue = weapon->getDurabilityAmount();
        }
    }

    if (thrownDrop) {
        debugPrint("object is thrown, remove the weapon from inventory without instantiate a pickup");
        mainInventoryManager->dropEquipByName(weaponName, 1, false, false);
        return;
    }
    debugPrint("object is not thrown, remove the weapon from inventory and instantiate a pickup");
    // Read before the drop, which takes one away, so the checks below work with the amount held
    // beforehand.
    const int amount = mainInventoryManager->getInventoryObjectAmountByName(weaponName);
    mainInventoryManager->dropEquipByName(weaponName, 1, true, false);
    // With 0 in the inventory the stored object itself is shown again as the dropped weapon. With
    // 1 the drop alone is enough, and with 3 one is dropped and the rest is unequipped.
    if (amount < 1 && entry->weaponStored) entry->weaponStored->setActive(true);
    if (amount > 1) mainInventoryManager->unEquipObjectByName(weaponName);
}

void meleeWeaponsGrabbedManager::disableCurrentMeleeWeapon(const std::string& weaponName) {
    if (!mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) return;
    const int index = entryIndexByName(weaponName);
    if (index < 0 || !meleeWeaponGrabbedInfoList[index]->isCurrentWeapon) return;

    // Unlike keepWeapon, this also clears carryingWeapon and plays no animation. The entry and its
    // object stay in the list but are no longer counted as available.
    const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[index];
    if (entry->weaponStored) {
        takeBack(entry->weaponStored);
        showSheathedCopy(entry, true);
    }
    entry->isCurrentWeapon = false;
    entry->carryingWeapon = false;
}

void meleeWeaponsGrabbedManager::checkEventOnWeaponStolen() {
    if (useEventOnWeaponStolen) eventOnWeaponStolen();
}

void meleeWeaponsGrabbedManager::setInitialWeaponsList() {
    for (const std::string& weaponName : listOfWeaponsToStart.snapshot()) {
        const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponName);
        // A starting name without a template is passed over, and the other names are still added.
        if (!prefab) continue;
        const Shared<meleeWeaponGrabbedInfo> entry = makeShared<meleeWeaponGrabbedInfo>();
        entry->Name = weaponName;
        entry->weaponPrefabIndex = prefab->weaponPrefabIndex;
        meleeWeaponGrabbedInfoList.add(entry);
    }
    // With grabbing off the entries are listed by name alone, and no objects are created for them.
    if (!mainGrabObjects->grabObjectsEnabled) return;

    // Covers the whole list, so entries present before this call get a new object too.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList.snapshot()) {
        entry->weaponInstantiated = true;
        const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(entry->Name);
        if (!prefab) continue;
        entry->weaponStored = createWeapon(*prefab);
        entry->weaponPrefabIndex = prefab->weaponPrefabIndex;
        // Calls the mesh step for both outcomes, so that a copy meant to be hidden is switched off
        // here; showSheathedCopy would leave it as it is.
        checkObjectMeshToEnableOrDisable(!hidesSheathedCopy(*entry), entry);
        entry->weaponStored->setActive(false);
    }
}

Shared<meleeWeaponsGrabbedManager::meleeWeaponPrefabInfo> meleeWeaponsGrabbedManager::getWeaponPrefabByName(
    const std::string& weaponName) const {
    const int index = prefabIndexByName(weaponName);
    return index >= 0 ? meleeWeaponPrefabInfoList[index] : nullptr;
}

bool meleeWeaponsGrabbedManager::checkIfCanUseMeleeWeaponPrefabByName(const std::string& weaponName) const {
    // Tells whether a template exists under that name, not whether the character carries the
    // weapon.
    return prefabIndexByName(weaponName) >= 0;
}

bool meleeWeaponsGrabbedManager::isGrabObjectsEnabled() const {
    return mainGrabObjects->grabObjectsEnabled;
}

void meleeWeaponsGrabbedManager::setStartGameWithWeaponStateFromEditor(bool state) {
    setStartGameWithWeaponState(state);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void meleeWeaponsGrabbedManager::setWeaponNameToStartGameFromEditor(const std::string& newName) {
    setWeaponNameToStartGame(newName);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

// Queries

bool meleeWeaponsGrabbedManager::characterIsCarryingWeapon() const {
    // An inactive manager reports no weapon, whatever the hands hold.
    return meleeWeaponsGrabbedManagerActive && mainGrabbedObjectMeleeAttackSystem->isCarryingObject();
}

bool meleeWeaponsGrabbedManager::isCarryingRegularPhysicalObject() const {
    return mainGrabObjects->isCarryingRegularPhysicalObject();
}

bool meleeWeaponsGrabbedManager::isCurrentWeaponThrown() const {
    return mainGrabbedObjectMeleeAttackSystem->isCurrentWeaponThrown();
}

float meleeWeaponsGrabbedManager::getLastTimeDrawMeleeWeapon() const {
    return mainGrabbedObjectMeleeAttackSystem->getLastTimeDrawMeleeWeapon();
}

Ref<Transform> meleeWeaponsGrabbedManager::getCurrentGrabbedObjectTransform() const {
    if (!meleeWeaponsGrabbedManagerActive || !mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) return nullptr;
    return mainGrabbedObjectMeleeAttackSystem->currentGrabbedObjectTransform;
}

std::string meleeWeaponsGrabbedManager::getCurrentWeaponName() const {
    // Goes by the flag, which sheathing clears, so the name is empty while the weapon is put away.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->isCurrentWeapon) return entry->Name;
    return {};
}

std::string meleeWeaponsGrabbedManager::getCurrentWeaponActiveName() const {
    // Goes by the index, which sheathing keeps, so a sheathed weapon is still named. The pose
    // editing tool relies on this to find the copy on the body.
    if (!meleeWeaponGrabbedInfoList.hasIndex(currentWeaponIndex)) return {};
    return meleeWeaponGrabbedInfoList[currentWeaponIndex]->Name;
}

Ref<SceneObject> meleeWeaponsGrabbedManager::getCurrentWeaponMeshByName(const std::string& weaponName) const {
    const int index = entryIndexByName(weaponName);
    return index >= 0 ? meleeWeaponGrabbedInfoList[index]->weaponMesh : nullptr;
}

bool meleeWeaponsGrabbedManager::isWeaponInGrabbedInfoList(const std::string& weaponName) const {
    return entryIndexByName(weaponName) >= 0;
}

Ref<grabPhysicalObjectMeleeAttackSystem> meleeWeaponsGrabbedManager::getWeaponGrabbedByName(
    const std::string& weaponName) const {
    // An entry without a stored object is passed over and the search goes on, so null means that
    // no entry of that name has an object with the melee component.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->Name == weaponName && entry->weaponStored)
            return entry->weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>();
    return nullptr;
}

void meleeWeaponsGrabbedManager::disableIsCurrentWeaponStateOnAllWeapons() {
    // currentWeaponIndex is kept, so the next activation can draw the weapon used last.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) entry->isCurrentWeapon = false;
}

// Saving

bool meleeWeaponsGrabbedManager::canSaveWeaponList() const {
    // When weapons are stored in the inventory this list is not saved, and loadWeaponList ignores
    // saved data in that mode as well.
    return meleeWeaponsGrabbedManagerEnabled && saveCurrentMeleeWeaponListToSaveFile && !storePickedWeaponsOnInventory;
}

List<meleeWeaponsGrabbedManager::savedWeapon> meleeWeaponsGrabbedManager::getWeaponListToSave() const {
    // A weapon is saved by its template index and not by name, so reordering the templates changes
    // what an existing save refers to. The index saved must equal the template's position in the
    // list, because loading uses it as one.
    List<savedWeapon> saved;
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        saved.add({entry->weaponPrefabIndex, entry->isCurrentWeapon});
    return saved;
}

void meleeWeaponsGrabbedManager::loadWeaponList(const List<savedWeapon>& savedWeapons) {
    if (!meleeWeaponsGrabbedManagerEnabled || storePickedWeaponsOnInventory) return;

    for (const savedWeapon& saved : savedWeapons) {
        // An index beyond the templates is skipped. With 6 templates, a save of 9 and then 2 as
        // current adds one entry; in a list that was empty it gets position 0, and
        // currentWeaponIndex becomes 0, not 2.
        if (!meleeWeaponPrefabInfoList.hasIndex(saved.weaponPrefabIndex)) continue;
        const meleeWeaponPrefabInfo& prefab = *meleeWeaponPrefabInfoList[saved.weaponPrefabIndex];
        const Shared<meleeWeaponGrabbedInfo> entry = makeShared<meleeWeaponGrabbedInfo>();
        entry->Name = prefab.Name;
        entry->weaponPrefabIndex = prefab.weaponPrefabIndex;
        meleeWeaponGrabbedInfoList.add(entry);
        // The position in the list, not the saved template index, which may name another weapon or none.
        if (saved.isCurrentWeapon) currentWeaponIndex = meleeWeaponGrabbedInfoList.count() - 1;
    }
    getCurrentNumberOfWeaponsAvailable();

    if (isGrabObjectsEnabled()) {
        for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList.snapshot()) {
            // Entries that already own an object keep it, so a load does not create a second
            // weapon for them.
            if (entry->weaponStored) continue;
            const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(entry->Name);
            if (!prefab) continue;
            entry->weaponStored = createWeapon(*prefab);
            entry->weaponInstantiated = true;
            showSheathedCopy(entry, true);
            // The weapons start sheathed: the copy may show on the body while the object itself
            // waits inactive until it is drawn.
            entry->weaponStored->setActive(false);
        }
        // Tells checkStartWeapon not to add the list of starting weapons to the loaded one.
        isLoadingGame = true;
    }
    initializeMeleeManagerValues();
}

}  // namespace Velmora
