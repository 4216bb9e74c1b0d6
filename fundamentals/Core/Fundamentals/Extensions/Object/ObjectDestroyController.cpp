/*
 * Hands the given node, or the object of each child, to the engine's destroy; the object itself
 * stays.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectDestroyController.h"

#include "engine/Scene/Scene.h"

namespace Fundamentals {

void ObjectDestroyController::Destroy(Ref<engine::SceneNode> target) {
    engine::destroy(target);
}

void ObjectDestroyController::DestroyChildren() {
    for (const Ref<Transform>& child : transform().children()) engine::destroy(child->object());
}

}  // namespace Fundamentals
