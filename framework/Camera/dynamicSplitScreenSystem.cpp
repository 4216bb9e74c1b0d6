#include "framework/Camera/dynamicSplitScreenSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool, Ref<SceneObject>, Ref<SceneObject>, bool) {
    notBuilt();
}

void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool) {
    notBuilt();
}

}  // namespace Velmora
