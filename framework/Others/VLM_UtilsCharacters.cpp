// The shortcuts of VLM_Utils that reach one component of one character.

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Health/health.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/ObjectivesMissionSystem/playerScreenObjectivesSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/showGameInfoHud.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/CharacterBuilder/ragdollBuilder.h"
#include "framework/Player/bodyMountPointsSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/StatsSystem/playerStatsSystem.h"
#include "framework/Weapons/Slice/simpleSliceSystem.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// The hub is the playerComponentsManager on the character's own object, and most shortcuts here
// reach the other components through its fields. A null character and a character without a hub
// both come back as null, so callers need one test for the two cases.
Ref<playerComponentsManager> hubOf(const Ref<SceneObject>& character) {
    return character ? character->getComponent<playerComponentsManager>() : nullptr;
}

Ref<playerComponentsManager> hubOf(const Ref<Transform>& character) {
    return character ? character->getComponent<playerComponentsManager>() : nullptr;
}

// Looks for grabObjects on the character directly instead of through the hub, so the grabbing
// shortcuts also work on a character that has no playerComponentsManager.
Ref<grabObjects> grabberOf(const Ref<SceneObject>& character) {
    return character ? character->getComponent<grabObjects>() : nullptr;
}

// Null covers three cases alike: no player, no hub, or a hub whose mainCraftingSystem is not set.
// The crafting shortcuts below all start here and turn that null into their own neutral answer.
Ref<craftingSystem> craftingOf(const Ref<SceneObject>& player) {
    const Ref<playerComponentsManager> hub = hubOf(player);
    return hub ? hub->mainCraftingSystem : nullptr;
}

/// The controller's main collider off and on again, so that triggers see the character anew.
void refreshMainCollider(playerController& controller) {
    // The order matters: the collider must end up enabled. The earlier state is not read, so a
    // collider that was off before the call is on after it.
    controller.setMainColliderState(false);
    controller.setMainColliderState(true);
}

/// Every controller of the scene that AI drives and that has a hub.
List<Ref<playerController>> aiControllers() {
    // The only filter is usedByAI. Callers that need a hub or another component look it up
    // themselves for each controller. The result is a finished list, so callers act on the
    // controllers after the scene search is over.
    List<Ref<playerController>> found;
    for (const Ref<playerController>& controller : findComponents<playerController>())
        if (controller->usedByAI) found.add(controller);
    return found;
}

}  // namespace

// Grabbing and carried melee weapons

void VLM_Utils::checkDropObject(Ref<SceneObject> objectToDrop) {
    // The holder is not passed in but read from the object's grabbedObjectState. An object without
    // that component counts as not held and is left alone, and a null currentHolder ends quietly
    // in grabberOf.
    if (!objectToDrop) return;
    if (const Ref<grabbedObjectState> state = objectToDrop->getComponent<grabbedObjectState>())
        dropObject(state->currentHolder, objectToDrop);
}

void VLM_Utils::dropObject(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToDrop) {
    if (const Ref<grabObjects> grabber = grabberOf(currentPlayer)) grabber->checkIfDropObject(objectToDrop);
}

void VLM_Utils::dropObject(Ref<SceneObject> currentPlayer) {
    if (const Ref<grabObjects> grabber = grabberOf(currentPlayer)) grabber->checkIfDropObject();
}

// Without a grabObjects component there is nothing that could object to the placement, so the
// answer is true. Only an existing grabber can refuse.
bool VLM_Utils::checkIfObjectCanBePlaced(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToCheck) {
    const Ref<grabObjects> grabber = grabberOf(currentPlayer);
    return !grabber || grabber->checkIfObjectCanBePlaced(objectToCheck);
}

// An object that is not carried physically is dropped whatever the flag says. One that is carried
// physically is dropped only when it uses the IK system and dropIfGrabbedPhysicallyWithIK is true;
// with either of these false it stays in the hands.
void VLM_Utils::dropObjectIfNotGrabbedPhysically(Ref<SceneObject> currentPlayer, bool dropIfGrabbedPhysicallyWithIK) {
    const Ref<grabObjects> grabber = grabberOf(currentPlayer);
    if (!grabber) return;
    if (!grabber->carryingPhysicalObject ||
        (grabber->IKSystemEnabledOnCurrentGrabbedObject && dropIfGrabbedPhysicallyWithIK))
        grabber->checkIfDropObject();
}

void VLM_Utils::checkIfKeepGrabbedObjectDuringAction(Ref<SceneObject> currentPlayer,
                                                     bool keepGrabbedObjectOnActionIfNotDropped,
                                                     bool keepGrabbedObject) {
    // Three things must hold before the grabber is told anything: it exists, it holds an object,
    // and the caller set keepGrabbedObjectOnActionIfNotDropped. The last parameter is not a
    // condition; it is the state handed on, true when the action starts and false to end it.
    const Ref<grabObjects> grabber = grabberOf(currentPlayer);
    if (grabber && grabber->isGrabbedObject() && keepGrabbedObjectOnActionIfNotDropped)
        grabber->keepOrCarryGrabbebObject(keepGrabbedObject);
}

