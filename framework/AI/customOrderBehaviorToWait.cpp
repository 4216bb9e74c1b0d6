/*
 * Whoever gave the order is returned unchanged, even when that is null.
 */
#include "framework/AI/customOrderBehaviorToWait.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<Transform> customOrderBehaviorToWait::getCustomTarget(Ref<Transform>, Ref<Transform> orderOwner) {
    return orderOwner;
}

}  // namespace Velmora
