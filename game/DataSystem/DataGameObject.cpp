/*
 * Puts a scene object into its saved place by handing its transform to DataTransform.
 */
#include "game/DataSystem/DataGameObject.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

void DataGameObject::Load(Ref<SceneObject> gameObject) const {
    trans.Load(gameObject->transform());
}

}  // namespace Quillmark
