#include "framework/Player/playerController.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool playerController::checkIfPlayerDeadFromHealthComponent() {
    notBuilt();
    return false;
}

}  // namespace Velmora
