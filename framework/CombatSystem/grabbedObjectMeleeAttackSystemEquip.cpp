/*
 * Puts a melee weapon in the character's hands and takes it out again, setting up its hit trigger,
 * throw handling, second weapon and events, and undoing that on release. The way in is
 * setNewGrabPhysicalObjectMeleeAttackSystem: a weapon equips, null releases. Equipping finds the
 * weapon type by name, and that type drives strafing, movement IDs, sprint and attack templates
 * until undoWeaponType clears it. The current weapon and current type are shared state that many
 * methods test first. setNewGrabPhysicalObjectSystem has to run before equipping, which reads the
 * grab system it stores.
 */
#include "engine/Core/Log.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/CombatSystem/dualWieldMeleeWeaponObjectSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/meleeCombatThrowReturnWeaponSystem.h"
#include "framework/CombatSystem/meleeWeaponAttackInfo.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Health/healthManagement.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Projectiles/armorSurfaceSystem.h"

namespace Velmora {

using namespace engine;

namespace {

void callRemoteEvents(Ref<SceneObject> target, const List<std::string>& names) {
    if (!target) return;
    const Ref<remoteEventSystem> events = target->getComponent<remoteEventSystem>();
    if (!events) return;
    // The loop runs over a copy, because an event may run code that changes the list it was called
    // from, which would invalidate the iteration.
    const List<std::string> snapshot = names;
    for (const std::string& name : snapshot) events->callRemoteEvent(name);
}

}  // namespace

// Equip and release.

void grabbedObjectMeleeAttackSystem::setNewGrabPhysicalObjectSystem(
    Ref<grabPhysicalObjectSystem> newGrabPhysicalObjectSystem) {
    // equipWeapon reads this for the pose a thrown weapon returns from, and release sets it back
    // to null, so it has to be set anew for each equip.
    currentGrabPhysicalObjectSystem = newGrabPhysicalObjectSystem;
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->setNewGrabPhysicalObjectSystem(newGrabPhysicalObjectSystem);
}

void grabbedObjectMeleeAttackSystem::setNewGrabPhysicalObjectMeleeAttackSystem(
    Ref<grabPhysicalObjectMeleeAttackSystem> newWeapon) {
    // While the system is disabled, requests to equip and to release are both ignored.
    if (!grabbedObjectMeleeAttackEnabled) return;
    if (!newWeapon) {
        removeGrabPhysicalObjectMeleeAttackSystem();
        // The release above returns early when nothing is carried, so the pointer is cleared here
        // for that case too.
        currentMeleeWeapon = nullptr;
    } else {
        equipWeapon(newWeapon);
    }
    // The throw system is told last, so it receives the weapon just equipped, or null after a
    // release.
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->setNewGrabPhysicalObjectMeleeAttackSystem(currentMeleeWeapon);
}

// Expects a weapon that is not null and that has a hit trigger and an attack list, since all three
// are dereferenced without a test. The order matters: the fields of the weapon are filled first,
// then its type is looked up, and the steps after that depend on the type.
void grabbedObjectMeleeAttackSystem::equipWeapon(Ref<grabPhysicalObjectMeleeAttackSystem> newWeapon) {
    currentMeleeWeapon = newWeapon;
    grabPhysicalObjectMeleeAttackSystem& weapon = *newWeapon;
    playerController& controller = *mainPlayerController;

    controller.playerUsingMeleeWeapons = true;
    currentGrabbedObjectTransform = Ref(weapon.transform());
    currentObjectRigidbody = weapon.object().getComponent<Rigidbody>();
    objectRotationPoint = weapon.objectRotationPoint;
    grabbedObjectMeleeAttackActive = true;

    // True only when the weapon also brings its dual wield system, so code that sees this flag can
    // use the pointer without testing it. A weapon marked as dual wield but without that system is
    // handled as a single one.
    isDualWieldWeapon = weapon.isDualWieldWeapon && weapon.mainDualWieldMeleeWeaponObjectSystem;
    mainDualWieldMeleeWeaponObjectSystem = isDualWieldWeapon ? weapon.mainDualWieldMeleeWeaponObjectSystem : nullptr;
    dualWieldHitCombat = isDualWieldWeapon ? mainDualWieldMeleeWeaponObjectSystem->mainHitCombat : nullptr;

    currentHitCombat = weapon.mainHitCombat;
    hitCombat& trigger = *currentHitCombat;
    // Without a custom layer the trigger keeps the mask it already has, while the tags to ignore
    // are set in either case.
    if (useCustomLayerToDetectSurfaces) trigger.layerMask = customLayerToDetectSurfaces;
    if (useCustomIgnoreTags)
        trigger.setCustomTagsToIgnore(customTagsToIgnoreList);
    else
        trigger.setCustomTagsToIgnore();
    trigger.setCustomDamageCanBeBlockedState(true);
    currentHitCombatBoxCollider = trigger.object().getComponent<BoxCollider>();
    // The trigger's collider centre, size and local position are noted before an attack can change
    // them, so that the original shape stays known.
    if (currentHitCombatBoxCollider) {
        originalHitCombatColliderCenter = currentHitCombatBoxCollider->center();
        originalHitCombatColliderSize = currentHitCombatBoxCollider->size();
    }
    originalHitCombatColliderPosition = trigger.transform().localPosition();
    trigger.getOwner(Ref(object()));
    trigger.setMainColliderEnabledState(true);

    attackListCount = weapon.getAttackListCount();
    capsuleCastRadius = weapon.capsuleCastRadius;
    capsuleCastDistance = weapon.capsuleCastDistance;
    // Set before the type lookup and the grab events below, so that code run by those events
    // already finds the weapon carried.
    carryingObject = true;
    if (weapon.disableMeleeObjectCollider) setGrabbedObjectClonnedColliderEnabledState(false);

    // Needs currentMeleeWeapon and currentGrabbedObjectTransform, both set above. If no type has
    // this name, currentGrabbedWeaponInfo stays null, which is why the uses below test it.
    checkGrabbedWeaponInfoStateAtStart(weapon.weaponInfoName, true);
    const bool useEventsOnDamageDetected =
        currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventsOnDamageDetected;
    if (showDebugPrint) Log::debug("use events on damage detected {}", useEventsOnDamageDetected ? "True" : "False");

    // The state is set in both cases, so a trigger left on by an earlier equip is switched off
    // when this type wants no damage events. When it does, the messages go to this character.
    trigger.setSendMessageOnDamageDetectedState(useEventsOnDamageDetected);
    if (useEventsOnDamageDetected) {
        trigger.useCustomObjectToSendMessage = true;
        trigger.setCustomObjectToSendMessage(Ref(object()));
    }

    if (currentGrabbedWeaponInfo)
        weapon.setUseCustomReferencePositionToKeepObjectMesh(
            currentGrabbedWeaponInfo->useCustomReferencePositionToKeepObjectMesh,
            currentGrabbedWeaponInfo->customReferencePositionToKeepObjectMesh);

    checKEventsHideShowInventoryQuickAccessSlots(true);
    checkEventOnGrabDropObject(true);

    raycastCheckTransfrom = weapon.raycastCheckTransfrom;
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->checkWeaponToStore(weapon.weaponName, Ref(weapon.object()));
    // Assigned rather than only switched on: an ordinary weapon also lifts a pause left by an
    // empty weapon that exists just to carry a shield.
    if (mainGrabObjects)
        mainGrabObjects->grabObjectsInputPaused =
            currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->isEmptyWeaponToUseOnlyShield;

    if (weapon.objectThrown && useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem) {
        // A weapon taken up while it is still away flies back instead of appearing in the hand.
        Log::debug("return weapon thrown");
        meleeCombatThrowReturnWeaponSystem& thrower = *mainMeleeCombatThrowReturnWeaponSystem;
        // The thrown state and the start pose are in place before the request, so that the flight
        // begins where the weapon lay before it was grabbed. Without a grab system it starts from
        // wherever it is now.
        thrower.setObjectThrownState(true);
        controller.playerMeleeWeaponThrown = true;
        thrower.setSurfacecNotFoundState(true);
        if (currentGrabPhysicalObjectSystem)
            weapon.transform().setPose(currentGrabPhysicalObjectSystem->lastPositionBeforeGrabbed,
                                       currentGrabPhysicalObjectSystem->lastRotationBeforeGrabbed);
        thrower.inputThrowOrReturnObject();
    } else {
        checkGrabbedMeleeWeaponLocalPositionRotationValues();
        // In the hand the weapon meets things only through its damage trigger and its sweeps. Its solid collider
        // rides a kinematic body, which would shove whoever stands in the blade's way.
        weapon.setMainObjectColliderEnabledState(false);
    }

    if (currentGrabPhysicalObjectSystem) currentGrabPhysicalObjectSystem->lastParentAssigned = nullptr;

    // Builds a list parallel to meleeAttackTypes, one count per entry. With types A and B and
    // attacks A, B, A the result is 2, 1. A type without attacks still adds a 0, which keeps the
    // indices of both lists aligned; an attack whose type is not listed is not counted.
    meleeAttackTypesAmount.clear();
    for (const std::string& typeName : meleeAttackTypes) {
        int count = 0;
        for (const attackInfo& attack : *weapon.attackInfoList) {
            if (attack.attackType == typeName) count++;
        }
        meleeAttackTypesAmount.add(count);
    }

    setShieldActiveState(carryingShield);

    if (weapon.useAbilitiesListToEnableOnWeapon)
        VLM_Utils::enableOrDisableAbilityGroupByName(Ref(transform()), true, weapon.abilitiesListToEnableOnWeapon);

    // This is a separate flag from grabObjectsInputPaused above. Release clears both, but this one
    // only under the same option.
    if (disableGrabObjectsInputWhenCarryingMeleeWeapon && mainGrabObjects)
        mainGrabObjects->grabObjectsInputDisabled = true;

    if (isDualWieldWeapon)
        mainDualWieldMeleeWeaponObjectSystem->enableDualWieldMeleeweapobObject(Ref(*this), useEventsOnDamageDetected);

    // Copied into this system so that release can tell whether there is an armor surface to switch
    // off.
    deflectProjectilesEnabled = weapon.deflectProjectilesEnabled;
    deflectProjectilesOnBlockEnabled = weapon.deflectProjectilesOnBlockEnabled;
    if ((deflectProjectilesEnabled || deflectProjectilesOnBlockEnabled) && weapon.mainArmoreSurfaceSystem)
        weapon.mainArmoreSurfaceSystem->object().setActive(true);

    // Release sets this to -1, so a negative value means that no weapon is drawn.
    lastTimeDrawMeleeWeapon = Time::now();
    if (weapon.useExtraActions) setCurrentExtraActionTexture(weapon.getActionIconTexture());

    // Must follow the type lookup, because a template may replace the movement IDs, strafing and
    // sprint which the type has just set.
    currentAttackInfoTemplateIndex = 0;
    if (!objectThrown && currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useMeleeWeaponAttackInfoList &&
        currentGrabbedWeaponInfo->setInitialWeaponAttackInfoList) {
        const int templateCount = int(currentGrabbedWeaponInfo->meleeWeaponAttackInfoList.size());
        const int initial = currentGrabbedWeaponInfo->initialWeaponAttackInfoListIndex;
        // An index past the end falls back to the first template: with 2 templates, 3 becomes 0.
        // With an empty list the 0 is itself out of range, and setAttackInfoTemplateByIndex leaves
        // everything as it is.
        setAttackInfoTemplateByIndex(initial < templateCount ? initial : 0);
    }

    weapon.setCurrentCharacter(Ref(object()));
    weapon.addObjectStatsToMainManager();

    // Remembered in a field because release needs it to undo the health setting, and resets it
    // afterwards.
    ignoreParryOnPerfectBlock = currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->ignoreParryOnPerfectBlock;
    if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(true);
}

void grabbedObjectMeleeAttackSystem::removeGrabPhysicalObjectMeleeAttackSystem() {
    // Makes a second release harmless: carryingObject is cleared further down, so the drop events
    // and the undo steps run once per equip.
    if (!carryingObject) return;
    playerController& controller = *mainPlayerController;
    controller.playerUsingMeleeWeapons = false;

    // A weapon that leaves the hand is solid again, so that it lies where it falls; one that is away in a throw
    // keeps what the throw gave it.
    if (currentMeleeWeapon && !currentMeleeWeapon->objectThrown)
        currentMeleeWeapon->setMainObjectColliderEnabledState(true);

    if (currentMeleeWeapon) {
        // With removeWeaponsFromManager off, the weapon stays in the manager's list after leaving
        // the hand, so it can still be sheathed and drawn again. The thrown state is cleared under
        // the same setting, and only now, because the collider step above still had to read it.
        if (removeWeaponsFromManager && mainMeleeWeaponsGrabbedManager)
            mainMeleeWeaponsGrabbedManager->checkToDropWeaponFromList(currentMeleeWeapon->weaponName);
        if (currentMeleeWeapon->objectThrown) {
            currentMeleeWeapon->checkDisableTrail();
            if (removeWeaponsFromManager) currentMeleeWeapon->setObjectThrownState(false);
        }
    }

    // Stopped while the weapon and its trigger are still set, so that no attack or damage step
    // started for this weapon goes on after the pointers are cleared.
    stopActivateGrabbedObjectMeleeAttackCoroutine();
    stopActivateDamageTriggerCoroutine();
    resumeState();
    if (currentHitCombat) currentHitCombat->setMainColliderEnabledState(false);

    drawOrSheatheShield(false);
    shieldActive = false;
    if (blockActive) {
        blockActivePreviously = false;
        setBlockActiveState(false);
    }

    if (cuttingModeActive) enableOrDisableCuttingMode(false);
    // The timer is stopped before the flag is cleared, so that it cannot act on the pause after
    // the weapon is gone.
    stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    meleeAttackInputPaused = false;
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = false;

    if (currentMeleeWeapon) {
        grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
        // The value moves from the weapon to this system before being wiped, so the weapon carries
        // no old strafe state into its next equip.
        previousStrafeMode = weapon.previousStrafeMode;
        weapon.previousStrafeMode = false;
        if (weapon.useAbilitiesListToDisableOnWeapon)
            VLM_Utils::enableOrDisableAbilityGroupByName(Ref(transform()), false,
                                                         weapon.abilitiesListToDisableOnWeapon);
        // The copies taken at equip decide this, and they are cleared at once so that the next
        // weapon starts without them.
        if (deflectProjectilesEnabled || deflectProjectilesOnBlockEnabled) {
            if (weapon.mainArmoreSurfaceSystem) {
                weapon.mainArmoreSurfaceSystem->setArmorActiveState(false);
                weapon.mainArmoreSurfaceSystem->object().setActive(false);
            }
            deflectProjectilesEnabled = false;
            deflectProjectilesOnBlockEnabled = false;
        }
        if (weapon.useExtraActions) {
            weapon.setNewExtraActionByIndex(0, mainRemoteEventSystem);
            disableExtraActionIconGameObject();
        }
        weapon.setCurrentCharacter(nullptr);
        weapon.setLastTimeWeaponDropped();
    }
    if (ignoreParryOnPerfectBlock && mainHealth) mainHealth->setIgnoreParryActiveState(false);
    ignoreParryOnPerfectBlock = false;

    // Kept because undoWeaponType still needs the weapon's object for its remote drop events,
    // which run after currentMeleeWeapon has been cleared.
    const Ref<grabPhysicalObjectMeleeAttackSystem> releasedWeapon = currentMeleeWeapon;
    currentMeleeWeapon = nullptr;
    currentGrabbedObjectTransform = nullptr;
    currentObjectRigidbody = nullptr;
    currentGrabPhysicalObjectSystem = nullptr;
    currentHitCombat = nullptr;
    currentHitCombatBoxCollider = nullptr;
    objectRotationPoint = nullptr;
    raycastCheckTransfrom = nullptr;
    grabbedObjectMeleeAttackActive = false;
    // Cleared before the drop events below, so that code they run finds nothing carried. The
    // weapon type is still set at that point; undoWeaponType reads it and clears it last.
    carryingObject = false;
    blockActive = false;
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
        mainMeleeCombatThrowReturnWeaponSystem->stopThrowStateOnRemoveMeleeWeapon();
    cuttingModeActive = false;

    undoWeaponType(releasedWeapon);
    checKEventsHideShowInventoryQuickAccessSlots(false);
    checkEventOnGrabDropObject(false);
    updateShieldStateOnAnimator();
    if (disableGrabObjectsInputWhenCarryingMeleeWeapon && mainGrabObjects)
        mainGrabObjects->grabObjectsInputDisabled = false;
    currentAttackInfoTemplateIndex = 0;

    // The pointer is tested rather than the flag, and both are reset only after the second weapon
    // has been switched off through it.
    if (mainDualWieldMeleeWeaponObjectSystem) {
        mainDualWieldMeleeWeaponObjectSystem->disableDualWieldMeleeweapobObject();
        stopActivateDamageDualWieldTriggerCoroutine();
    }
    dualWieldHitCombat = nullptr;
    mainDualWieldMeleeWeaponObjectSystem = nullptr;
    isDualWieldWeapon = false;

    lastTimeDrawMeleeWeapon = -1;
    throwWeaponActionPaused = false;
    if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem) {
        mainMeleeCombatThrowReturnWeaponSystem->setThrowWeaponActionPausedState(false);
        mainMeleeCombatThrowReturnWeaponSystem->removeGrabPhysicalObjectMeleeAttackSystem();
    }
}

