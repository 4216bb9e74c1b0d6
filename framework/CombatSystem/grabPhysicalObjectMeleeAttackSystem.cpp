/*
 * Carries out what a melee weapon does by itself: trail fading, deflection trigger sizing, damage
 * types from consumables, extra actions, durability wear and sharing its attack list with a
 * template. Methods test the weapon's own flags and optional references, so a feature that is off
 * or not linked turns the call into a no-op or a neutral result. Two routines run over several
 * frames, the trail fade and the damage type timer, each with its own handle so that a new start
 * replaces the old run. Events can run other code in the middle of a method, which is why list
 * entries are looked up again after them.
 */
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/meleeWeaponAttackInfo.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Projectiles/armorSurfaceSystem.h"
#include "framework/StatsSystem/objectStatsSystem.h"

namespace Velmora {

using namespace engine;

// The fields are copied one by one so that delayTriggered, calculatedPercentageAttackDuration,
// useEventOnAttack and the event list keep their defaults. An event copied in the middle of an
// attack therefore starts out as not yet fired. A setting added to the struct has to be added here
// as well, or copies silently get its default.
grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo
grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo::withSettingsOf(const damageTriggerActiveInfo& other) {
    damageTriggerActiveInfo copy;
    copy.delayToActiveTrigger = other.delayToActiveTrigger;
    copy.activateDamageTrigger = other.activateDamageTrigger;
    copy.setNewTriggerScale = other.setNewTriggerScale;
    copy.newTriggerScale = other.newTriggerScale;
    copy.newTriggerOffset = other.newTriggerOffset;
    copy.setOriginalScale = other.setOriginalScale;
    copy.checkSurfacesWithCapsuleRaycast = other.checkSurfacesWithCapsuleRaycast;
    copy.checkSurfaceCapsuleRaycastRadius = other.checkSurfaceCapsuleRaycastRadius;
    copy.changeDamageTriggerToLimb = other.changeDamageTriggerToLimb;
    copy.limbToPlaceTrigger = other.limbToPlaceTrigger;
    copy.placeTriggerInFrontOfCharacter = other.placeTriggerInFrontOfCharacter;
    copy.useRangeAttackID = other.useRangeAttackID;
    copy.rangeAttackID = other.rangeAttackID;
    copy.disableRangeAttackID = other.disableRangeAttackID;
    copy.rangeAttackIDToDisable = other.rangeAttackIDToDisable;
    return copy;
}

// Settings

void grabPhysicalObjectMeleeAttackSystem::setLastTimeWeaponDropped() {
    lastTimeWeaponDropped = Time::now();
}

void grabPhysicalObjectMeleeAttackSystem::setUseCustomReferencePositionToKeepObjectMesh(bool state,
                                                                                        Ref<Transform> reference) {
    // Flag and reference are replaced together, so passing false with an unset reference also
    // drops the former holder's pose.
    useCustomReferencePositionToKeepObjectMesh = state;
    customReferencePositionToKeepObjectMesh = reference;
}

// Mesh, collider, throw and keep events, trail

void grabPhysicalObjectMeleeAttackSystem::setMainObjectColliderEnabledState(bool state) {
    if (mainObjectCollider) mainObjectCollider->setEnabled(state);
}

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool state) {
    if (weaponMesh) weaponMesh->setActive(state);
}

void grabPhysicalObjectMeleeAttackSystem::checkEventOnThrow(bool state) {
    // True marks the start of the throw and false its end. Events and trail have separate flags,
    // so a weapon can show a trail without firing events, or the reverse.
    if (useEventsOnThrowReturn) {
        if (state)
            eventOnThrowStart();
        else
            eventOnThrowEnd();
    }
    if (useTrailOnThrowReturn) setTrailActiveState(state);
}

void grabPhysicalObjectMeleeAttackSystem::checkEventOnReturn(bool state) {
    // Mirrors checkEventOnThrow for the way back. A return that begins while the trail is still
    // fading from the throw brings it back to full length, because setTrailActiveState stops the
    // fade first.
    if (useEventsOnThrowReturn) {
        if (state)
            eventOnReturnStart();
        else
            eventOnReturnEnd();
    }
    if (useTrailOnThrowReturn) setTrailActiveState(state);
}

