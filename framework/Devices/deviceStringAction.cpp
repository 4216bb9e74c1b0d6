/*
 * Picks the transform for a device's icon; a flag set without a transform still yields a usable
 * one.
 */
#include "framework/Devices/deviceStringAction.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

Ref<Transform> deviceStringAction::getRegularTransformForIcon() {
    if (useTransformForStringAction && transformForStringAction) return transformForStringAction;
    return Ref<Transform>(&transform());
}

}  // namespace Velmora