// The weapon type.

Shared<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> grabbedObjectMeleeAttackSystem::findWeaponType(
    const std::string& typeName) {
    // Returns the first type with this name, or null when there is none.
    for (const Shared<grabbedWeaponInfo>& type : grabbedWeaponInfoList) {
        if (type->Name == typeName) return type;
    }
    return nullptr;
}

// Sets the controller and the AI's objective search together, so that the two agree about
// strafing.
void grabbedObjectMeleeAttackSystem::applyStrafeMode(bool state) {
    mainPlayerController->activateOrDeactivateStrafeMode(state);
    setStrafeModeOnAISystemState(state);
}

// Makes the named type current and applies its movement settings and grab events. With
// checkIfWeaponThrown true, as on equip, a weapon still away in a throw gets only the type; the
// rest waits for a call with false. The loop does not stop at a match, so if two types share a
// name, both are processed and the last one stays current.
void grabbedObjectMeleeAttackSystem::checkGrabbedWeaponInfoStateAtStart(const std::string& weaponInfoName,
                                                                        bool checkIfWeaponThrown) {
    currentGrabbedWeaponInfo = nullptr;
    playerController& controller = *mainPlayerController;
    const bool weaponThrown = currentMeleeWeapon && currentMeleeWeapon->objectThrown;
    for (const Shared<grabbedWeaponInfo>& type : grabbedWeaponInfoList) {
        if (type->Name != weaponInfoName) continue;
        currentGrabbedWeaponInfo = type;
        if (useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem)
            mainMeleeCombatThrowReturnWeaponSystem->setCurrentGrabbedWeaponInfo(type);
        // Skips strafing, IDs, sprint and grab events, because the weapon is not in the hand yet.
        // The type and the throw system's copy are already set.
        if (checkIfWeaponThrown && weaponThrown) continue;

        // The strafe state has to be read before the type changes it below. If the player was
        // strafing, true is stored, and undoWeaponType can bring it back. With the setting off,
        // false is stored and strafing ends, so a later undo has nothing to restore.
        if (removeWeaponsFromManager) {
            if (currentMeleeWeapon) currentMeleeWeapon->previousStrafeMode = controller.strafeModeActive;
            type->previousStrafeMode = controller.strafeModeActive;
        } else {
            if (currentMeleeWeapon) currentMeleeWeapon->previousStrafeMode = false;
            type->previousStrafeMode = false;
            applyStrafeMode(false);
        }

        if (type->useStrafeMode) {
            applyStrafeMode(true);
        } else if (!checkIfWeaponThrown) {
            if (showDebugPrint) Log::debug("checking strafe mode when returning thrown weapon");
            if (currentMeleeWeapon) currentMeleeWeapon->previousStrafeMode = false;
            type->previousStrafeMode = false;
            applyStrafeMode(false);
        }

        if (type->toggleStrafeModeIfRunningActive)
            controller.disableStrafeModeExternallyIfIncreaseWalkSpeedActive = true;

        controller.currentStrafeID = type->strafeIDUsed;
        if (type->setNewIdleID) controller.currentIdleID = type->idleIDUsed;
        if (type->setNewCrouchID) controller.currentCrouchID = type->crouchIDUsed;
        if (type->setNewMovementID) controller.playerStatusID = type->movementIDUsed;

        if (type->setSprintEnabledStateWithWeapon) {
            // A sprint already under way is ended before sprinting is disabled, so that it does
            // not outlast the permission.
            if (!type->sprintEnabledStateWithWeapon && controller.isPlayerRunning()) controller.stopSprint();
            controller.sprintEnabled = type->sprintEnabledStateWithWeapon;
        }

        if (type->useEventsOnGrabDropObject) type->eventOnGrabObject();
        if (type->useRemoteEventsOnGrabObject && currentGrabbedObjectTransform)
            callRemoteEvents(Ref(currentGrabbedObjectTransform->object()), type->remoteEventOnGrabObject);
    }
}

