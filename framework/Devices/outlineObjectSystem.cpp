#include "framework/Devices/outlineObjectSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void outlineObjectSystem::setOutlineState(bool, Shared<engine::Material>, float, Color, Ref<SceneObject>) {
    notBuilt();
}

Ref<SceneObject> outlineObjectSystem::getMeshParent() {
    notBuilt();
    return {};
}

}  // namespace Velmora
