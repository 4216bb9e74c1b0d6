#include "game/shooter/InputControllers/PlayerWeaponMobileInput.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void PlayerWeaponMobileInput::Subscribe() {
    for (auto* event :
         {&Events::SceneLoaded, &Events::GameResumed, &Events::PlayerGetOutVehicle, &Events::PlayerShowWeapon})
        listen(*event, &PlayerWeaponMobileInput::showIfArmed);
    hideOn(Events::PlayerHideWeapon, Events::PlayerDropWeapon, Events::GamePaused, Events::GameFinished,
           Events::PlayerGetInVehicle);
}

void PlayerWeaponMobileInput::showIfArmed() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    // A weapon that comes into the hands after a death, as the clip of a change ends, brings back no buttons.
    if (player && player->IsAlive() && !player->IsDrivingVehicle() && !player->IsUnarmedMode()) Show();
}

void PlayerWeaponMobileInput::OnAimActivateClick() {
    isAimActivate = !isAimActivate;
    Events::AimActivateRequested.Call();
}

void PlayerWeaponMobileInput::SetIsAimActivate(bool aim) {
    if (aim != isAimActivate) OnAimActivateClick();
}

}  // namespace Brackwater