void grabbedObjectMeleeAttackSystem::checkGrabbedWeaponInfoStateAtEnd() {
    // For use while the weapon is still current; release passes its own saved reference to
    // undoWeaponType instead.
    undoWeaponType(currentMeleeWeapon);
}

// Reverses checkGrabbedWeaponInfoStateAtStart under the same options, so an idle or crouch ID the
// type never set is left alone. The strafe ID was set without a condition and so goes back to 0
// without one. The weapon is a parameter because the caller may have cleared currentMeleeWeapon;
// with null, only the remote events are left out.
void grabbedObjectMeleeAttackSystem::undoWeaponType(Ref<grabPhysicalObjectMeleeAttackSystem> weapon) {
    if (!currentGrabbedWeaponInfo) return;
    grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
    playerController& controller = *mainPlayerController;
    if (type.setPreviousStrafeModeOnDropObject) applyStrafeMode(type.previousStrafeMode);
    controller.currentStrafeID = 0;
    if (type.setNewIdleID) controller.currentIdleID = 0;
    if (type.setNewCrouchID) controller.currentCrouchID = 0;
    if (type.setNewMovementID) controller.resetPlayerStatusID();
    if (type.setSprintEnabledStateWithWeapon) controller.setOriginalSprintEnabledValue();
    if (type.useEventsOnGrabDropObject) type.eventOnDropObject();
    if (type.toggleStrafeModeIfRunningActive) controller.disableStrafeModeExternallyIfIncreaseWalkSpeedActive = false;
    if (type.useRemoteEventsOnDropObject && weapon)
        callRemoteEvents(Ref(weapon->object()), type.remoteEventOnDropObject);
    type.previousStrafeMode = false;
    // Cleared last, since the steps above work through a reference to this type. A second call
    // then returns at the first test.
    currentGrabbedWeaponInfo = nullptr;
}

