/*
 * Handles the optional moves of a held melee weapon: extra actions, cutting mode, and throwing and
 * returning. Input methods check shared flags such as objectThrown and cuttingModeActive first,
 * then hand the work to the current weapon, the slice system or the throw component. In cutting
 * mode, the objects found by the last slice are run through the same surface and durability steps
 * as a normal attack. The throw methods do nothing while the throw component is unused, so
 * settings sent at that time are not kept for later.
 */
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/RawPicture.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/CombatSystem/meleeCombatThrowReturnWeaponSystem.h"
#include "framework/Weapons/Slice/sliceSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// How far past a detected object the ray that places a cutting-mode hit reaches.
constexpr float cutHitRayMargin = 1;

}  // namespace

// Extra actions.

void grabbedObjectMeleeAttackSystem::inputSetNextExtraActionOnMeleeWeapon() {
    // The weapon is dereferenced below without a null test, so currentMeleeWeapon must be set
    // whenever grabbedObjectMeleeAttackActive is true.
    if (!grabbedObjectMeleeAttackActive || objectThrown || meleeAttackInputPaused || !canUseWeaponsInput() ||
        cuttingModeActive)
        return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (!weapon.useExtraActions) return;
    weapon.setNextExtraActionOnMeleeWeapon(mainRemoteEventSystem);
    // The icon is refreshed after the switch, so it shows the action just selected. A null texture
    // hides it.
    if (showExtraActionIconTexture) setCurrentExtraActionTexture(weapon.getActionIconTexture());
}

void grabbedObjectMeleeAttackSystem::inputActivateCurrentExtraActionOnMeleeWeapon() {
    // The extra action answers only while the throw action is paused.
    if (!throwWeaponActionPaused || !grabbedObjectMeleeAttackActive || meleeAttackInputPaused ||
        !canUseWeaponsInput() || objectThrown || cuttingModeActive)
        return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (!weapon.useExtraActions) return;
    // Some actions need the weapon in hand. The weapon reports whether that applies, and without a
    // carried object such an action is dropped.
    if (weapon.checkIfCarryingMeleeWeaponToActivateAction() && !carryingObject) return;
    weapon.activateCurrentExtraActionOnMeleeWeapon(mainRemoteEventSystem);
}

void grabbedObjectMeleeAttackSystem::enableExtraActionByName(const std::string& actionName) {
    enableOrDisableExtraActionByName(actionName, true);
}

void grabbedObjectMeleeAttackSystem::disableExtraActionByName(const std::string& actionName) {
    enableOrDisableExtraActionByName(actionName, false);
}

void grabbedObjectMeleeAttackSystem::enableOrDisableExtraActionByName(const std::string& actionName, bool state) {
    // The active and carrying tests come first so that short-circuiting keeps currentMeleeWeapon
    // from being read when nothing is held.
    if (!grabbedObjectMeleeAttackActive || !carryingObject || !currentMeleeWeapon->useExtraActions) return;
    currentMeleeWeapon->enableOrDisableExtraActionByName(actionName, state);
}

// Shows the icon for a texture and hides it for null. The active state is compared first, so
// setActive is called only on a real change.
void grabbedObjectMeleeAttackSystem::setCurrentExtraActionTexture(Shared<Texture> texture) {
    if (!showExtraActionIconTexture || !extraActionIconGameObject) return;
    if (texture) {
        if (!extraActionIconGameObject->active()) extraActionIconGameObject->setActive(true);
        if (extraActionRawImage) extraActionRawImage->setTexture(texture);
    } else if (extraActionIconGameObject->active()) {
        extraActionIconGameObject->setActive(false);
    }
}

void grabbedObjectMeleeAttackSystem::disableExtraActionIconGameObject() {
    if (!showExtraActionIconTexture || !extraActionIconGameObject) return;
    if (extraActionIconGameObject->active()) extraActionIconGameObject->setActive(false);
}

// Cutting mode.

void grabbedObjectMeleeAttackSystem::inputEnableOrDisableCuttingMode() {
    // These conditions block leaving the mode as well as entering it, because the same input
    // toggles both ways. For example, a press during a block leaves cutting mode as it was.
    if (!grabbedObjectMeleeAttackActive || !canUseWeaponsInput() || objectThrown || blockActive || attackInProcess ||
        !currentMeleeWeapon->canActivateCuttingMode)
        return;
    enableOrDisableCuttingMode(!cuttingModeActive);
}

void grabbedObjectMeleeAttackSystem::enableOrDisableCuttingMode(bool state) {
    // With cuttingModeEnabled off, requests to end the mode are ignored too. End an active mode
    // before calling setCuttingModeEnabledState(false), which does not end it.
    if (!cuttingModeEnabled) return;
    // The flag changes before the events fire, so a handler that reads it sees the new state.
    cuttingModeActive = state;
    if (state)
        eventOnCuttingModeStart();
    else
        eventOnCuttingModeEnd();
    // The shield takes the opposite state: entering cutting mode passes false, and leaving it
    // passes true.
    if (shieldActive) setShieldParentState(!state);
}

void grabbedObjectMeleeAttackSystem::setCuttingModeEnabledState(bool state) {
    cuttingModeEnabled = state;
}