void VLM_Utils::disableKeepGrabbedObjectStateAfterAction(Ref<SceneObject> currentPlayer) {
    // Passing true gets past the condition on the action flag, and false is the state that ends
    // the keeping. With empty hands this does nothing.
    checkIfKeepGrabbedObjectDuringAction(currentPlayer, true, false);
}

void VLM_Utils::keepMeleeWeaponGrabbed(Ref<SceneObject> currentPlayer) {
    const Ref<grabObjects> grabber = grabberOf(currentPlayer);
    if (!grabber || !grabber->isGrabbedObject()) return;
    // The melee system gets the first chance to put the weapon away. Needs
    // mainGrabbedObjectMeleeAttackSystem to be set on a grabber that holds something.
    grabber->mainGrabbedObjectMeleeAttackSystem->drawOrKeepMeleeWeapon();
    // Asked again because the call above may already have emptied the hands. Whatever is still
    // held, such as an object the melee system did not put away, is dropped, so that the hands are
    // free afterwards.
    if (grabber->isGrabbedObject()) grabber->checkIfDropObject();
}

// The mirror of keepMeleeWeaponGrabbed: it acts only on empty hands, since the melee call it uses
// can draw as well as keep, and with a weapon in hand it could do the opposite of what is wanted.
void VLM_Utils::drawMeleeWeaponGrabbed(Ref<SceneObject> currentPlayer) {
    const Ref<grabObjects> grabber = grabberOf(currentPlayer);
    if (grabber && !grabber->isGrabbedObject())
        grabber->mainGrabbedObjectMeleeAttackSystem->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
}

void VLM_Utils::drawMeleeWeaponGrabbedCheckingAnimationDelay(Ref<SceneObject> currentPlayer) {
    const Ref<grabObjects> grabber = grabberOf(currentPlayer);
    if (grabber && !grabber->isGrabbedObject())
        grabber->mainGrabbedObjectMeleeAttackSystem->drawMeleeWeaponGrabbedCheckingAnimationDelay();
}

// A character that already holds something keeps it, and the request is ignored without a message.
// Callers that want to swap objects have to drop the first one before this call.
void VLM_Utils::grabPhysicalObjectExternally(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToGrab) {
    const Ref<grabObjects> grabber = grabberOf(currentPlayer);
    if (grabber && !grabber->isGrabbedObject()) grabber->grabPhysicalObjectExternally(objectToGrab);
}

// Weapon meshes and hand IK

void VLM_Utils::enableOrDisableMeleeWeaponMeshActiveState(Ref<SceneObject> currentPlayer, bool state) {
    // The mesh is touched only while the melee system reports a carried object. Hiding and showing
    // are therefore both ignored once the weapon has left the hands.
    const Ref<playerComponentsManager> hub = hubOf(currentPlayer);
    const Ref<grabbedObjectMeleeAttackSystem> melee = hub ? hub->mainGrabbedObjectMeleeAttackSystem : nullptr;
    if (melee && melee->carryingObject) melee->enableOrDisableWeaponMeshActiveState(state);
}

void VLM_Utils::enableOrDisableFireWeaponMeshActiveState(Ref<SceneObject> currentPlayer, bool state) {
    const Ref<playerComponentsManager> hub = hubOf(currentPlayer);
    const Ref<playerWeaponsManager> weapons = hub ? hub->mainPlayerWeaponsManager : nullptr;
    // The weapons manager must be in use, not merely present, before the meshes of the current
    // weapons change.
    if (weapons && weapons->isUsingWeapons()) weapons->enableOrDisableCurrentWeaponsMesh(state);
}

// The return value tells whether this call switched IK off, so a caller can remember it and switch
// IK on again later only if needed. Switching on returns false in each case, as do a missing
// weapons manager and a character that carries no weapon.
bool VLM_Utils::enableOrDisableIKOnWeaponsDuringAction(Ref<SceneObject> currentPlayer, bool state) {
    const Ref<playerComponentsManager> hub = hubOf(currentPlayer);
    const Ref<playerWeaponsManager> weapons = hub ? hub->mainPlayerWeaponsManager : nullptr;
    if (!weapons) return false;
    if (state) {
        // Switching on does not ask whether a weapon is carried, unlike switching off below. The
        // weapon may have changed during the action, and the request is passed on regardless.
        weapons->enableOrDisableIKOnWeaponsDuringAction(true);
        return false;
    }
    if (!weapons->isPlayerCarringWeapon()) return false;
    weapons->enableOrDisableIKOnWeaponsDuringAction(false);
    return true;
}

// Returns the scene object that carries the found weapon component, or null when the manager is
// null or knows no weapon of that name.
Ref<SceneObject> VLM_Utils::getMeleeWeaponObjectInfo(const std::string& weaponName,
                                                     Ref<meleeWeaponsGrabbedManager> weaponsManager) {
    if (!weaponsManager) return nullptr;
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponsManager->getWeaponGrabbedByName(weaponName);
    return weapon ? Ref(weapon->object()) : nullptr;
}

// Using objects

