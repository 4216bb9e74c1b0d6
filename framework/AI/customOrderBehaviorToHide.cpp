/*
 * Picks the nearest listed place by straight-line distance from the friend, not by path length.
 */
#include "framework/AI/customOrderBehaviorToHide.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/AIHidePositionsManager.h"

namespace Velmora {

using namespace engine;

Ref<Transform> customOrderBehaviorToHide::getCustomTarget(Ref<Transform> character, Ref<Transform>) {
    // The manager is looked up once and kept; while none is found, each call looks again.
    if (!mainAIHidePositionsManager) mainAIHidePositionsManager = findComponent<AIHidePositionsManager>();
    if (!mainAIHidePositionsManager || !character) return nullptr;

    Ref<Transform> closest;
    float closestDistance = 0;
    for (const Ref<Transform>& place : mainAIHidePositionsManager->hidePositionList) {
        if (!place) continue;
        const float distance = (place->position() - character->position()).length();
        // On a tie the earlier place stays: distances 5, 3, 3 give the second.
        if (closest && distance >= closestDistance) continue;
        closest = place;
        closestDistance = distance;
    }
    return closest;
}

}  // namespace Velmora
