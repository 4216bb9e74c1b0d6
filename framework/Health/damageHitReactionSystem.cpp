#include "framework/Health/damageHitReactionSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void damageHitReactionSystem::checkDamageReceived(float, Vec3, Ref<SceneObject>) {
    if (!enabled() || !hitReactionActive || damageReactionPaused) return;
    notBuilt();
}

void damageHitReactionSystem::checkDamageReceivedTemporally(float, Vec3, Ref<SceneObject>) {
    if (!enabled() || damageReactionPaused) return;
    notBuilt();
}

void damageHitReactionSystem::checkDamageBlocked(float, float, Vec3, bool, Ref<SceneObject>) {
    if (!enabled() || !hitReactionActive || damageReactionPaused) return;
    notBuilt();
}

void damageHitReactionSystem::checkDamageReceivedUnblockable(float, Vec3, Ref<SceneObject>) {
    if (!enabled() || !hitReactionActive || damageReactionPaused) return;
    notBuilt();
}

void damageHitReactionSystem::activateDamageReactionByID(float, Vec3, Ref<SceneObject>, int) {
    if (!enabled() || damageReactionPaused) return;
    notBuilt();
}

void damageHitReactionSystem::checkDamageStateTemporally(float, bool) {
    notBuilt();
}

void damageHitReactionSystem::setHitReactionBlockIDValue(int newBlockID) {
    currentBlockID = newBlockID;
    notBuilt();
}

void damageHitReactionSystem::checkReactionToTriggerExternally(float, Vec3, Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