void VLM_Utils::useObjectExternally(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToUse) {
    // Makes the character use one given object as if it had been the nearest device. Two settings
    // are changed for the time of the call and put back at the end; all early returns come before
    // the first change, so none of them can leave a setting altered.
    if (!currentPlayer || !objectToUse) return;
    const Ref<usingDevicesSystem> devices = currentPlayer->getComponent<usingDevicesSystem>();
    if (!devices) return;

    // The inventory is optional. With one, examining before storing is turned off so that a pickup
    // is not held up by the examine step; the old value is kept for the end.
    const Ref<inventoryManager> inventory = currentPlayer->getComponent<inventoryManager>();
    const bool examineBeforeStore = inventory && inventory->examineObjectBeforeStoreEnabled;
    if (inventory) inventory->examineObjectBeforeStoreEnabled = false;
    const bool useMinDistance = devices->useMinDistanceToUseDevices;

    // The search starts at the parent, when there is one, so a pickUpObject on a sibling of the
    // given object is found too. A root object is searched from itself down.
    const Ref<Transform> parent = objectToUse->transform().parent();
    const SceneNode& searched = parent ? static_cast<const SceneNode&>(*parent) : *objectToUse;
    if (const Ref<pickUpObject> pickup = searched.getComponentInChildren<pickUpObject>()) {
        // The pickup is prepared by hand, because the character may never have walked into its
        // trigger: first its own components, then the character as the one who picks it up. This
        // has to come before the device is used below.
        pickup->getComponents();
        pickup->checkTriggerInfoByGameObject(currentPlayer);
    }

    // The distance limit is lifted because the object may be far from the character.
    devices->useMinDistanceToUseDevices = false;
    // The list is emptied first so that the given object is the only candidate when the closest
    // device is worked out. Adding it before clearing would lose it again.
    devices->clearDeviceList();
    devices->addDeviceToList(objectToUse);
    devices->updateClosestDeviceList();
    devices->useCurrentDevice(objectToUse);

    // Both settings go back to the values read at the start, not to fixed ones, so a character
    // that had them off before keeps them off.
    if (inventory) inventory->examineObjectBeforeStoreEnabled = examineBeforeStore;
    devices->useMinDistanceToUseDevices = useMinDistance;
}

// Pausing characters

void VLM_Utils::pauseOrResumeCharacter(bool state, Ref<playerController> controller, int pauseCharacterPriority) {
    // A request below the stored priority is ignored, for pausing and resuming alike. After a
    // pause with 2, a resume with 1 does nothing (1 < 2), while a resume with 2 goes through. A
    // pause with 3 over the 2 raises the bar to 3. Pauses are not counted: one resume of
    // sufficient priority ends them all.
    if (!controller || pauseCharacterPriority < controller->pauseCharacterPriority) return;
    if (state) {
        controller->pauseCharacterPriority = pauseCharacterPriority;
        controller->overrideAnimationSpeedActive = true;
        controller->setReducedVelocity(0);
    } else {
        // Back to 0, so that the next request of priority 0 or above is accepted. A negative
        // priority is turned away from then on.
        controller->pauseCharacterPriority = 0;
        controller->overrideAnimationSpeedActive = false;
        controller->setNormalVelocity();
    }
    controller->setCanMoveAIState(!state);
    controller->addExtraRotationPaused = state;
    controller->ignoreCameraDirectionOnStrafeMovement = state;

    // Movement is already stopped or released at this point. What follows concerns AI characters
    // only, so a character without a hub or without an AINavMesh is done here.
    if (!controller->getComponent<playerComponentsManager>()) return;
    const Ref<AINavMesh> navigation = controller->getComponent<AINavMesh>();
    if (!navigation) return;
    navigation->pauseAI(state);
    // A pause ends here. After a resume the brain is made to look around at once, because
    // characters may have come into or gone out of range while it stood still; this runs after the
    // navigation is active again.
    if (state) return;
    if (const Ref<findObjectivesSystem> brain = controller->getComponent<findObjectivesSystem>())
        brain->forceFovTriggerToDetectAnythingAround();
}

// Each character is judged by its own stored priority, so one call can take effect on some
// characters and be ignored by others that were paused with a higher one.
void VLM_Utils::pauseOrResumeAIOnScene(bool state, int pauseCharacterPriority) {
    for (const Ref<playerController>& controller : aiControllers())
        pauseOrResumeCharacter(state, controller, pauseCharacterPriority);
}

void VLM_Utils::pauseOrResumeEnemyAIOnScene(bool state, const std::string& playerFactionName,
                                            int pauseCharacterPriority) {
    for (const Ref<playerController>& controller : aiControllers()) {
        // The question is put to the faction of the AI character: does it regard playerFactionName
        // as an enemy. Characters without a hub or a faction manager count as not hostile and are
        // skipped.
        const Ref<playerComponentsManager> hub = controller->getComponent<playerComponentsManager>();
        const Ref<characterFactionManager> faction = hub ? hub->mainCharacterFactionManager : nullptr;
        if (faction && faction->isCharacterEnemy(playerFactionName))
            pauseOrResumeCharacter(state, controller, pauseCharacterPriority);
    }
}

// Covers the player's controller as well as the AI ones. It works apart from
// pauseOrResumeCharacter: it neither reads nor writes pauseCharacterPriority, and it does not call
// pauseAI on the navigation. A pause begun with one of the two should be ended with the same one.
void VLM_Utils::pauseOrResumeAllCharactersScene(bool state) {
    for (const Ref<playerController>& controller : findComponents<playerController>()) {
        controller->overrideAnimationSpeedActive = state;
        if (state)
            controller->setReducedVelocity(0);
        else
            controller->setNormalVelocity();
        controller->setCanMoveAIState(!state);
        controller->ignoreCameraDirectionOnStrafeMovement = state;
    }
}

