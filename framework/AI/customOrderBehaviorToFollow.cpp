/*
 * The target is whoever gave the order; the friend's own transform plays no part.
 */
#include "framework/AI/customOrderBehaviorToFollow.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<Transform> customOrderBehaviorToFollow::getCustomTarget(Ref<Transform>, Ref<Transform> orderOwner) {
    return orderOwner;
}

}  // namespace Velmora
