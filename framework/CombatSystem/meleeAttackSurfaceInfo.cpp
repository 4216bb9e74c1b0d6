/*
 * Raises a surface's events when a weapon detects it, lands on it or is recalled from it, each
 * only while its switch is on, and resolves which info answers for a struck object.
 */
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

void meleeAttackSurfaceInfo::onCreate() {
    // Kept from creation, so that setOriginalSurfaceName can undo any later rename.
    originalSurfaceName = surfaceName;
}

void meleeAttackSurfaceInfo::setIgnoreSurfaceActiveState(bool state) {
    ignoreSurfaceActive = state;
    if (showDebugPrint) Log::debug("ignore surface active {}", state);
}

void meleeAttackSurfaceInfo::checkEventOnSurfaceDetected() {
    if (useEventOnSurfaceDetected) eventOnSurfaceDeteceted();
}

void meleeAttackSurfaceInfo::checkEventOnThrowWeapon() {
    if (!useEventOnThrowWeapon) return;
    eventOnThrowWeapon();
    if (showDebugPrint) Log::debug("event on throw weapon activated {}", object().name());
}

void meleeAttackSurfaceInfo::checkEventOnReturnWeapon() {
    if (!useEventOnReturnWeapon) return;
    eventOnReturnWeapon();
    if (showDebugPrint) Log::debug("event on return weapon activated {}", object().name());
}

Ref<meleeAttackSurfaceInfo> meleeAttackSurfaceInfo::findFor(Ref<SceneObject> object) {
    if (!object) return {};
    // An info on the struck part wins over the root's, so one part of a character can react
    // differently from the rest.
    if (const Ref<meleeAttackSurfaceInfo> own = object->getComponent<meleeAttackSurfaceInfo>()) return own;
    const Ref<SceneObject> root = applyDamage::getCharacterOrVehicle(object);
    if (!root) return {};
    return root->getComponent<meleeAttackSurfaceInfo>();
}

}  // namespace Velmora
