#include "framework/Player/playerStatesManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerStatesManager::setPlayerModeByName(const std::string&) {
    notBuilt();
}

void playerStatesManager::disableVehicleDrivenRemotely() {
    notBuilt();
}

void playerStatesManager::checkPlayerStates() {
    notBuilt();
}

}  // namespace Velmora
