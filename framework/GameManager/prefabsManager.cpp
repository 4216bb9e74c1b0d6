#include "framework/GameManager/prefabsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<SceneObject> prefabsManager::getPrefabGameObject(const std::string&) {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
