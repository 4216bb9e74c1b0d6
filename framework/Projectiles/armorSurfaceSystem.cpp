/*
 * Captured projectiles collect in projectilesStored until one of two throws passes them to
 * returnBullet and empties the list. One throw sends them to a given point, the other to a spot
 * ahead of a character, judging each projectile by its angle to that character. The flag
 * armorActive is only kept and reported here: addProjectile does not test it, so the caller
 * decides whether a capture counts. A timed change of the flag runs as a routine, and both setters
 * stop a running one so that the latest request wins.
 */
#include "framework/Projectiles/armorSurfaceSystem.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/Projectiles/projectileSystem.h"

namespace Velmora {

using namespace engine;

void armorSurfaceSystem::onCreate() {
    if (!armorOwner) armorOwner = Ref(object());
}

void armorSurfaceSystem::addProjectile(Ref<projectileSystem> projectile) {
    // A projectile reported twice is stored once and so thrown once, yet the contact event can
    // fire on both reports.
    if (!projectilesStored.contains(projectile)) projectilesStored.add(projectile);
    if (returnProjectilesOnContact) eventToReturnProjectilesOnContact();
}

void armorSurfaceSystem::throwProjectilesStored(Vec3 targetPoint) {
    // The loop walks a copy, so a change to projectilesStored during returnBullet cannot disturb
    // it.
    const List<Ref<projectileSystem>> stored = projectilesStored;
    for (const Ref<projectileSystem>& projectile : stored) {
        if (!projectile) continue;
        projectile->returnBullet(targetPoint, armorOwner, !throwProjectilesToPreviousOwnerEnabled);
    }
    projectilesStored.clear();
}

void armorSurfaceSystem::throwProjectilesStoredCheckingDirection(Ref<Transform> character,
                                                                 Ref<Transform> /*cameraTransform*/) {
    if (projectilesStored.empty()) return;
    if (useEventOnDeflectProjectilesActivated) eventOnDeflectProjectilesActivated();

    const List<Ref<projectileSystem>> stored = projectilesStored;
    for (const Ref<projectileSystem>& projectile : stored) {
        if (!projectile) continue;

        const Vec3 towardCharacter = (character->position() - projectile->transform().position()).normalized();
        // The angle is 0 for a projectile right behind the character and 180 for one right ahead;
        // with a minimum of 90, only the second ignores its previous owner.
        const float angle = signedAngle(character->forward(), towardCharacter, character->up());
        const bool ignorePreviousOwner =
            useMinAngleToReturnProjectileToOwner && std::abs(angle) > minAngleToReturnProjectileToOwner;
        const Vec3 targetPoint = character->position() + character->up() + character->forward();

        if (useNewDamageLayerOnReturnProjectiles) projectile->setTargetToDamageLayer(newDamageLayerOnReturnProjectiles);
        if (setUseCustomIgnoreTagsOnReturnProjectilesState)
            projectile->setUseCustomIgnoreTags(useCustomIgnoreTagsOnReturnProjectilesState,
                                               customTagsToIgnoreOnReturnProjectilesList);
        projectile->returnBullet(targetPoint, armorOwner, ignorePreviousOwner);
    }
    projectilesStored.clear();
}

bool armorSurfaceSystem::thereAreProjectilesStored() const {
    return !projectilesStored.empty();
}

bool armorSurfaceSystem::isArmorEnabled() const {
    return armorActive;
}

void armorSurfaceSystem::setNewArmorOwner(Ref<SceneObject> owner) {
    armorOwner = owner;
}

void armorSurfaceSystem::setArmorActiveState(bool state) {
    armorActive = state;
    stopEnableArmorSurfaceStateWithDuration();
}

void armorSurfaceSystem::setEnableArmorSurfaceStateWithDuration(float delay, bool stateBefore, bool stateAfter) {
    // Stopping comes before the activity test, so a call on an inactive object still cancels a
    // pending change.
    stopEnableArmorSurfaceStateWithDuration();
    if (!object().isActiveInHierarchy()) return;
    armorStateChange = start(holdArmorStateForDuration(delay, stateBefore, stateAfter));
}

void armorSurfaceSystem::stopEnableArmorSurfaceStateWithDuration() {
    armorStateChange.stop();
    // A stopped routine never reaches its own reset of this flag.
    armorStateChangePending = false;
}

Routine armorSurfaceSystem::holdArmorStateForDuration(float delay, bool stateBefore, bool stateAfter) {
    armorActive = stateBefore;
    armorStateChangePending = true;
    co_await seconds(delay);
    armorActive = stateAfter;
    armorStateChangePending = false;
}

void armorSurfaceSystem::setTriggerScaleValues(Vec3 center, Vec3 size) {
    if (!mainCollider) return;
    mainCollider->setCenter(center);
    mainCollider->setSize(size);
}

}  // namespace Velmora
