/*
 * Adding or removing an outside projectile and pressing or releasing the trigger each consist of
 * one call to `notBuilt()`, with the projectile argument left unread.
 */
#include "engine/Scene/Scene.h"
#include "framework/Weapons/simpleWeaponSystem.h"

namespace Velmora {

using namespace engine;

void simpleWeaponSystem::addExternalProjectileToFire(Ref<SceneObject> /*projectile*/) {
    notBuilt();
}

void simpleWeaponSystem::removeExternalProjectileToFire(Ref<SceneObject> /*projectile*/) {
    notBuilt();
}

void simpleWeaponSystem::inputShootWeaponOnPressDown() {
    notBuilt();
}

void simpleWeaponSystem::inputShootWeaponOnPressUp() {
    notBuilt();
}

}  // namespace Velmora
