#include "framework/Vehicles/vehicleCameraController.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void vehicleCameraController::usingBoost(bool, const std::string&, bool, bool) {
    notBuilt();
}

}  // namespace Velmora