// Attack-list templates.

void grabbedObjectMeleeAttackSystem::setAttackInfoTemplateByIndex(int index) {
    if (!currentMeleeWeapon || !currentGrabbedWeaponInfo) return;
    grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
    // A bad index or an empty slot changes nothing: the current template, its attacks and its
    // index all stay.
    if (index < 0 || index >= int(type.meleeWeaponAttackInfoList.size())) return;
    const Shared<meleeWeaponAttackInfo> chosen = type.meleeWeaponAttackInfoList[index];
    if (!chosen) return;

    // The attack position belongs to the old list and might lie past the end of the new one, so it
    // starts again at 0.
    currentAttackIndex = 0;
    currentAttackInfoTemplateIndex = index;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // The template is assigned, then copied into the weapon's attacks, and only then counted;
    // counting earlier would give the length of the old list.
    weapon.setNewMeleeWeaponAttackInfoTemplate(chosen, false);
    weapon.copyTemplateToWeaponAttackInfo(false);
    attackListCount = weapon.getAttackListCount();

    const meleeWeaponInfo& movement = chosen->mainMeleeWeaponInfo;
    // Without movement values of its own, the template changes only the attacks, and the movement
    // set by the weapon type stays.
    if (!movement.setNewMovementValues) return;
    playerController& controller = *mainPlayerController;
    // An option left off means 0 here, not "keep the type's value": with idle ID 4 from the type
    // and setNewIdleID off, the ID becomes 0.
    controller.currentIdleID = movement.setNewIdleID ? movement.idleIDUsed : 0;
    controller.currentCrouchID = movement.setNewCrouchID ? movement.crouchIDUsed : 0;
    if (movement.setNewMovementID)
        controller.playerStatusID = movement.movementIDUsed;
    else
        controller.resetPlayerStatusID();
    controller.currentStrafeID = movement.strafeIDUsed;
    if (movement.useStrafeMode) {
        applyStrafeMode(true);
    } else {
        weapon.previousStrafeMode = false;
        controller.activateOrDeactivateStrafeMode(false);
    }
    // Written into the current type, because checkLookAtTargetActiveState and
    // checkLookAtTargetDeactivateState read the setting from there.
    type.activateStrafeModeOnLockOnTargetActive = movement.activateStrafeModeOnLockOnTargetActive;
    controller.disableStrafeModeExternallyIfIncreaseWalkSpeedActive = movement.toggleStrafeModeIfRunningActive;
    if (!movement.setSprintEnabledStateWithWeapon) {
        controller.setOriginalSprintEnabledValue();
    } else {
        if (!movement.sprintEnabledStateWithWeapon && controller.isPlayerRunning()) controller.stopSprint();
        controller.sprintEnabled = movement.sprintEnabledStateWithWeapon;
    }
}

