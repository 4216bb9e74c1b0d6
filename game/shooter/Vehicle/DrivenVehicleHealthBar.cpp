/*
 * Follows the health of the driven vehicle after each frame's updates, fills the bar from it and
 * decides when the icon shakes. watch() starts afresh when that health becomes another or none, so
 * one vehicle's loss is not measured against another's. Below lowHealth a single endless shake
 * runs; from there up, single shakes mark the losses.
 */
#include "game/shooter/Vehicle/DrivenVehicleHealthBar.h"

#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleInput.h"
#include "game/UI/ProgressBar.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"
#include "game/shooter/Vehicle/VehicleHealthBar.h"

using namespace engine;

namespace Brackwater {

namespace {

float percentOf(const ObjectHealth& health) {
    // A full health of zero gives 0 percent instead of a division by zero.
    return health.FullHealth() > 0 ? 100 * health.Health() / health.FullHealth() : 0;
}

}  // namespace

void DrivenVehicleHealthBar::onLateUpdate() {
    const Ref<VehicleInput> vehicle = scanTargetVehicle->drivenVehicle();
    const Ref<ObjectHealth> health = vehicle ? vehicle->getComponent<ObjectHealth>() : nullptr;
    if (health != watched) watch(health);
    if (!health) return;

    bar->Set(health->Health(), health->FullHealth());
    warnOfLoss(percentOf(*health));
}

void DrivenVehicleHealthBar::onDisable() {
    watch(nullptr);
}

void DrivenVehicleHealthBar::watch(Ref<ObjectHealth> health) {
    watched = health;
    shakenAt = health ? percentOf(*health) : 0;
    // Settles the endless shake: it ends at rest, after one shake more.
    if (std::exchange(warning, false) && bar) bar->ShakeAnim(false);
}

void DrivenVehicleHealthBar::warnOfLoss(float health) {
    if (health < lowHealth) {
        // The exchange starts the endless shake on the first low frame only, not anew on every
        // one.
        if (!std::exchange(warning, true)) bar->ShakeAnim(true);
        return;
    }
    // Mended above the mark: the endless shake settles.
    if (std::exchange(warning, false)) bar->ShakeAnim(false);
    // Mending raises the mark: shaken at 80 and mended to 90, the icon shakes next at 88 with a
    // shakenByLoss of 2.
    if (health > shakenAt) shakenAt = health;
    if (shakenAt - health < shakenByLoss) return;
    shakenAt = health;
    bar->ShakeAnim(false);
}

}  // namespace Brackwater
