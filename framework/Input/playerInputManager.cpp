#include "framework/Input/playerInputManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerInputManager::setPlayerInputActionState(bool, const std::string&, const std::string&) {
    notBuilt();
}

}  // namespace Velmora