void grabPhysicalObjectMeleeAttackSystem::checkDisableTrail() {
    // Ends the trail without firing either of the end events.
    if (useTrailOnThrowReturn) setTrailActiveState(false);
}

void grabPhysicalObjectMeleeAttackSystem::setTrailActiveState(bool state) {
    // A fade left running would go on shortening a trail that has just been switched on and
    // finally disable it, so it is stopped before anything else.
    stopSetTrailActiveStateCoroutine();
    if (!mainTraileRenderer) return;

    if (state) {
        mainTraileRenderer->setEnabled(true);
        // A finished fade leaves the time at zero or below, so the length has to be restored at
        // each start.
        mainTraileRenderer->time = 1;
    } else if (enabled()) {
        mainTraileRenderer->setEnabled(false);
    } else {
        restart(trailCoroutine, fadeTrail());
    }
}

void grabPhysicalObjectMeleeAttackSystem::stopSetTrailActiveStateCoroutine() {
    trailCoroutine.stop();
}

Routine grabPhysicalObjectMeleeAttackSystem::fadeTrail() {
    // The amount taken off grows each frame, so the tail shortens ever faster.
    float fade = 0;
    // The renderer is tested again after each wait, since it may be gone by the next frame.
    while (mainTraileRenderer && mainTraileRenderer->time > 0) {
        // With trailSpeed 10 and steady frames of 0.02 s, fade grows by 0.002 a frame. After 31
        // frames 0.992 has been taken off the starting time of 1, and the 32nd frame brings it
        // below zero, about 0.64 s in all. A larger trailSpeed makes the fade last longer.
        fade += Time::delta() / trailSpeed;
        mainTraileRenderer->time -= fade;
        co_await nextFrame();
    }
    if (mainTraileRenderer) mainTraileRenderer->setEnabled(false);
}

void grabPhysicalObjectMeleeAttackSystem::checkEventWhenKeepingOrDrawingMeleeWeapon(bool state) {
    if (!useEventsOnKeepOrDrawMeleeWeapon) return;
    if (state)
        eventsOnKeepMeleeWeapon();
    else
        eventsOnDrawMeleeWeapon();
}

// Projectile deflection

void grabPhysicalObjectMeleeAttackSystem::setRegularDeflectProjectilesTriggerScaleValues() {
    // The regular and the block variant write to the same trigger, so the last call decides its
    // box. After a block this one has to be called to bring the regular box back.
    if (!adjustTriggerScaleValuesEnabled || !mainArmoreSurfaceSystem) return;
    mainArmoreSurfaceSystem->setTriggerScaleValues(deflectProjectilesTriggerCenter, deflectProjectilesTriggerSize);
}

void grabPhysicalObjectMeleeAttackSystem::setBlockDeflectProjectilesTriggerScaleValues() {
    if (!adjustTriggerScaleValuesEnabled || !mainArmoreSurfaceSystem) return;
    mainArmoreSurfaceSystem->setTriggerScaleValues(deflectProjectilesOnBlockTriggerCenter,
                                                   deflectProjectilesOnBlockTriggerSize);
}

void grabPhysicalObjectMeleeAttackSystem::activateReturnProjectilesOnContact() {
    if (deflectProjectilesEnabled && mainGrabPhysicalObjectSystem)
        mainGrabPhysicalObjectSystem->activateReturnProjectilesOnContact();
}

void grabPhysicalObjectMeleeAttackSystem::sendReturnProjectilesOnContactInfo(Ref<Transform> playerTransform,
                                                                             Ref<Transform> mainCameraTransform) {
    if (!deflectProjectilesEnabled || !mainArmoreSurfaceSystem) return;
    // Without a player transform the armour keeps the owner it had, and the stored projectiles are
    // still thrown.
    if (playerTransform) mainArmoreSurfaceSystem->armorOwner = Ref(playerTransform->object());
    mainArmoreSurfaceSystem->throwProjectilesStoredCheckingDirection(playerTransform, mainCameraTransform);
}

