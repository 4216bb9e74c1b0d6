#include "framework/SaveSystem/saveGameSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void saveGameSystem::checkComponentsToInitialize() {
    notBuilt();
}

void saveGameSystem::checkGameInfoToLoad(int, const std::string&, const std::string&) {
    notBuilt();
}

void saveGameSystem::saveGameInfoFromEditor(int, const std::string&, const std::string&) {
    notBuilt();
}

void saveGameSystem::saveGameWhenReturningHomeMenu() {
    notBuilt();
}

}  // namespace Velmora