// Factions and AI targets

void VLM_Utils::removeEnemiesFromNewFriendFaction(Ref<Transform> characterTransform) {
    // Makes a character forget its foes after its faction has changed. The faction itself is not
    // changed here, so the caller must have set the new one before;
    // removeCharacterAsTargetOnSameFaction depends on it.
    const Ref<playerComponentsManager> hub = hubOf(characterTransform);
    if (!hub) return;
    if (const Ref<findObjectivesSystem> brain = characterTransform->getComponent<findObjectivesSystem>()) {
        brain->clearFullEnemiesList();
        brain->removeCharacterAsTargetOnSameFaction();
        brain->resetAITargets();
    }
    // Comes last so that what the triggers report about the character arrives after its old
    // enemies and targets are gone. Done earlier, new detections could be wiped by the clearing
    // above.
    if (hub->mainPlayerController) refreshMainCollider(*hub->mainPlayerController);
}

// Moves a character to another faction while the game runs and brings its tag, shown name, AI and
// partner into line. Without a hub and a faction manager nothing at all is changed, not even the
// tag.
void VLM_Utils::activateBrainWashOnCharacter(Ref<SceneObject> currentCharacter, const std::string& factionToConfigure,
                                             const std::string& newTag, bool setNewName, const std::string& newName,
                                             bool AIIsFriend, bool followPartnerOnTriggerEnabled,
                                             bool setPlayerAsPartner, Ref<SceneObject> newPartner, bool useRemoteEvents,
                                             const List<std::string>& remoteEventNameList) {
    const Ref<playerComponentsManager> hub = hubOf(currentCharacter);
    if (!hub || !hub->mainCharacterFactionManager) return;

    characterFactionManager& faction = *hub->mainCharacterFactionManager;
    // The first and last of these three calls take no faction name, so they can only go by the one
    // the component holds. The removal must therefore run while the old faction is still set, and
    // the adding after the new one is.
    faction.removeCharacterDeadFromFaction();
    faction.changeCharacterToFaction(factionToConfigure);
    faction.addCharacterFromFaction();
    currentCharacter->setTag(newTag);

    // AIIsFriend picks the ally or the enemy side of the health bar. An empty newName does not
    // clear anything: the stored name stays, and the bar is still refreshed so that it shows the
    // character in its new role.
    if (setNewName && hub->mainHealth) {
        health& bar = *hub->mainHealth;
        if (AIIsFriend) {
            if (!newName.empty()) bar.setAllyNewNameIngame(newName);
            bar.updateNameWithAlly();
        } else {
            if (!newName.empty()) bar.setEnemyNewNameIngame(newName);
            bar.updateNameWithEnemy();
        }
    }

    if (const Ref<AINavMesh> navigation = currentCharacter->getComponent<AINavMesh>()) {
        // Pausing and resuming in one go makes the navigation drop what it was doing. It ends up
        // running, even if it was paused before the call.
        navigation->pauseAI(true);
        navigation->pauseAI(false);
    }
    if (const Ref<findObjectivesSystem> brain = currentCharacter->getComponent<findObjectivesSystem>()) {
        // Runs after the faction change, since who counts as the same faction is decided by the
        // new one. Following and the partner are set last, so the reset of the targets cannot undo
        // them.
        brain->clearFullEnemiesList();
        brain->removeCharacterAsTargetOnSameFaction();
        brain->resetAITargets();
        brain->setFollowPartnerOnTriggerState(followPartnerOnTriggerEnabled);
        // newPartner is used only with setPlayerAsPartner and is ignored otherwise, even when it
        // is given.
        if (setPlayerAsPartner) brain->addPlayerAsPartner(newPartner);
    }
    // The events fire once faction, tag, name and brain are in their new state, so listeners
    // already see the converted character.
    if (useRemoteEvents) activateRemoteEvents(remoteEventNameList, currentCharacter);
    if (hub->mainPlayerController) refreshMainCollider(*hub->mainPlayerController);
}

// Tells each AI brain in the scene that the object has gone out of range, which is how a target is
// dropped without destroying it. The object stays in the scene and can be detected again later.
void VLM_Utils::removeTargetFromAIEnemyList(Ref<SceneObject> objectToRemove) {
    if (!objectToRemove) return;
    for (const Ref<playerController>& controller : aiControllers()) {
        if (!controller->getComponent<playerComponentsManager>()) continue;
        if (const Ref<findObjectivesSystem> brain = controller->getComponent<findObjectivesSystem>())
            brain->setObjectOutOfRange(objectToRemove);
    }
}

// Remote events

void VLM_Utils::activateRemoteEvent(const std::string& remoteEventName, Ref<SceneObject> objectToCheck) {
    // A null object or one without a remoteEventSystem is passed over silently, so callers can
    // send an event to whatever they have hit.
    if (!objectToCheck) return;
    if (const Ref<remoteEventSystem> events = objectToCheck->getComponent<remoteEventSystem>())
        events->callRemoteEvent(remoteEventName);
}