// Remote events on the surfaces hit

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableRemoteEventsOnSurfacesDetectedElement(
    bool state, const std::string& remoteEventName) {
    const int index = remoteEventNameListOnSurfaceDetected.indexWhere(
        [&](const remoteEventOnSurfaceDetectedInfo& entry) { return entry.remoteEventName == remoteEventName; });
    // A name that is not in the list changes nothing and adds no entry.
    if (index >= 0) remoteEventNameListOnSurfaceDetected[index].remoteEventActive = state;
}

void grabPhysicalObjectMeleeAttackSystem::enableRemoteEventsOnSurfacesDetectedElement(
    const std::string& remoteEventName) {
    enableOrDisableRemoteEventsOnSurfacesDetectedElement(true, remoteEventName);
}

void grabPhysicalObjectMeleeAttackSystem::disableRemoteEventsOnSurfacesDetectedElement(
    const std::string& remoteEventName) {
    enableOrDisableRemoteEventsOnSurfacesDetectedElement(false, remoteEventName);
}

bool grabPhysicalObjectMeleeAttackSystem::isRemoteEventIncluded(const std::string& remoteEventName) const {
    // Name and active flag are tested together, so an entry that is switched off does not hide an
    // active one of the same name further on. An empty list lets no event through.
    for (const remoteEventOnSurfaceDetectedInfo& entry : remoteEventNameListOnSurfaceDetected)
        if (entry.remoteEventName == remoteEventName && entry.remoteEventActive) return true;
    return false;
}

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableRemoteEventsOnAttackList(bool state) {
    // Overwrites the flag of each attack, whatever it was before. The list may be shared with a
    // template, in which case the template and the other weapons that took its list see the change
    // too.
    for (attackInfo& attack : *attackInfoList) attack.useRemoteEvent = state;
}

// Damage types from consumables

bool grabPhysicalObjectMeleeAttackSystem::setDamageTypeAndReactionInfo(const std::string& newBuffObjectName) {
    // The name is looked up before anything is touched, so an unknown one leaves the running
    // effect and the weapon-wide type as they were.
    const int found = damageTypeAndReactionInfoList.indexWhere(
        [&](const damageTypeAndReactionInfo& entry) { return entry.buffObjectName == newBuffObjectName; });
    if (found < 0) return false;

    for (int index = 0; index < damageTypeAndReactionInfoList.count(); index++) {
        damageTypeAndReactionInfo& other = damageTypeAndReactionInfoList[index];
        // Other active entries are ended, with their events, before the new one begins. The found
        // entry is skipped: renewing an effect does not fire its deactivation event, but it does
        // fire its activation event again.
        if (index == found || !other.effectCurrentlyActive) continue;
        other.effectCurrentlyActive = false;
        if (other.useEventToDeactivateDamageType) other.eventToDeactivateDamageType();
    }

    damageTypeAndReactionInfo& entry = damageTypeAndReactionInfoList[found];
    entry.effectCurrentlyActive = true;
    // Only the id is written; useGeneralDamageTypeID is not switched on here.
    generalDamageTypeID = entry.damageTypeID;
    if (entry.useEventToActivateDamageType) entry.eventToActivateDamageType();

    // The entry is reached by index again because the activation event may have changed the list,
    // which could leave the reference above dangling.
    if (damageTypeAndReactionInfoList[found].useDamageTypeDuration) {
        stopSetDamageTypeAndReactionInfoCoroutine();
        // A renewed effect starts its full duration over instead of adding to what is left: with
        // 10 s set and a second dose after 6 s, it ends at 16 s.
        restart(damageTypeCoroutine, expireDamageType(found));
    }
    return true;
}

void grabPhysicalObjectMeleeAttackSystem::stopSetDamageTypeAndReactionInfoCoroutine() {
    damageTypeCoroutine.stop();
}

