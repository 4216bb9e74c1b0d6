#pragma once

#include "game/Game.h"

namespace Brackwater {

class ObjectHealth;
class ScanTargetVehicle;

/// Shows the health of the vehicle being driven on the HUD. Its icon shakes as the vehicle is hurt, and keeps shaking
/// once little is left, so that a driver sees the car going before it blows up under him and puts him out.
class DrivenVehicleHealthBar : public engine::Component {
public:
    Ref<ScanTargetVehicle> scanTargetVehicle;
    Ref<ProgressBar> bar;
    float shakenByLoss = 2;  ///< Percent of the full health lost since the last shake that shake the icon again.
    float lowHealth = 25;  ///< Below this percentage of its full health the icon shakes without end.

    bool IsWarning() const { return warning; }

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    void watch(Ref<ObjectHealth> health);
    /// `health` in percent of the full health.
    void warnOfLoss(float health);

    Ref<ObjectHealth> watched;
    float shakenAt = 0;  ///< The health at the last shake, in percent.
    bool warning = false;
};

}  // namespace Brackwater