void VLM_Utils::activateRemoteEvents(const List<std::string>& remoteEventNameList, Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return;
    const Ref<remoteEventSystem> events = objectToCheck->getComponent<remoteEventSystem>();
    if (!events) return;
    // Loops over a copy, because an event may run code that changes the very list the caller
    // passed by reference, and that would upset the loop. The names are called in list order,
    // duplicates included.
    for (const std::string& name : List<std::string>(remoteEventNameList)) events->callRemoteEvent(name);
}

// Body and movement

float VLM_Utils::getCharacterRadius(Ref<Transform> characterToCheck) {
    const Ref<playerController> controller =
        characterToCheck ? characterToCheck->getComponent<playerController>() : nullptr;
    // 0 stands for "no controller", so a caller that adds the radius to a distance needs no
    // special case.
    return controller ? controller->characterRadius : 0;
}

// Null can mean that the character, its hub or its mount point system is absent, or come from the
// lookup by name itself. Callers must be ready for it.
Ref<Transform> VLM_Utils::getMountPointTransformByName(const std::string& mountPointName, Ref<Transform> character) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    const Ref<bodyMountPointsSystem> mounts = hub ? hub->mainBodyMountPointsSystem : nullptr;
    return mounts ? mounts->getMountPointTransformByName(mountPointName) : nullptr;
}

Ref<Transform> VLM_Utils::getHumanoBoneMountPointTransformByName(const std::string& mountPointName,
                                                                 Ref<Transform> character) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    const Ref<bodyMountPointsSystem> mounts = hub ? hub->mainBodyMountPointsSystem : nullptr;
    return mounts ? mounts->getHumanoBoneMountPointTransformByName(mountPointName) : nullptr;
}

void VLM_Utils::setGravityValueOnObjectFromPlayerValues(Ref<artificialObjectGravity> objectGravity,
                                                        Ref<SceneObject> currentPlayer,
                                                        float gravityForceForCircumnavigationOnProjectile) {
    if (!objectGravity || !currentPlayer) return;
    const Ref<gravitySystem> gravity = currentPlayer->getComponent<gravitySystem>();
    // The object takes over the player's gravity only while the player stands on a surface that
    // can be walked around, such as a small planet. In the ordinary case the object is left with
    // the gravity it has.
    if (!gravity || !gravity->circumnavigableSurfaceFound || !gravity->currentSurfaceBelowPlayer) return;
    // The surface below the player becomes the centre the object is pulled towards; the force on
    // the next line then applies to that pull.
    objectGravity->setUseCenterPointActiveState(true, gravity->currentSurfaceBelowPlayer);
    objectGravity->setGravityForceValue(false, gravityForceForCircumnavigationOnProjectile);
}

// Abilities

void VLM_Utils::enableOrDisableAbilityGroupByName(Ref<Transform> character, bool state,
                                                  const List<std::string>& abilityNameList) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainPlayerAbilitiesSystem)
        hub->mainPlayerAbilitiesSystem->enableOrDisableAbilityGroupByName(abilityNameList, state);
}

void VLM_Utils::activateAbilityByName(Ref<Transform> character, const std::string& abilityName,
                                      bool abilityIsTemporallyActivated) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainPlayerAbilitiesSystem)
        hub->mainPlayerAbilitiesSystem->inputSelectAndPressDownNewAbilityTemporally(abilityName,
                                                                                    abilityIsTemporallyActivated);
}

// A character without an abilities system has nothing in use or cooling down, so the answer is
// false, the same as for one that is free to act.
bool VLM_Utils::checkIfAbilitiesOnUseOrCooldown(Ref<Transform> character, const std::string& abilityName) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    return hub && hub->mainPlayerAbilitiesSystem &&
           hub->mainPlayerAbilitiesSystem->checkIfAbilitiesOnUseOrCooldown(abilityName);
}

// Stats and inventory

void VLM_Utils::increaseStatsByList(Ref<Transform> character, bool,
                                    const List<objectExperienceSystem::statInfo>& statInfoList) {
    // The unnamed bool parameter has no effect; each entry decides through statIsAmount whether it
    // switches a stat or adds to one.
    const Ref<playerComponentsManager> hub = hubOf(character);
    const Ref<playerStatsSystem> stats = hub ? hub->mainPlayerStatsSystem : nullptr;
    if (!stats) return;
    // A copy again, so that a stat change which alters the caller's list cannot disturb the loop.
    for (const objectExperienceSystem::statInfo& info : List<objectExperienceSystem::statInfo>(statInfoList)) {
        if (!info.statIsAmount) {
            stats->enableOrDisableBoolPlayerStat(info.Name, info.newBoolState);
            continue;
        }
        // A random amount is rounded to a whole number, while a fixed one is added as it is. With
        // randomRange from 2 to 5, a draw of 3.4 adds 3; a statExtraValue of 2.5 adds 2.5. Each
        // entry makes its own draw.
        const float amount = info.useRandomRange ? roundToEven(Random::range(info.randomRange.x, info.randomRange.y))
                                                 : info.statExtraValue;
        stats->increasePlayerStat(info.Name, amount);
    }
}

