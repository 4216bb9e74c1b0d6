/*
 * Reports the object to the world system as it is destroyed, provided that system still exists.
 */
#include "game/ConstructObjects/ConstructObject.h"

#include "engine/Scene/Scene.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

void ConstructObject::onDestroy() {
    if (WorldSystem::Instance()) WorldSystem::Instance()->DestroyGameObject(object());
}

}  // namespace Quillmark
