#include "framework/AI/AIFireWeaponsSystemBrain.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void AIFireWeaponsSystemBrain::updateAI() {
    notBuilt();
}

void AIFireWeaponsSystemBrain::updateInsideMinDistance(bool) {
    notBuilt();
}

void AIFireWeaponsSystemBrain::updateMainFireWeaponsBehavior() {
    notBuilt();
}

void AIFireWeaponsSystemBrain::dropWeapon() {
    notBuilt();
}

void AIFireWeaponsSystemBrain::setDrawOrHolsterWeaponState(bool) {
    notBuilt();
}

void AIFireWeaponsSystemBrain::resetBehaviorStates() {
    notBuilt();
}

void AIFireWeaponsSystemBrain::setAimWeaponState(bool) {
    notBuilt();
}

void AIFireWeaponsSystemBrain::updateWeaponsAvailableState() {
    notBuilt();
}

void AIFireWeaponsSystemBrain::setWeaponsSystemActiveState(bool) {
    notBuilt();
}

void AIFireWeaponsSystemBrain::updateIfCarryingWeapon() {
    notBuilt();
}

void AIFireWeaponsSystemBrain::setWaitToActivateAttackActiveState(bool) {
    notBuilt();
}

void AIFireWeaponsSystemBrain::checkNoFireWeaponsAvailableState() {
    notBuilt();
}

}  // namespace Velmora