void grabbedObjectMeleeAttackSystem::setNewMeleeWeaponAttackInfoTemplate(const std::string& templateName) {
    // Refused during an attack, because the switch replaces the attack list and resets the index
    // that the running attack uses. An unknown name leaves the current template in place.
    if (!carryingObject || !currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useMeleeWeaponAttackInfoList ||
        attackInProcess)
        return;
    const List<Shared<meleeWeaponAttackInfo>>& templates = currentGrabbedWeaponInfo->meleeWeaponAttackInfoList;
    for (int index = 0; index < int(templates.size()); index++) {
        if (templates[index] && templates[index]->Name == templateName) {
            setAttackInfoTemplateByIndex(index);
            return;
        }
    }
}

void grabbedObjectMeleeAttackSystem::setNextMeleeWeaponAttackInfoTemplate() {
    if (!carryingObject || !currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->useMeleeWeaponAttackInfoList ||
        attackInProcess)
        return;
    const int templateCount = int(currentGrabbedWeaponInfo->meleeWeaponAttackInfoList.size());
    if (templateCount == 0) return;
    // Wraps round at the end: with 3 templates, index 2 gives 3, which becomes 0. A single
    // template is applied again.
    int next = currentAttackInfoTemplateIndex + 1;
    if (next >= templateCount) next = 0;
    setAttackInfoTemplateByIndex(next);
}

