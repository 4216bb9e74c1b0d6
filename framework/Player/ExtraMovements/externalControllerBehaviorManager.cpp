#include "framework/Player/ExtraMovements/externalControllerBehaviorManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void externalControllerBehaviorManager::setExternalControllerActive(const std::string&) {
    notBuilt();
}

void externalControllerBehaviorManager::setExternalControllerDeactive(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
