#include "framework/ActionSystem/playerActionSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerActionSystem::activateCustomAction(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