Routine grabPhysicalObjectMeleeAttackSystem::expireDamageType(int entryIndex) {
    // The routine is given an index and fetches the entry anew after the wait, because a reference
    // held that long could dangle once the list grows. The entries must keep their order
    // meanwhile, or the timer ends a different one.
    co_await seconds(damageTypeAndReactionInfoList[entryIndex].damageTypeDuration);
    // The weapon-wide type stays; a deactivation list can set it back.
    damageTypeAndReactionInfo& entry = damageTypeAndReactionInfoList[entryIndex];
    entry.effectCurrentlyActive = false;
    if (entry.useEventToDeactivateDamageType) entry.eventToDeactivateDamageType();
}

// Extra actions

void grabPhysicalObjectMeleeAttackSystem::setNextExtraActionOnMeleeWeapon(
    Ref<remoteEventSystem> currentRemoteEventSystem) {
    const int count = extraActionMeleeWeaponInfoList.count();
    // The test for an empty list also protects the remainder by count below from a division by
    // zero.
    if (!useExtraActions || count == 0) return;

    // Three turns at most; with nothing enabled the walk ends on the entry after the start.
    int index = currentExtraActionIndex;
    for (int steps = 1;; steps++) {
        // The remainder wraps the walk around the end. With three entries, entry 2 current and
        // only entry 1 enabled, it visits 0, then 1, and stops there. If the current entry is the
        // only enabled one, the walk comes back to it and setNewExtraActionByIndex returns without
        // sending events.
        index = (index + 1) % count;
        // The step limit is what ends the loop when nothing is enabled: with three entries it
        // breaks at step 10, and ten steps from entry 0 lead to entry 1.
        if (extraActionMeleeWeaponInfoList[index].actionEnabled || steps > 3 * count) break;
    }
    setNewExtraActionByIndex(index, currentRemoteEventSystem);
}

void grabPhysicalObjectMeleeAttackSystem::setNewExtraActionByIndex(int newIndex,
                                                                   Ref<remoteEventSystem> currentRemoteEventSystem) {
    if (!useExtraActions || newIndex == currentExtraActionIndex) return;
    // The index is checked before the old action is switched off, so a bad one leaves the current
    // action in place.
    if (!extraActionMeleeWeaponInfoList.hasIndex(newIndex)) return;

    if (extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex)) {
        extraActionMeleeWeaponInfo& previous = extraActionMeleeWeaponInfoList[currentExtraActionIndex];
        previous.isCurrentAction = false;
        // Without a remote event system the switch still takes place; only the calls are left out.
        if (previous.useRemoteEventToDisableAction && currentRemoteEventSystem)
            currentRemoteEventSystem->callRemoteEvent(previous.remoteEventToDisableAction);
    }

    // The index changes between the two remote events: code run by the disable event still finds
    // the old action as current, and code run by the enable event finds the new one.
    currentExtraActionIndex = newIndex;
    extraActionMeleeWeaponInfo& current = extraActionMeleeWeaponInfoList[newIndex];
    current.isCurrentAction = true;
    if (current.useRemoteEventToEnableAction && currentRemoteEventSystem)
        currentRemoteEventSystem->callRemoteEvent(current.remoteEventToEnableAction);
}

void grabPhysicalObjectMeleeAttackSystem::activateCurrentExtraActionOnMeleeWeapon(
    Ref<remoteEventSystem> currentRemoteEventSystem) {
    // The action's checkIfCarryingMeleeWeaponToActivateAction flag is not tested here; a caller
    // can read it through the method of that name.
    if (!useExtraActions || !extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex)) return;

    const extraActionMeleeWeaponInfo& current = extraActionMeleeWeaponInfoList[currentExtraActionIndex];
    if (!current.remoteEventToActivateAction.empty() && currentRemoteEventSystem)
        currentRemoteEventSystem->callRemoteEvent(current.remoteEventToActivateAction);
    // The remote event may have selected another action or changed the list, so the index is
    // checked again and the local event is taken from the action that is current now.
    if (extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex)) {
        const extraActionMeleeWeaponInfo& after = extraActionMeleeWeaponInfoList[currentExtraActionIndex];
        if (after.useEventOnActivateAction) after.eventOnActivateAction();
    }
}

