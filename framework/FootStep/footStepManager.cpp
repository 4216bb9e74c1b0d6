#include "framework/FootStep/footStepManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void footStepManager::setFootStepState(const std::string&) {
    notBuilt();
}

void footStepManager::enableOrDisableFootStepsComponents(bool) {
    notBuilt();
}

void footStepManager::enableOrDisableFootStepsWithDelay(bool, float) {
    notBuilt();
}

void footStepManager::changeFootStespType(bool) {
    notBuilt();
}

void footStepManager::enableOrDisableFootSteps(bool) {
    notBuilt();
}

}  // namespace Velmora
