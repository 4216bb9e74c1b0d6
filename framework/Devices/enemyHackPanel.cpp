/*
 * Defines enemyHackPanel's closing operation as a body that only calls notBuilt.
 */
#include "framework/Devices/enemyHackPanel.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void enemyHackPanel::disablePanelHack() {
    notBuilt();
}

}  // namespace Velmora
