/*
 * Ties the driving controls to the vehicle and game-state events. After a resume they come back
 * only if a player exists and is driving.
 */
#include "game/shooter/InputControllers/VehicleMobileInput.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void VehicleMobileInput::Subscribe() {
    showOn(Events::PlayerGetInVehicle);
    listen(Events::GameResumed, &VehicleMobileInput::showIfDriving);
    hideOn(Events::PlayerGetOutVehicle, Events::GamePaused, Events::GameFinished);
}

void VehicleMobileInput::showIfDriving() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (player && player->IsDrivingVehicle()) Show();
}

}  // namespace Brackwater
