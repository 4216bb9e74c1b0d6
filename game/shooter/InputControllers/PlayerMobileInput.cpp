/*
 * Shows and hides the on-foot controls as game events arrive and, in each update, copies the
 * stick's tilt and run flag into the static fields of `InputController`.
 */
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

// With no player instance the controls are shown: only a player known to be driving keeps them
// hidden.
void PlayerMobileInput::showUnlessDriving() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (!player || !player->IsDrivingVehicle()) Show();
}

void PlayerMobileInput::onUpdate() {
    InputController::HorizontalMovement = joystick->HorizontalValue();
    InputController::VerticalMovement = joystick->VerticalValue();
    InputController::IsRun = joystick->IsRun();
}

}  // namespace Brackwater
