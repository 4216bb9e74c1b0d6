#include "game/shooter/Vehicle/DrivenVehicleHealthBar.h"

#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleInput.h"
#include "game/UI/ProgressBar.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"
#include "game/shooter/Vehicle/VehicleHealthBar.h"

using namespace engine;

namespace Brackwater {

void DrivenVehicleHealthBar::onLateUpdate() {
    const Ref<VehicleInput> vehicle = scanTargetVehicle->drivenVehicle();
    const Ref<ObjectHealth> health = vehicle ? vehicle->getComponent<ObjectHealth>() : nullptr;
    if (health) bar->Set(health->Health(), VehicleHealthBar::fullHealth);
}

}  // namespace Brackwater