void grabbedObjectMeleeAttackSystem::inputSetNextMeleeWeaponAttackInfoTemplate() {
    setNextMeleeWeaponAttackInfoTemplate();
}

// Events.

void grabbedObjectMeleeAttackSystem::checkEventOnGrabDropObject(bool state) {
    if (!useEventsOnGrabDropObject) return;
    if (state)
        eventOnGrabObject();
    else
        eventOnDropObject();
}

void grabbedObjectMeleeAttackSystem::checKEventsHideShowInventoryQuickAccessSlots(bool state) {
    if (!hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon) return;
    if (state)
        eventOnHideInventoryQuickAccessSlots();
    else
        eventOnShowInventoryQuickAccessSlots();
}

// Raises the grab events once more for a weapon already in the hand; nothing is equipped again.
void grabbedObjectMeleeAttackSystem::checkEventsIfObjectGrabbed() {
    if (!carryingObject) return;
    checKEventsHideShowInventoryQuickAccessSlots(true);
    checkEventOnGrabDropObject(true);
}

void grabbedObjectMeleeAttackSystem::setRemoteEventOnCurrentMeleeWeapon(const std::string& remoteEventName) {
    // Does nothing unless a weapon is carried and its object has a remoteEventSystem. The list
    // version below takes the target object from its caller instead and does not need a carried
    // weapon.
    if (!carryingObject || !currentGrabbedObjectTransform) return;
    const Ref<remoteEventSystem> events = currentGrabbedObjectTransform->object().getComponent<remoteEventSystem>();
    if (!events) return;
    if (showDebugPrint) Log::debug("remote event on weapon activated");
    events->callRemoteEvent(remoteEventName);
}

