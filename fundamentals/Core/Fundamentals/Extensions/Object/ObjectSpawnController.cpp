/*
 * Passes a template to the engine's instantiate with this object's transform as the parent.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectSpawnController.h"

#include "engine/Scene/Scene.h"

namespace Fundamentals {

void ObjectSpawnController::Instantiate(Ref<SceneObject> original) {
    engine::instantiate(original, {.parent = transform()});
}

}  // namespace Fundamentals
