#pragma once

#include "game/Game.h"

namespace Brackwater {

class ScanTargetVehicle;

/// Shows the health of the vehicle being driven on the HUD.
class DrivenVehicleHealthBar : public engine::Component {
public:
    Ref<ScanTargetVehicle> scanTargetVehicle;
    Ref<ProgressBar> bar;

protected:
    void onLateUpdate() override;
};

}  // namespace Brackwater
