#include "framework/Vehicles/vehicleCameraController.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Vec3 vehicleCameraController::getLookDirection() {
    notBuilt();
    return transform().forward();
}

void vehicleCameraController::setDamageCameraShake() {
    notBuilt();
}

void vehicleCameraController::setCameraExternalShake(const externalShakeInfo&) {
    notBuilt();
}

void vehicleCameraController::usingBoost(bool, const std::string&, bool, bool) {
    notBuilt();
}

}  // namespace Velmora
