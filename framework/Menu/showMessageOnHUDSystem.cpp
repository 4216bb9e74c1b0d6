/*
 * Showing and hiding both just call notBuilt; the panel name is unused and no state is kept.
 */
#include "framework/Menu/showMessageOnHUDSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void showMessageOnHUDSystem::showMessagePanel(const std::string& /*panelName*/) {
    notBuilt();
}

void showMessageOnHUDSystem::hideMessagePanel(const std::string& /*panelName*/) {
    notBuilt();
}

}  // namespace Velmora
