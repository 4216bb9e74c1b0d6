/*
 * Calls notBuilt whatever the panel name, and null is its only result.
 */
#include "framework/Menu/showGameInfoHud.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<SceneObject> showGameInfoHud::getHudElementParent(const std::string&) {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
