/*
 * Checks one assigned weapon against the switched-on requirements and fires the list for the
 * result. It uses no trigger or player; a test happens when `checkIfConditionComplete` is called.
 */
#include "framework/ConditionSystem/simpleFireWeaponsConditionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"

namespace Velmora {

using namespace engine;

bool simpleFireWeaponsConditionSystem::checkConditionResult() {
    // `mainIKWeaponSystem` must be assigned before any test.
    IKWeaponSystem& weapon = *mainIKWeaponSystem;
    if (checkIfCurrentWeapon && !weapon.currentWeapon) return false;
    if (checkIfAimingWeapon && !weapon.aiming) return false;
    // The two view checks exclude each other, so with both on no weapon state passes.
    if (checkIfThirdPersonActive && weapon.isFirstPersonActive()) return false;
    if (checkIfFirstPersonActive && !weapon.isFirstPersonActive()) return false;
    return true;
}

void simpleFireWeaponsConditionSystem::checkIfConditionComplete() {
    if (conditionCheckEnabled) setConditionResult(checkConditionResult());
}

void simpleFireWeaponsConditionSystem::setConditionResult(bool state) {
    if (showDebugPrint) Log::debug("Condition result: {}", state ? "True" : "False");
    if (state)
        eventOnConditionComplete();
    else
        eventOnConditionNotComplete();
}

}  // namespace Velmora