Shared<Texture> grabPhysicalObjectMeleeAttackSystem::getActionIconTexture() const {
    if (!useExtraActions || !extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex)) return nullptr;
    const extraActionMeleeWeaponInfo& current = extraActionMeleeWeaponInfoList[currentExtraActionIndex];
    return current.useActionIcon ? current.actionIcon : nullptr;
}

bool grabPhysicalObjectMeleeAttackSystem::checkIfCarryingMeleeWeaponToActivateAction() const {
    // False also stands for having no current action, so it does not by itself mean that one is
    // ready to fire.
    if (!useExtraActions || !extraActionMeleeWeaponInfoList.hasIndex(currentExtraActionIndex)) return false;
    return extraActionMeleeWeaponInfoList[currentExtraActionIndex].checkIfCarryingMeleeWeaponToActivateAction;
}

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableExtraActionByName(const std::string& actionName, bool state) {
    const int index = extraActionMeleeWeaponInfoList.indexWhere(
        [&](const extraActionMeleeWeaponInfo& entry) { return entry.Name == actionName; });
    // Disabling the current action does not deselect it; within this class the flag only steers
    // the walk in setNextExtraActionOnMeleeWeapon.
    if (index >= 0) extraActionMeleeWeaponInfoList[index].actionEnabled = state;
}

void grabPhysicalObjectMeleeAttackSystem::enableExtraActionByName(const std::string& actionName) {
    enableOrDisableExtraActionByName(actionName, true);
}

void grabPhysicalObjectMeleeAttackSystem::disableExtraActionByName(const std::string& actionName) {
    enableOrDisableExtraActionByName(actionName, false);
}

// Durability

bool grabPhysicalObjectMeleeAttackSystem::checkDurabilityOnAttack(float extraMultiplier) {
    // False covers both a weapon that attacks do not wear and one with durability left, so only
    // true tells the caller something has happened.
    if (!useObjectDurabilityOnAttack || !mainDurabilityInfo) return false;
    // A multiplier of exactly 0 means none was given.
    const float amount = extraMultiplier == 0 ? durabilityUsedOnAttack : durabilityUsedOnAttack * extraMultiplier;
    // Wear is passed as a negative amount. With durabilityUsedOnAttack at 1, a multiplier of 2.5
    // takes off 2.5 and a multiplier of 0 takes off 1.
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-amount, false);
    // Read after the wear is taken off, so the attack that uses up the last of the durability is
    // the one that reports the break.
    return mainDurabilityInfo->isDurabilityEmpty();
}

bool grabPhysicalObjectMeleeAttackSystem::checkDurabilityOnBlock(float extraMultiplier) {
    if (!useObjectDurabilityOnBlock || !mainDurabilityInfo) return false;
    // The multiplier is applied as given, so 0 takes nothing off here, whereas
    // checkDurabilityOnAttack would take the plain amount.
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnBlock * extraMultiplier, false);
    return mainDurabilityInfo->isDurabilityEmpty();
}

void grabPhysicalObjectMeleeAttackSystem::updateDurabilityAmountState() {
    if (usesDurability() && mainDurabilityInfo) mainDurabilityInfo->updateDurabilityAmountState();
}

float grabPhysicalObjectMeleeAttackSystem::getDurabilityAmount() {
    // The result is also -1 when a durability flag is set but no component is linked, so callers
    // must test for it before using the number as an amount.
    if (!usesDurability() || !mainDurabilityInfo) return -1;
    return mainDurabilityInfo->getDurabilityAmount();
}

void grabPhysicalObjectMeleeAttackSystem::initializeDurabilityValue(float newAmount) {
    if (usesDurability() && mainDurabilityInfo) mainDurabilityInfo->initializeDurabilityValue(newAmount);
}

void grabPhysicalObjectMeleeAttackSystem::repairObjectFully() {
    if (usesDurability() && mainDurabilityInfo) mainDurabilityInfo->repairObjectFully();
}

void grabPhysicalObjectMeleeAttackSystem::breakFullDurabilityOnCurrentWeapon() {
    if (usesDurability() && mainDurabilityInfo) mainDurabilityInfo->breakFullDurability();
}