// -1 means that there is no stats system to ask. A stat that can itself be negative cannot be told
// apart from that case by the value alone.
float VLM_Utils::getStateValueByName(const std::string& statNameToShow, Ref<SceneObject> player) {
    const Ref<playerComponentsManager> hub = hubOf(player);
    const Ref<playerStatsSystem> stats = hub ? hub->mainPlayerStatsSystem : nullptr;
    return stats ? stats->getStatValue(statNameToShow) : -1;
}

// Here -1 means "no inventory". Callers that only want to know whether the player has the object
// should test for more than 0, not for a value other than 0.
int VLM_Utils::getInventoryObjectAmountByName(const std::string& objectNameToShow, Ref<SceneObject> player) {
    const Ref<playerComponentsManager> hub = hubOf(player);
    const Ref<inventoryManager> inventory = hub ? hub->mainInventoryManager : nullptr;
    return inventory ? inventory->getInventoryObjectAmountByName(objectNameToShow) : -1;
}

// Crafting

void VLM_Utils::addNewBlueprintsUnlockedElement(Ref<SceneObject> player, const std::string& name) {
    if (const Ref<craftingSystem> crafting = craftingOf(player)) crafting->addNewBlueprintsUnlockedElement(name);
}

void VLM_Utils::addNewBlueprintsUnlockedList(Ref<SceneObject> player, const List<std::string>& names) {
    const Ref<craftingSystem> crafting = craftingOf(player);
    if (!crafting) return;
    // The copy matters here: getBlueprintsUnlockedListValue hands out the crafting system's own
    // list, and a caller may pass that same list back in. Without the copy it could grow while the
    // loop walks through it.
    for (const std::string& name : List<std::string>(names)) crafting->addNewBlueprintsUnlockedElement(name);
}

void VLM_Utils::setBlueprintsUnlockedListValue(Ref<SceneObject> player, const List<std::string>& names) {
    if (const Ref<craftingSystem> crafting = craftingOf(player)) crafting->setBlueprintsUnlockedListValue(names);
}

// Points into the crafting system instead of copying, so the list shows later changes and the
// pointer must not outlive that component. Null means there is no crafting system, which differs
// from a list that is empty.
const List<std::string>* VLM_Utils::getBlueprintsUnlockedListValue(Ref<SceneObject> player) {
    const Ref<craftingSystem> crafting = craftingOf(player);
    return crafting ? &crafting->blueprintsUnlockedList : nullptr;
}

bool VLM_Utils::isUseOnlyBlueprintsUnlockedActive(Ref<SceneObject> player) {
    const Ref<craftingSystem> crafting = craftingOf(player);
    return crafting && crafting->useOnlyBlueprintsUnlocked;
}

void VLM_Utils::setUseOnlyBlueprintsUnlockedState(Ref<SceneObject> player, bool state) {
    if (const Ref<craftingSystem> crafting = craftingOf(player)) crafting->setUseOnlyBlueprintsUnlockedState(state);
}

bool VLM_Utils::anyObjectToCraftInTimeActive(Ref<SceneObject> player) {
    const Ref<craftingSystem> crafting = craftingOf(player);
    return crafting && crafting->anyObjectToCraftInTimeActive();
}

// Returns a list by value, so a player without a crafting system gives an empty one and looks the
// same as a player with nothing in progress.
List<craftingSystem::craftObjectInTimeInfo> VLM_Utils::getCraftObjectInTimeInfoList(Ref<SceneObject> player) {
    const Ref<craftingSystem> crafting = craftingOf(player);
    return crafting ? crafting->getCraftObjectInTimeInfoList() : List<craftingSystem::craftObjectInTimeInfo>{};
}

void VLM_Utils::setCraftObjectInTimeInfoList(Ref<SceneObject> player,
                                             const List<craftingSystem::craftObjectInTimeInfo>& list) {
    if (const Ref<craftingSystem> crafting = craftingOf(player)) crafting->setCraftObjectInTimeInfoList(list);
}

// The same contract as getBlueprintsUnlockedListValue: null without a crafting system, otherwise a
// view of the live list that is valid only as long as the component.
const List<std::string>* VLM_Utils::getObjectCategoriesToCraftAvailableAtAnyMomentValue(Ref<SceneObject> player) {
    const Ref<craftingSystem> crafting = craftingOf(player);
    return crafting ? &crafting->objectCategoriesToCraftAvailableAtAnyMoment : nullptr;
}

// Writes the field directly, with no setter in between, so nothing else in the crafting system is
// told about the change. The former list is replaced, not extended.
void VLM_Utils::setObjectCategoriesToCraftAvailableAtAnyMomentValue(Ref<SceneObject> player,
                                                                    const List<std::string>& list) {
    if (const Ref<craftingSystem> crafting = craftingOf(player))
        crafting->objectCategoriesToCraftAvailableAtAnyMoment = list;
}

// Screen markers and the HUD

void VLM_Utils::addElementToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer, Ref<SceneObject> placeToShoot,
                                                          const std::string& locatedEnemyIconName) {
    if (!currentPlayer || !placeToShoot) return;
    const Ref<playerComponentsManager> hub = hubOf(currentPlayer);
    if (!hub || !hub->mainPlayerScreenObjectivesSystem) return;
    constexpr int noBuilding = -1;
    // Only the target and the icon name come from the caller; all other options of the marker are
    // fixed here. Markers that need another colour, offset or building must call the objectives
    // system themselves.
    hub->mainPlayerScreenObjectivesSystem->addElementToPlayerList(placeToShoot, false, false, true, false, false, false,
                                                                  0, Color(1, 1, 1, 1), Vec3::zero,
                                                                  locatedEnemyIconName, false, true, noBuilding, false);
}

