/*
 * Picks whom a friend should attack, in two stages: the character the order owner's camera is
 * locked on, then the nearest living one among the tagged objects. Both stages look from the
 * owner's side, so the friend's own position plays no part. The result is empty when neither stage
 * finds anyone.
 */
#include "framework/AI/customOrderBehaviorToAttack.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

Ref<Transform> customOrderBehaviorToAttack::getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) {
    if (!character || !orderOwner) return nullptr;
    const Ref<findObjectivesSystem> brain = character->object().getComponentInChildren<findObjectivesSystem>();
    // Friends without a decision loop or with no attack type get no target, so the search is
    // skipped for them.
    if (!brain || brain->attackType == AIAttackType::none) return nullptr;

    if (checkIfTargetOnLockOnViewEnabled)
        if (const Ref<Transform> locked = lockedOnCharacter(orderOwner)) return locked;
    return closestEnemyTo(orderOwner->position());
}

Ref<Transform> customOrderBehaviorToAttack::lockedOnCharacter(Ref<Transform> orderOwner) {
    const Ref<playerController> controller = orderOwner->getComponent<playerController>();
    const Ref<cameraControllerManager> camera = controller ? controller->getPlayerCameraManager() : nullptr;
    if (!camera || !camera->isPlayerLookingAtTarget()) return nullptr;
    const Ref<Transform> target = camera->getCurrentTargetToLook();
    // The camera can be locked on something that is not a character; such a target is refused, and
    // the caller goes on to the nearest enemy.
    if (!target || !applyDamage::isCharacter(Ref(target->object()))) return nullptr;
    return target;
}

Ref<Transform> customOrderBehaviorToAttack::closestEnemyTo(Vec3 position) const {
    Ref<Transform> closest;
    // Means nothing until closest is set, which is why the comparison below tests closest first.
    float closestDistance = 0;
    for (const std::string& tag : tagToLocate) {
        for (const Ref<SceneObject>& candidate : findObjectsWithTag(tag)) {
            if (applyDamage::checkIfDead(candidate)) continue;
            const float distance = (candidate->transform().position() - position).length();
            // With living candidates at 8, 5 and 5 metres, the first is taken because closest is
            // still empty, the second replaces it, and the third is skipped, so a tie keeps the
            // one found earlier.
            if (closest && distance >= closestDistance) continue;
            closest = Ref(candidate->transform());
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace Velmora