void grabPhysicalObjectMeleeAttackSystem::addObjectStatsToMainManager() {
    // Stats depend on their own flag and component, not on whether the weapon uses durability.
    if (useObjectStatsSystemEnabled && mainObjectStatsSystem) mainObjectStatsSystem->addObjectStatsToMainManager();
}

void grabPhysicalObjectMeleeAttackSystem::setObjectNameFromEditor(const std::string& newName) {
    // Only the durability component gets the name; weaponName stays as it is.
    if (usesDurability() && mainDurabilityInfo) mainDurabilityInfo->setObjectNameFromEditor(newName);
}

void grabPhysicalObjectMeleeAttackSystem::setDurabilityAmountFromEditor(float amount) {
    if (usesDurability() && mainDurabilityInfo) mainDurabilityInfo->setDurabilityAmountFromEditor(amount);
}

void grabPhysicalObjectMeleeAttackSystem::setMaxDurabilityAmountFromEditor(float amount) {
    if (usesDurability() && mainDurabilityInfo) mainDurabilityInfo->setMaxDurabilityAmountFromEditor(amount);
}

void grabPhysicalObjectMeleeAttackSystem::setUseObjectDurabilityOnAttackValueFromEditor(bool state) {
    // There is no usesDurability test here as in the setters above, because this flag is one of
    // the two that make it true; with the test, durability could not be turned on from here.
    setUseObjectDurabilityOnAttackValue(state);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void grabPhysicalObjectMeleeAttackSystem::setDurabilityUsedOnAttackValueFromEditor(float amount) {
    // The amount is stored even while attacks cause no wear, so it can be set before the flag is.
    setDurabilityUsedOnAttackValue(amount);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void grabPhysicalObjectMeleeAttackSystem::setUseObjectDurabilityOnBlockValueFromEditor(bool state) {
    setUseObjectDurabilityOnBlockValue(state);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void grabPhysicalObjectMeleeAttackSystem::setDurabilityUsedOnBlockValueFromEditor(float amount) {
    setDurabilityUsedOnBlockValue(amount);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

// Attack-list templates

// The weapon and the template then hold one list between them, so that an edit of either shows in both. The editor
// flag only marks the scene changed.

void grabPhysicalObjectMeleeAttackSystem::copyWeaponInfoToTemplate(bool settingInfoOnEditorTime) {
    // An empty attack list is not handed over, so it cannot replace the attacks a template already
    // has.
    if (!mainMeleeWeaponAttackInfoTemplate || attackInfoList->empty()) return;
    mainMeleeWeaponAttackInfoTemplate->Name = weaponName;
    // Only the shared pointer is assigned, no attack is copied. The template's former list lives
    // on only where something else still holds it.
    mainMeleeWeaponAttackInfoTemplate->mainMeleeWeaponInfo.mainAttackInfoList = attackInfoList;
    if (settingInfoOnEditorTime) VLM_Utils::updateComponent(Ref<Component>(*this));
}

void grabPhysicalObjectMeleeAttackSystem::copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime) {
    if (!mainMeleeWeaponAttackInfoTemplate) return;
    const Shared<List<attackInfo>>& templateList =
        mainMeleeWeaponAttackInfoTemplate->mainMeleeWeaponInfo.mainAttackInfoList;
    // A missing or empty template list leaves the weapon's own attacks alone. This also keeps
    // attackInfoList from becoming null, which matters because getAttackListCount and
    // enableOrDisableRemoteEventsOnAttackList dereference it without a test.
    if (!templateList || templateList->empty()) return;
    attackInfoList = templateList;
    if (settingInfoOnEditorTime) VLM_Utils::updateComponent(Ref<Component>(*this));
}

void grabPhysicalObjectMeleeAttackSystem::setNewMeleeWeaponAttackInfoTemplate(
    Shared<meleeWeaponAttackInfo> newMeleeWeaponAttackInfo, bool settingInfoOnEditorTime) {
    // Only the link changes; the weapon keeps its attacks until copyTemplateToWeaponAttackInfo is
    // called. An unset template is accepted and makes both copy methods return without doing
    // anything.
    mainMeleeWeaponAttackInfoTemplate = newMeleeWeaponAttackInfo;
    if (settingInfoOnEditorTime) VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora
