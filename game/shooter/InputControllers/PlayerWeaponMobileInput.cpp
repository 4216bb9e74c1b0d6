#include "game/shooter/InputControllers/PlayerWeaponMobileInput.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void PlayerWeaponMobileInput::Subscribe() {
    for (auto* event :
         {&Events::SceneLoaded, &Events::GameResumed, &Events::PlayerGetOutVehicle, &Events::PlayerShowWeapon})
        listen(*event, &PlayerWeaponMobileInput::showIfArmed);
    listen(Events::PlayerAimActivated, &PlayerWeaponMobileInput::followAim);
    listen(Events::PlayerAimDeactivated, &PlayerWeaponMobileInput::followAim);
    hideOn(Events::PlayerHideWeapon, Events::PlayerDropWeapon, Events::GamePaused, Events::GameFinished,
           Events::PlayerGetInVehicle);
}

void PlayerWeaponMobileInput::showIfArmed() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    // A weapon that comes into the hands after a death, as the clip of a change ends, brings back no buttons.
    if (player && player->IsAlive() && !player->IsDrivingVehicle() && !player->IsUnarmedMode()) Show();
}

void PlayerWeaponMobileInput::OnAimActivateClick() {
    Events::AimActivateRequested.Call();
    // A click that the player cannot act on, during a reload say, changes nothing.
    followAim();
}

void PlayerWeaponMobileInput::followAim() {
    // The flag says whether the player aims, whatever ended it: a reload, a change of weapon, a car, a death. Left on
    // after those, building would take it for an aim to end, and its click would start one.
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    isAimActivate = player && player->IsAiming();
}

void PlayerWeaponMobileInput::SetIsAimActivate(bool aim) {
    if (aim != isAimActivate) OnAimActivateClick();
}

}  // namespace Brackwater
