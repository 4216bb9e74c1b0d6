/*
 * Keeps the ammunition text in step with the weapon in hand: events show or hide it, and refresh
 * rewrites it on showing, on firing and on reloading.
 */
#include "game/shooter/UI/PlayerBulletsCount.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Brackwater::UI {

namespace {

Ref<PlayerWeapon> weaponInHand() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    return player ? player->weaponSettings.CurrentWeapon : nullptr;
}

}  // namespace

void PlayerBulletsCount::Subscribe() {
    showOn(Events::PlayerShowWeapon);
    // Neither event tells whether a weapon is in hand, so TryShow checks before showing.
    listen(Events::GameResumed, &PlayerBulletsCount::TryShow);
    listen(Events::PlayerGetOutVehicle, &PlayerBulletsCount::TryShow);
    hideOn(Events::GamePaused, Events::PlayerDied, Events::PlayerGetInVehicle, Events::PlayerHideWeapon,
           Events::PlayerDropWeapon);
    listen(Events::PlayerFire, &PlayerBulletsCount::refresh);
    listen(Events::PlayerReloaded, &PlayerBulletsCount::refresh);
}

void PlayerBulletsCount::TryShow() {
    // A weapon in hand implies a player, so the instance is dereferenced only when it exists.
    if (weaponInHand() && !PlayerBehaviour::instance->IsDrivingVehicle())
        Show();
    else
        Hide();
}

void PlayerBulletsCount::refresh() {
    const Ref<PlayerWeapon> weapon = weaponInHand();
    if (!weapon) return;

    // A negative count is shown as 0.
    const int reserve = std::max(weapon->BulletAll(), 0);
    const int magazine = std::max(weapon->BulletsInMag, 0);
    // The indices swap the arguments: reserve 90 and magazine 30 read "30/90".
    bulletsCountText->text = fmt::format("{1}/{0}", reserve, magazine);
}

}  // namespace Brackwater::UI
