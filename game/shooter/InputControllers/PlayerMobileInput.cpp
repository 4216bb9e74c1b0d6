#include "game/shooter/InputControllers/PlayerMobileInput.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/InputControllers/VirtualJoystick.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void PlayerMobileInput::Subscribe() {
    showOn(Events::SceneLoaded, Events::PlayerGetOutVehicle);
    listen(Events::GameResumed, &PlayerMobileInput::showUnlessDriving);
    hideOn(Events::GamePaused, Events::GameFinished, Events::PlayerGetInVehicle);
}

void PlayerMobileInput::showUnlessDriving() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (!player || !player->IsDrivingVehicle()) Show();
}

void PlayerMobileInput::onUpdate() {
    InputController::HorizontalMovement = joystick->HorizontalValue();
    InputController::VerticalMovement = joystick->VerticalValue();
    InputController::IsRun = joystick->IsRun();
}

/// Or a player whose stick is hidden while it is pushed would walk on with nobody steering.
void PlayerMobileInput::onDisable() {
    InputController::HorizontalMovement = InputController::VerticalMovement = 0;
    InputController::IsRun = false;
}

}  // namespace Brackwater
