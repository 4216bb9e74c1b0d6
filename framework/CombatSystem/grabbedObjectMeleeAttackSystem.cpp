#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponName() {
    notBuilt();
    return "";
}

bool grabbedObjectMeleeAttackSystem::isSecondaryAbilityActiveOnCurrentWeapon() {
    notBuilt();
    return false;
}

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeapon() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeaponWithoutCheckingInputActive() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::drawMeleeWeaponGrabbedCheckingAnimationDelay() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool) {
    notBuilt();
}

float grabbedObjectMeleeAttackSystem::getLastTimeObjectReturn() {
    notBuilt();
    return 0;
}

float grabbedObjectMeleeAttackSystem::getLastTimeObjectThrown() {
    notBuilt();
    return 0;
}

void grabbedObjectMeleeAttackSystem::setGrabbedObjectClonnedColliderEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkDurabilityOnAttackOnCurrentWeapon(bool, float) {
    notBuilt();
}

}  // namespace Velmora
