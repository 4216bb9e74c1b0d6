#include "framework/Player/bodyMountPointsSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<Transform> bodyMountPointsSystem::getMountPointTransformByName(const std::string&) {
    notBuilt();
    return nullptr;
}

Ref<Transform> bodyMountPointsSystem::getHumanoBoneMountPointTransformByName(const std::string&) {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
