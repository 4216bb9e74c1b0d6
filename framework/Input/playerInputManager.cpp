#include "framework/Input/playerInputManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerInputManager::setPlayerInputActionState(bool, const std::string&, const std::string&) {
    notBuilt();
}

void playerInputManager::switchPlayerID(int) {
    notBuilt();
}

void playerInputManager::checkPanelsActiveOnGamepadOrKeyboard(bool) {
    notBuilt();
}

void playerInputManager::setTouchCameraControlEnabled(bool) {
    notBuilt();
}

void playerInputManager::setTouchMovementJoystickForButtonsEnabled(bool) {
    notBuilt();
}

}  // namespace Velmora