void grabbedObjectMeleeAttackSystem::setRemoteEventsOnCurrentMeleeWeapon(List<std::string> remoteEventNames,
                                                                         Ref<SceneObject> objectToCall) {
    callRemoteEvents(objectToCall, remoteEventNames);
}

void grabbedObjectMeleeAttackSystem::setGrabbedObjectClonnedColliderEnabledState(bool state) {
    if (mainGrabObjects) mainGrabObjects->setGrabbedObjectClonnedColliderEnabledState(state);
}

void grabbedObjectMeleeAttackSystem::setRemoveWeaponsFromManagerState(bool state) {
    // Also affects more than the manager's list: it decides whether release clears the thrown
    // state, and whether equipping remembers the player's strafe mode or turns it off.
    removeWeaponsFromManager = state;
}

// For AI characters and other components.

bool grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternally() {
    // True means that the drop was asked for, not that its outcome was checked. The drop itself
    // goes through mainGrabObjects.
    if (!grabbedObjectMeleeAttackActive || !carryingObject || !mainGrabObjects) return false;
    mainGrabObjects->dropObject();
    return true;
}

void grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternallyWithoutResult() {
    dropMeleeWeaponsExternally();
}

void grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternallyWithoutResultAndDestroyIt() {
    if (!grabbedObjectMeleeAttackActive || !currentMeleeWeapon) return;
    // The attack and the running actions are stopped first, while the weapon they use still
    // exists.
    disableCurrentAttackInProcess();
    mainPlayerController->stopAllActionsOnActionSystem();
    // Taken before the drop, because release sets currentMeleeWeapon to null and the object could
    // no longer be reached through it.
    const Ref<SceneObject> weaponObject = Ref(currentMeleeWeapon->object());
    dropMeleeWeaponsExternally();
    if (weaponObject) destroy(weaponObject);
}

void grabbedObjectMeleeAttackSystem::drawNextWeaponAvailable() {
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->drawNextWeaponAvailable();
}

