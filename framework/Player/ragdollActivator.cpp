#include "framework/Player/ragdollActivator.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void ragdollActivator::die(Vec3) {
    notBuilt();
}

void ragdollActivator::pushCharacter(Vec3) {
    notBuilt();
}

void ragdollActivator::pushCharacterWithoutForce() {
    notBuilt();
}

void ragdollActivator::pushFullCharacter(Vec3) {
    notBuilt();
}

void ragdollActivator::pushHipsRigidobdy(Vec3) {
    if (!ragdollActive) return;
    notBuilt();
}

void ragdollActivator::sedateCharacter(float, bool, float) {
    notBuilt();
}

void ragdollActivator::stopSedateStateCoroutine() {
    notBuilt();
}

void ragdollActivator::setImpactReceivedInfo(Vec3, Ref<Collider>) {
    if (!ragdollActive) return;
    notBuilt();
}

}  // namespace Velmora
