#include "framework/AI/customOrderBehavior.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

// The base has nothing to do: an order without a behaviour of its own is carried out by the friend's remote events.

void customOrderBehavior::activateOrder(Ref<Transform>) {}

void customOrderBehavior::activateOrder(Ref<Transform>, Ref<Transform>) {}

Ref<Transform> customOrderBehavior::getCustomTarget(Ref<Transform>, Ref<Transform>) {
    return nullptr;
}

bool customOrderBehavior::checkConditionToShowOrderButton(Ref<Transform>) {
    return false;
}

}  // namespace Velmora
