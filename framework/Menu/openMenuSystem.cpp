#include "framework/Menu/openMenuSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void openMenuSystem::openOrCloseMenu(bool) {
    notBuilt();
}

}  // namespace Velmora