void VLM_Utils::removeElementToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer,
                                                             Ref<SceneObject> objectToRemove) {
    const Ref<playerComponentsManager> hub = hubOf(currentPlayer);
    if (hub && hub->mainPlayerScreenObjectivesSystem)
        hub->mainPlayerScreenObjectivesSystem->removeElementFromListByPlayer(objectToRemove);
}

// Removes several markers in one call to the objectives system. It takes transforms, whereas
// removing a single marker takes the scene object.
void VLM_Utils::removeElementListToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer,
                                                                 const List<Ref<Transform>>& transforms) {
    const Ref<playerComponentsManager> hub = hubOf(currentPlayer);
    if (hub && hub->mainPlayerScreenObjectivesSystem)
        hub->mainPlayerScreenObjectivesSystem->removeElementListFromListByPlayer(transforms);
}

Ref<SceneObject> VLM_Utils::getHudElementParent(Ref<SceneObject> player, const std::string& mainPanelName) {
    const Ref<playerComponentsManager> hub = hubOf(player);
    return hub && hub->gameInfoHudManager ? hub->gameInfoHudManager->getHudElementParent(mainPanelName) : nullptr;
}

// Scene-setup tools

void VLM_Utils::createInventoryWeaponAmmo(const std::string& weaponName, const std::string& ammoName,
                                          Ref<SceneObject> weaponAmmoMesh, Shared<Texture> weaponAmmoIconTexture,
                                          const std::string& inventoryAmmoCategoryName, int ammoAmountPerPickup,
                                          const std::string& customAmmoDescription) {
    // The scene needs an inventoryListManager, so one is set up before it is looked for. If the
    // search still finds none, the whole task is given up.
    instantiateMainManagerOnSceneWithType<inventoryListManager>("Main Inventory Manager");
    const Ref<inventoryListManager> catalogue = findComponent<inventoryListManager>();
    if (!catalogue) return;

    // Running the tool twice with the same ammoName stops here and leaves the first result
    // untouched. This and the two checks after it come before any entry is added, so a refusal
    // leaves the catalogue's entries as they were.
    if (catalogue->getInventoryPrefabByName(ammoName)) {
        Log::debug("Ammo inventory object {} already exists", ammoName);
        return;
    }
    if (!catalogue->getInventoryInfoFromCategoryListByName(weaponName)) {
        Log::warning(
            "WARNING: Weapon inventory prefab {} not found, make sure that weapon is configured in the "
            "Inventory List Manager",
            weaponName);
        return;
    }
    const int categoryIndex = catalogue->getInventoryCategoryIndexByName(inventoryAmmoCategoryName);
    if (categoryIndex < 0) {
        Log::debug("Category {} not found in inventory list manager", inventoryAmmoCategoryName);
        return;
    }
    Log::debug("Category {} found in inventory list manager", inventoryAmmoCategoryName);

    inventoryInfo ammo;
    ammo.Name = ammoName;
    ammo.inventoryGameObject = weaponAmmoMesh;
    ammo.icon = std::move(weaponAmmoIconTexture);
    ammo.objectInfo = customAmmoDescription;
    ammo.amountPerUnit = ammoAmountPerPickup;
    ammo.storeTotalAmountPerUnit = ammo.canBeDropped = ammo.canBeDiscarded = ammo.canBeCombined = true;
    ammo.canBeExamined = ammo.useNewBehaviorOnCombine = ammo.useOneUnitOnNewBehaviourCombine = true;
    ammo.newBehaviorOnCombineMessage = "-OBJECT- refilled with -AMOUNT- projectiles";
    // Combining needs a link in both directions. The ammo is pointed at the weapon's object here;
    // the way back, from weapon to ammo, is set further down, once the ammo has a prefab to point
    // at.
    ammo.objectToCombine = catalogue->getInventoryInfoFromCategoryListByName(weaponName)->inventoryGameObject;
    ammo.canBeSold = true;
    ammo.sellPrice = 1000;
    ammo.vendorPrice = 500;
    ammo.weight = 5;
    // From here on the catalogue holds the new entry, and the returns below leave it there.
    catalogue->addNewInventoryObject(categoryIndex, ammo);

    // The prefab is built by position, so the place of the new entry is looked up by its name
    // after adding it.
    const int ammoIndex = catalogue->getInventoryInfoIndexByName(ammoName);
    if (ammoIndex < 0) {
        Log::debug("Inventory info for the new ammo created {} not found", ammoName);
        return;
    }
    Log::debug("Inventory info for the new ammo created {} found", ammoName);
    catalogue->createInventoryPrafab(categoryIndex, ammoIndex);
    // Fetched only now, because this is the prefab the line above creates. The weapon must refer
    // to it and not to weaponAmmoMesh, which was only the raw mesh.
    const Ref<SceneObject> ammoTemplate = catalogue->getInventoryPrefabByName(ammoName);
    if (!ammoTemplate) {
        Log::debug("New ammo inventory object not found to assign");
        return;
    }
    Log::debug("New ammo inventory object found, assigning to the weapon to combine the ammo{}", ammoTemplate->name());
    if (const Shared<inventoryInfo> weapon = catalogue->getInventoryInfoFromCategoryListByName(weaponName)) {
        // Completes the pair: with ammoTemplate as its partner and canBeCombined set, the weapon
        // can be combined from its own side too.
        weapon->objectToCombine = ammoTemplate;
        weapon->canBeCombined = true;
    }
    // Runs last so that the refresh takes in the new ammo as well as the changed weapon.
    catalogue->updateInventoryList();
}

