#include "framework/Weapons/weaponAnimatorSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void weaponAnimatorSystem::setWalkState(bool /*state*/) {
    notBuilt();
}

void weaponAnimatorSystem::setRunState(bool /*state*/) {
    notBuilt();
}

void weaponAnimatorSystem::setAimState(bool /*state*/) {
    notBuilt();
}

void weaponAnimatorSystem::setDrawState(bool /*state*/) {
    notBuilt();
}

void weaponAnimatorSystem::setHolsterState(bool /*state*/) {
    notBuilt();
}

void weaponAnimatorSystem::setWeaponInFirstPersonStateActiveState(bool /*state*/) {
    notBuilt();
}

}  // namespace Velmora