// Gives feedback and weapon wear for what the last slice touched. It relies on the slice system
// having already gathered its collider list.
void grabbedObjectMeleeAttackSystem::checkObjectsDetectedOnCuttingMode() {
    if (!cuttingModeActive) return;
    // A missing slice system yields an empty list and so takes the same path as a cut that touched
    // nothing.
    const List<Ref<SceneObject>> detected =
        mainSliceSystem ? mainSliceSystem->getLastCollidersListDetected() : List<Ref<SceneObject>>();
    if (detected.empty()) {
        // False means no surface was located, so this plays the swing-in-air feedback without
        // bounce or particles.
        checkSurfaceFoundOnAttack(false);
        return;
    }
    const LayerMask layers = currentHitCombat ? currentHitCombat->layerMask : Physics::defaultLayers;
    for (const Ref<SceneObject>& objectDetected : detected) {
        if (!objectDetected) continue;
        std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
        // The ray starts one up-vector above the character's position rather than at it, and aims
        // at the object's position. For an object 3 units from that start, the ray is 3 + 1 = 4
        // units long.
        const Vec3 from = transform().position() + transform().up();
        const Vec3 toObject = objectDetected->transform().position() - from;
        Vec3 hitPosition;
        Vec3 hitNormal;
        // On a miss, both vectors keep their defaults. The processing step then spawns particles
        // only if the position's squared length reaches its unset threshold.
        if (const std::optional<RayHit> hit =
                Physics::castRay(from, toObject, toObject.length() + cutHitRayMargin, layers)) {
            hitPosition = hit->point;
            hitNormal = hit->normal;
        }
        // An object without surface information causes no wear, since this default reaches the
        // durability check unchanged.
        bool ignoreDurability = true;
        float extraDurabilityMultiplier = 0;
        if (const Ref<meleeAttackSurfaceInfo> surface = objectDetected->getComponent<meleeAttackSurfaceInfo>()) {
            // Read once before the surface event runs, so the feedback below depends on the state
            // at the moment of contact, even if a handler changes it.
            const bool enabled = surface->isSurfaceEnabled();
            if (enabled) {
                surfaceName = surface->surfaceName;
                surface->checkEventOnSurfaceDetected();
            }
            // Independent of the enabled state: a disabled surface gives no sound or effect but
            // can still wear the weapon.
            if (checkDurabilityOnAttackEnabled && !surface->ignoreDurability) {
                ignoreDurability = false;
                extraDurabilityMultiplier = surface->extraDurabilityMultiplier;
            }
            if (enabled) checkSurfaceFoundOnAttackToProcess(surfaceName, true, hitPosition, hitNormal, false, false);
        }
        // Runs once per detected object, so a single cut through three surfaces that count for
        // durability makes three wear checks.
        checkDurabilityOnAttackOnCurrentWeapon(ignoreDurability, extraDurabilityMultiplier);
    }
}

// Throw and return, passed on to the throw component.

bool grabbedObjectMeleeAttackSystem::throwComponentInUse() const {
    return useThrowReturnMeleeWeaponSystemEnabled && mainMeleeCombatThrowReturnWeaponSystem;
}

void grabbedObjectMeleeAttackSystem::inputThrowOrReturnObject() {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->inputThrowOrReturnObject();
}

void grabbedObjectMeleeAttackSystem::inputPressDownThrowObject() {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->inputPressDownThrowObject();
}

void grabbedObjectMeleeAttackSystem::inputPressUpThrowObject() {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->inputPressUpThrowObject();
}

void grabbedObjectMeleeAttackSystem::inputActivateTeleport() {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->inputActivateTeleport();
}

void grabbedObjectMeleeAttackSystem::setThrowObjectEnabledState(bool state) {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->setThrowObjectEnabledState(state);
}

void grabbedObjectMeleeAttackSystem::setReturnObjectEnabledState(bool state) {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->returnObjectEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool state) {
    if (throwComponentInUse())
        mainMeleeCombatThrowReturnWeaponSystem->applyDamageOnSurfaceDetectedOnReturnEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setApplyDamageOnObjectReturnPathEnabledState(bool state) {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->applyDamageOnObjectReturnPathEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageMultiplierOnObjectReturnValue(float value) {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->generalDamageMultiplierOnObjectReturn = value;
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageMultiplierOnReturnPathValue(float value) {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->generalDamageMultiplierOnReturnPath = value;
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageOnSurfaceDetectedOnThrowValue(float value) {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->generalDamageOnSurfaceDetectedOnThrow = value;
}

void grabbedObjectMeleeAttackSystem::setThrowObjectInputPausedForStaminaState(bool state) {
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->throwObjectInputPausedForStamina = state;
}

// The flag is stored here even without a throw component, because
// inputActivateCurrentExtraActionOnMeleeWeapon reads it to decide whether an extra action may run.
void grabbedObjectMeleeAttackSystem::setThrowWeaponActionPausedState(bool state) {
    throwWeaponActionPaused = state;
    if (throwComponentInUse()) mainMeleeCombatThrowReturnWeaponSystem->setThrowWeaponActionPausedState(state);
}

// While this is set, extra actions, cutting mode input and checkSurfaceFoundOnAttack are all
// refused, so it must be cleared when the weapon is back in hand.
void grabbedObjectMeleeAttackSystem::setObjectThrownState(bool state) {
    objectThrown = state;
}

bool grabbedObjectMeleeAttackSystem::isCurrentWeaponThrown() {
    return objectThrown;
}

bool grabbedObjectMeleeAttackSystem::isObjectThrownTravellingToTarget() {
    return throwComponentInUse() && mainMeleeCombatThrowReturnWeaponSystem->objectThrownTravellingToTarget;
}

// Zero is also the answer when the throw component is not in use, so callers cannot tell that case
// from a stored time of zero.
float grabbedObjectMeleeAttackSystem::getLastTimeObjectThrown() {
    return throwComponentInUse() ? mainMeleeCombatThrowReturnWeaponSystem->lastTimeObjectThrown : 0;
}

float grabbedObjectMeleeAttackSystem::getLastTimeObjectReturn() {
    return throwComponentInUse() ? mainMeleeCombatThrowReturnWeaponSystem->lastTimeObjectReturn : 0;
}

}  // namespace Velmora
