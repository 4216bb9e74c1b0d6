#include "framework/Menu/ingameMenuPanel.h"

#include "engine/Scene/Scene.h"
#include "framework/Menu/menuPause.h"

namespace Velmora {

using namespace engine;

void ingameMenuPanel::openOrCloseMenuFromTouch() {
    notBuilt();
}

void ingameMenuPanel::setPauseManager(Ref<menuPause> newPauseManager) {
    pauseManager = newPauseManager;
    pauseManagerLocated = static_cast<bool>(pauseManager);
    initializeMenuPanel();
}

}  // namespace Velmora
