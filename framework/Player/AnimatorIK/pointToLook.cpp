/*
 * Returns the point to aim at, storing this object's own transform when none is set.
 */
#include "framework/Player/AnimatorIK/pointToLook.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

Ref<Transform> pointToLook::getPointToLookTransform() {
    if (!pointToLookTransform) pointToLookTransform = transform();
    return pointToLookTransform;
}

}  // namespace Velmora
