/*
 * Arms an AI that carries no melee weapon and lets it drop the one in its hands.
 * checkNoMeleeWeaponsAvailableState chooses between taking the target's weapon on the spot and
 * searching the scene. A search that succeeds stores the weapon, turns the navigation toward it
 * and raises searchingWeapon; checkWeaponSearch then tests the distance on later calls, takes the
 * weapon within reach and puts the search state back. Whether the AI counts as armed comes from
 * the melee attack system's count, which characterHasWeapons only caches.
 */
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AIMeleeCombatSystemBrain.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/EventSystem/simpleActionButton.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/PickUps/meleeWeaponPickup.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"

// Getting a melee weapon: the pickups and loose weapons of the scene, the target's weapon, and dropping one.

namespace Velmora {

using namespace engine;

namespace {
constexpr float reachDistance = 1;  ///< Metres from the weapon at which the AI takes it.
constexpr float settleAfterPick = 0.75f;  ///< Seconds after a pick before the weapons are counted again.
constexpr float droppedWeaponRest = 1;  ///< Seconds a dropped weapon lies before it is a candidate.
}  // namespace

int AIMeleeCombatSystemBrain::carriedWeaponsCount() {
    return mainGrabbedObjectMeleeAttackSystem->getCurrentNumberOfWeaponsAvailable();
}

// The cached flag doesn't follow the count by itself, so it has to be refreshed after a pick or a
// drop.
void AIMeleeCombatSystemBrain::updateWeaponsAvailableState() {
    characterHasWeapons = carriedWeaponsCount() > 0;
}

// Walking to the weapon found, and taking it.

void AIMeleeCombatSystemBrain::checkWeaponSearch() {
    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    // The returns inside this block leave the search state alone, so the next call simply tries
    // again.
    if (const Ref<SceneObject> weapon = currentWeaponToGet) {
        const Vec3 from = mainAINavmeshManager->transform().position();
        // At exactly 1 metre the walk still goes on; at 0.99 the weapon is taken.
        if (distance(from, weapon->transform().position()) >= reachDistance) return;
        // A pickup is taken through the action button among its children, a loose weapon is
        // grabbed directly.
        if (weapon->getComponent<meleeWeaponPickup>()) {
            if (const Ref<simpleActionButton> button = weapon->getComponentInChildren<simpleActionButton>())
                loop.takeObject(Ref(button->object()));
        } else if (weapon->getComponent<grabPhysicalObjectMeleeAttackSystem>()) {
            VLM_Utils::grabPhysicalObjectExternally(Ref(object()), weapon);
        } else {
            return;
        }
    }

    // A weapon that vanished on the way ends the search as if it had been picked.
    characterHasWeapons = carriedWeaponsCount() > 0;
    searchingWeapon = false;
    loop.setSearchigWeaponState(false);
    // checkNoMeleeWeaponsAvailableState returns at its first test while this is set, so clearing
    // it allows a new search.
    checkIfSearchWeapon = false;
    currentWeaponToGet = nullptr;
    // The flag is up just for the reset of the targets and goes down right after it; the three
    // calls have to stay in this order.
    loop.setIgnoreVisionRangeActiveState(true);
    loop.resetAITargets();
    loop.setIgnoreVisionRangeActiveState(false);
    // The name belongs to the candidate that searchWeaponsOnScene accepted, because its loop stops
    // at that one.
    mainGrabbedObjectMeleeAttackSystem->repairObjectFully(currentWeaponNameToPick);
    // A value above 0 also marks the settling time as running.
    lastTimeWeaponPicked = Time::now();
    if (showDebugPrint) Log::debug("Weapon picked, resuming state on AI");
}

// Without a weapon.

void AIMeleeCombatSystemBrain::checkNoMeleeWeaponsAvailableState() {
    // checkIfSearchWeapon stays set after a search that found nothing, so the scene isn't scanned
    // again on every call.
    if (!combatSystemActive || searchingWeapon || checkIfSearchWeapon) return;

    findObjectivesSystem& loop = *mainFindObjectivesSystem;
    // Zero means that no pick is settling. After a pick at 10 s, calls return until 10.75 s; the
    // first one from then on clears the time and counts the weapons.
    if (lastTimeWeaponPicked > 0) {
        if (Time::now() < lastTimeWeaponPicked + settleAfterPick) {
            if (showDebugPrint) Log::debug("NO; WAITING TO WEAPON PICKED\n\n");
            return;
        }
        lastTimeWeaponPicked = 0;
    }

    updateWeaponsAvailableState();
    if (characterHasWeapons) {
        loop.setLookingAtTargetPositionState(false);
        return;
    }

    // With stealWeaponOnlyIfNotPickupsLocated off, stealing comes before the search; with it on,
    // stealing waits until the search, if that is enabled, has failed.
    if (!stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
    // The flag puts this event either here, before the search, or at the end, after search and
    // theft have failed, so one call doesn't fire it twice.
    if (!useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene) checkEventOnNoWeaponsAvailable();

    if (searchWeaponsPickupsOnLevelIfNoWeaponsAvailable) {
        if (searchWeaponsOnScene()) {
            loop.setLookingAtTargetPositionState(false);
            return;
        }
        if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
        fireIf(useEventOnNoWeaponToPickFromScene, eventOnNoWeaponToPickFromScene);
    }

    if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
    if (showDebugPrint) Log::debug("no weapons located or out of range, activating no weapons detected mode");
    if (useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene) checkEventOnNoWeaponsAvailable();
    loop.setLookingAtTargetPositionState(false);
}

// Takes the first candidate that is usable and reachable, not the nearest one. Loose weapons are
// gathered only if no pickup is in range. On true, the navigation is already heading for the
// weapon.
bool AIMeleeCombatSystemBrain::searchWeaponsOnScene() {
    checkIfSearchWeapon = true;
    if (showDebugPrint) Log::debug("checking if weapons found on scene");

    AINavMesh& navigation = *mainAINavmeshManager;
    const Vec3 from = navigation.transform().position();
    // The distance is a straight line, not the length of the path, and the limit itself still
    // counts as in reach.
    const auto inReach = [&](const SceneObject& candidate) {
        return candidate.isActiveInHierarchy() &&
               (!useMaxDistanceToGetPickupWeapon ||
                distance(from, candidate.transform().position()) <= maxDistanceToGetPickupWeapon);
    };

    struct candidate {
        Ref<SceneObject> weapon;
        std::string name;
    };
    List<candidate> candidates;
    for (const Ref<meleeWeaponPickup>& pickup : findComponents<meleeWeaponPickup>())
        if (inReach(pickup->object())) candidates.add({Ref(pickup->object()), pickup->weaponName});
    if (candidates.empty()) {
        if (showDebugPrint) Log::debug("no pickups detected, searching for physical objects");
        const float now = Time::now();
        for (const Ref<grabPhysicalObjectMeleeAttackSystem>& loose :
             findComponents<grabPhysicalObjectMeleeAttackSystem>()) {
            if (loose->isWeaponCarriedByCharacter() || !inReach(loose->object())) continue;
            const float dropped = loose->getLastTimeWeaponDropped();
            // A drop time of 0 skips the wait. A weapon dropped at 20 s is passed over up to and
            // including 21 s, so that the AI doesn't turn straight back to one just let go.
            if (dropped != 0 && now <= dropped + droppedWeaponRest) continue;
            candidates.add({Ref(loose->object()), loose->weaponName});
        }
    }
    if (showDebugPrint)
        Log::debug("{}", candidates.empty() ? "no pickups or physical objects found" : "weapons found on scene");

    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    for (const candidate& found : candidates) {
        // Written before the tests, so after a failed search it holds the name of the last
        // candidate tried.
        currentWeaponNameToPick = found.name;
        if (showDebugPrint) Log::debug("checking if weapon with name {} can be used", found.name);
        // The name is tested before the path, so no path is worked out for a weapon the AI can't
        // use.
        if (!melee.checkIfCanUseMeleeWeaponPrefabByName(found.name)) {
            if (showDebugPrint) Log::debug("weapon {} can't be used", found.name);
            continue;
        }
        if (!navigation.updateCurrentNavMeshPath(found.weapon->transform().position())) {
            if (showDebugPrint) Log::debug("weapon to use located {}, but can't be reached", found.name);
            continue;
        }
        mainFindObjectivesSystem->setSearchigWeaponState(true);
        currentWeaponToGet = found.weapon;
        navigation.setTarget(Ref(found.weapon->transform()));
        // As an object, the target is approached to minDistanceToObjects unless a custom distance
        // is set, and the navigation drops it on arrival. checkWeaponSearch therefore goes by
        // currentWeaponToGet instead.
        navigation.setTargetType(false, true);
        navigation.lookAtTaget(false);
        if (showDebugPrint) Log::debug("weapon to use located {}, setting searching weapon state on AI", found.name);
        searchingWeapon = true;
        return true;
    }
    return false;
}

void AIMeleeCombatSystemBrain::checkEventOnNoWeaponsAvailable() {
    fireIf(useEventsOnNoWeaponsAvailable, eventOnNoWeaponsAvailable);
}

// Taking the target's weapon.

bool AIMeleeCombatSystemBrain::checkIfStealWeaponFromCurrentTarget() {
    if (!stealWeaponFromCurrentTarget) return false;
    if (showDebugPrint) Log::debug("Checking probability to steal weapon");
    // Drawn anew on each call. A probability of 30 passes with a draw of 29 and fails with 30; a
    // probability of 0 can't pass.
    if (!(probabilityToStealWeapon > Random::range(0, 100))) return false;
    if (showDebugPrint) Log::debug("AI can check if steal object, checking target state");

    const Ref<SceneObject> target = mainFindObjectivesSystem->targetToAttack;
    if (!target) return false;
    if (useMaxDistanceToStealWeapon &&
        distance(target->transform().position(), mainAINavmeshManager->transform().position()) >
            maxDistanceToGetStealWeapon)
        return false;
    const Ref<playerComponentsManager> hub = target->getComponent<playerComponentsManager>();
    // Without this component there is no way to the target's controller, weapons or inventory, so
    // such a target can't be robbed.
    if (!hub) return false;

    const playerController& targetController = *hub->mainPlayerController;
    if (!targetController.isPlayerUsingMeleeWeapons()) {
        if (showDebugPrint) Log::debug("target is not using melee weapons");
        return false;
    }
    if (showDebugPrint) Log::debug("target is using melee weapons, checking weapon it self");
    grabbedObjectMeleeAttackSystem& targetMelee = *hub->mainGrabbedObjectMeleeAttackSystem;
    if (!targetMelee.canWeaponsBeStolenFromCharacter()) return false;

    // Kept as a string of its own, because the name is still needed once the target has lost the
    // weapon.
    const std::string weaponName = targetMelee.getCurrentMeleeWeaponName();
    if (showDebugPrint) Log::debug("{} is the weapon detected, checking if can be picked", weaponName);
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    // The last test before anything changes: a refusal up to here leaves both characters as they
    // were.
    if (!melee.checkIfCanUseMeleeWeaponPrefabByName(weaponName)) {
        if (showDebugPrint) Log::debug("AI can't use weapon from target");
        return false;
    }

    // An AI loses the weapon without leaving it in the world; a player loses it from the inventory.
    if (targetController.usedByAI)
        targetMelee.dropMeleeWeaponsExternallyWithoutResultAndDestroyIt();
    else if (hub->mainInventoryManager)
        hub->mainInventoryManager->removeObjectAmountFromInventoryByName(weaponName, 1);
    // No object passes from hand to hand: the target's weapon is removed first, and the AI then
    // asks its own weapons manager for one of the same name.
    melee.mainMeleeWeaponsGrabbedManager->checkMeleeWeaponToUse(weaponName, false);
    melee.repairObjectFully(weaponName);
    if (targetMelee.mainMeleeWeaponsGrabbedManager)
        targetMelee.mainMeleeWeaponsGrabbedManager->checkEventOnWeaponStolen();
    if (showDebugPrint) Log::debug("weapon stolen from target");
    fireIf(useEventOnSteal, eventOnStealWeapon);
    return true;
}

// Dropping the weapon in the hands.

void AIMeleeCombatSystemBrain::dropWeapon() {
    if (!combatSystemActive || !weaponEquiped || mainFindObjectivesSystem->AIPaused || behaviorStatesPaused ||
        !canDropWeaponExternallyEnabled)
        return;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    // A drop isn't queued: during an attack or another action the call is simply ignored.
    if (melee.attackInProcess || melee.isActionActive()) return;

    // Read before the drop, since afterwards this weapon is no longer the current one; the random
    // draw below gets the name.
    const std::string droppedName = melee.getCurrentMeleeWeaponName();
    if (!melee.dropMeleeWeaponsExternally()) return;
    setAimMeleeWeaponState(false);
    updateWeaponsAvailableState();
    // With two weapons carried, one is left, the flag stays true and another is drawn. With one
    // carried, the flag turns false and nothing is drawn.
    weaponEquiped = characterHasWeapons;
    if (!characterHasWeapons) return;
    if (drawRandomWeaponOnWeaponDrop)
        melee.drawRandomWeaponFromPrefabList(droppedName);
    else
        melee.drawNextWeaponAvailable();
}

}  // namespace Velmora