// Makes a separate object from one piece of a character set, in the same place, and turns its
// skinned mesh into a plain one that needs no bones.
void VLM_Utils::createPieceMeshesObjectsFromSetByName(Ref<SceneObject> objectToCreate, const std::string& objectName) {
    if (!objectToCreate) return;
    Log::debug("{}", objectToCreate->name());
    const Transform& pose = objectToCreate->transform();
    const Ref<SceneObject> piece = instantiate(objectToCreate, pose.position(), pose.rotation());
    piece->setName(objectName);
    // The source piece may be switched off in its set, and a copy would take that over.
    piece->setActive(true);

    const Ref<SkinnedMeshRenderer> skinned = piece->getComponent<SkinnedMeshRenderer>();
    // A piece without a skinned mesh is finished as a renamed copy and keeps whatever renderer it
    // has.
    if (!skinned) return;
    MeshRenderer& plain = piece->addComponent<MeshRenderer>();
    plain.setMesh(skinned->mesh);
    for (const Shared<Material>& material : skinned->materials) {
        if (!material) continue;
        Log::debug("{}", material->name);
        // Each material is copied so that later changes to this piece do not show on the character
        // it came from. Null entries are skipped because there is nothing to copy.
        plain.materials.add(material->copy());
    }
    // Only now may the skinned renderer go, since the mesh and the materials were read from it.
    // Otherwise both renderers would draw the same piece.
    destroyNow(skinned);
}

// Builds a ragdoll that can be sliced from a character prefab and saves it as a new prefab. The
// work is done on a copy in the scene, which is removed again on each way out. The result is what
// createPrefab receives; the return value is null on success too.
Ref<SceneObject> VLM_Utils::createSliceRagdollPrefab(Ref<SceneObject> characterMeshPrefab,
                                                     const std::string& newPrefabsPath,
                                                     Shared<Material> newSliceMaterial,
                                                     bool setTagOnSkeletonRigidbodiesValue,
                                                     const std::string& tagOnSkeletonRigidbodiesValue) {
    if (!characterMeshPrefab) return nullptr;
    const Ref<SceneObject> copy = instantiate(characterMeshPrefab);
    // The name serves for both the copy and the prefab: "Guard" becomes "Guard Ragdoll (With Slice
    // System)".
    const std::string name = characterMeshPrefab->name() + " Ragdoll (With Slice System)";
    copy->setName(name);

    // Inactive children are searched as well, so a slice system on a part that is switched off
    // still counts as configured.
    if (copy->getComponentInChildren<simpleSliceSystem>(Inactive::Include)) {
        Log::debug("Ragdoll was already configured for this prefab");
        destroyNow(copy);
        return nullptr;
    }

    // A builder only for the time of the build.
    ragdollBuilder& builder = copy->addComponent<ragdollBuilder>();
    // The builder works from the animator, so it has to be set before createRagdoll.
    builder.animator = copy->getComponentInChildren<Animator>(Inactive::Include);
    builder.createRagdoll();
    // The bone list is taken out as a copy because the builder that owns it is destroyed on the
    // next line. The bones themselves belong to the character copy and live on.
    const List<Ref<Transform>> bodyParts = builder.bonesTransforms;
    destroyNow(Ref<Component>(builder));

    surfaceToSlice& surface = copy->addComponent<surfaceToSlice>();
    surface.objectIsCharacter = true;
    simpleSliceSystem& slicer = copy->addComponent<simpleSliceSystem>();
    // The surface and the slicer refer to each other, and both links must be set before the prefab
    // is saved, or it would lack them.
    slicer.mainSurfaceToSlice = surface;
    surface.mainSimpleSliceSystem = slicer;
    slicer.sliceMaterial = newSliceMaterial;
    slicer.severables = bodyParts;
    slicer.setTagOnSkeletonRigidbodies = setTagOnSkeletonRigidbodiesValue;
    slicer.tagOnSkeletonRigidbodies = tagOnSkeletonRigidbodiesValue;
    // The slicer gets the tag settings in any case, but the bones are tagged now only if asked
    // for. A body part can be null when the character lacks that bone, hence the test.
    if (setTagOnSkeletonRigidbodiesValue)
        for (const Ref<Transform>& part : bodyParts)
            if (part) part->object().setTag(tagOnSkeletonRigidbodiesValue);

    // Must come before the copy is destroyed, since the prefab is made from it.
    createPrefab(newPrefabsPath, name, copy);
    Log::debug("Ragdoll prefab created {}", name);
    destroyNow(copy);
    return nullptr;
}

}  // namespace Velmora
