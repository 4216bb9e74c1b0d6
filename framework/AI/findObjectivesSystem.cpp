#include "framework/AI/findObjectivesSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void findObjectivesSystem::removePartner() {
    notBuilt();
}

void findObjectivesSystem::addPlayerAsPartner(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::removeCurrentPartner() {
    notBuilt();
}

void findObjectivesSystem::forceFovTriggerToDetectAnythingAround() {
    notBuilt();
}

void findObjectivesSystem::clearFullEnemiesList() {
    notBuilt();
}

void findObjectivesSystem::removeCharacterAsTargetOnSameFaction() {
    notBuilt();
}

void findObjectivesSystem::resetAITargets() {
    notBuilt();
}

void findObjectivesSystem::setFollowPartnerOnTriggerState(bool) {
    notBuilt();
}

void findObjectivesSystem::setObjectOutOfRange(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::checkNoisePosition(Vec3, float, bool, int) {
    notBuilt();
}

void findObjectivesSystem::setNewMinDistanceToCloseCombat(float) {
    notBuilt();
}

void findObjectivesSystem::setCloseCombatAttackMode() {
    notBuilt();
}

void findObjectivesSystem::setRayCastPositionOffsetValue(float) {
    notBuilt();
}

void findObjectivesSystem::setOriginalRayCastPositionOffsetValue() {
    notBuilt();
}

}  // namespace Velmora