void grabbedObjectMeleeAttackSystem::drawRandomWeaponFromPrefabList(const std::string& previousWeaponName) {
    if (mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager->drawRandomWeaponFromPrefabList(previousWeaponName);
}

int grabbedObjectMeleeAttackSystem::getCurrentNumberOfWeaponsAvailable() {
    // Without a manager the count is 0, and likewise the prefab check below answers false.
    return mainMeleeWeaponsGrabbedManager ? mainMeleeWeaponsGrabbedManager->getCurrentNumberOfWeaponsAvailable() : 0;
}

bool grabbedObjectMeleeAttackSystem::checkIfCanUseMeleeWeaponPrefabByName(const std::string& weaponName) {
    return mainMeleeWeaponsGrabbedManager &&
           mainMeleeWeaponsGrabbedManager->checkIfCanUseMeleeWeaponPrefabByName(weaponName);
}

void grabbedObjectMeleeAttackSystem::repairObjectFully(const std::string& weaponName) {
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->repairObjectFully(weaponName);
}

bool grabbedObjectMeleeAttackSystem::canWeaponsBeStolenFromCharacter() {
    return weaponsCanBeStolenFromCharacter;
}

void grabbedObjectMeleeAttackSystem::setCanWeaponsBeStolenFromCharacter(bool state) {
    weaponsCanBeStolenFromCharacter = state;
}

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponName() {
    // Both the type and the weapon have to be set, so a weapon whose type name matched no entry is
    // reported as if none were held.
    if (!currentGrabbedWeaponInfo || !currentMeleeWeapon) return "";
    return currentMeleeWeapon->getWeaponName();
}

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponTypeName() {
    return currentGrabbedWeaponInfo ? currentGrabbedWeaponInfo->Name : "";
}

bool grabbedObjectMeleeAttackSystem::isSecondaryAbilityActiveOnCurrentWeapon() {
    return currentGrabbedWeaponInfo && currentMeleeWeapon && currentMeleeWeapon->secondaryAbilityActive;
}

bool grabbedObjectMeleeAttackSystem::setDamageTypeAndReactionInfo(const std::string& newBuffObjectName) {
    // False covers two cases: no weapon is carried, or the weapon itself turned the change down.
    if (!carryingObject || !currentMeleeWeapon) return false;
    return currentMeleeWeapon->setDamageTypeAndReactionInfo(newBuffObjectName);
}

bool grabbedObjectMeleeAttackSystem::isGrabbedObjectMeleeAttackEnabled() {
    return grabbedObjectMeleeAttackEnabled;
}

bool grabbedObjectMeleeAttackSystem::isCanGrabMeleeObjectsEnabled() {
    return canGrabMeleeObjectsEnabled;
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getRightHandMountPoint() {
    return rightHandMountPoint;
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getLeftHandMountPoint() {
    return leftHandMountPoint;
}

bool grabbedObjectMeleeAttackSystem::isCarryingObject() {
    return carryingObject;
}

Ref<grabPhysicalObjectMeleeAttackSystem>
grabbedObjectMeleeAttackSystem::getCurrentGrabPhysicalObjectMeleeAttackSystem() {
    return currentMeleeWeapon;
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCurrentGrabbedObjectTransform() {
    return currentGrabbedObjectTransform;
}

float grabbedObjectMeleeAttackSystem::getLastTimeDrawMeleeWeapon() {
    return lastTimeDrawMeleeWeapon;
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCharacterHumanBone(int bone) {
    return mainPlayerController->getCharacterHumanBone(bone);
}

// Strafing.

void grabbedObjectMeleeAttackSystem::setStrafeModeOnAISystemState(bool state) {
    // The objective search is optional, so a character without one changes only the controller's
    // strafing.
    if (mainFindObjectivesSystem) mainFindObjectivesSystem->strafeModeActive = state;
}

void grabbedObjectMeleeAttackSystem::setStrafeModeState(bool state, int strafeID) {
    mainPlayerController->activateOrDeactivateStrafeMode(state);
    mainPlayerController->currentStrafeID = strafeID;
}

void grabbedObjectMeleeAttackSystem::setCurrentCrouchIDValue(int crouchID) {
    mainPlayerController->currentCrouchID = crouchID;
}

bool grabbedObjectMeleeAttackSystem::isStrafeModeActive() {
    return mainPlayerController->strafeModeActive;
}

int grabbedObjectMeleeAttackSystem::getCurrentStrafeID() {
    return mainPlayerController->currentStrafeID;
}

int grabbedObjectMeleeAttackSystem::getCurrentCrouchID() {
    return mainPlayerController->currentCrouchID;
}

void grabbedObjectMeleeAttackSystem::checkLookAtTargetActiveState() {
    if (!carryingObject || !currentGrabbedWeaponInfo) return;
    playerController& controller = *mainPlayerController;
    const bool lookingAtTarget = controller.isPlayerLookingAtTarget();
    bool strafe = controller.strafeModeActive;
    // With a free camera or a located target, strafing follows whether the player looks at the
    // target. With a locked camera and no target, looking ends strafing and not looking keeps the
    // present state: a player who is strafing goes on doing so.
    if (!controller.lockedCameraActive || controller.istargetToLookLocated())
        strafe = lookingAtTarget;
    else if (lookingAtTarget)
        strafe = false;
    // The strafe result is used only if the type asks for it, but the shield's block state is
    // refreshed either way.
    if (currentGrabbedWeaponInfo->activateStrafeModeOnLockOnTargetActive) applyStrafeMode(strafe);
    updateBlockShieldState();
}

void grabbedObjectMeleeAttackSystem::checkLookAtTargetDeactivateState() {
    if (!carryingObject || !currentGrabbedWeaponInfo) return;
    // When the target is let go, strafing is switched off outright; the state from before the lock
    // is not restored.
    if (currentGrabbedWeaponInfo->activateStrafeModeOnLockOnTargetActive) applyStrafeMode(false);
    updateBlockShieldState();
}

}  // namespace Velmora
