#include "framework/FootStep/footStepManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void footStepManager::enableOrDisableFootSteps(bool) {
    notBuilt();
}

}  // namespace Velmora
