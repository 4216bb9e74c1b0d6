#include "framework/Vehicles/vehicleGravityControl.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void vehicleGravityControl::activateGravityPower(Vec3, Vec3) {
    notBuilt();
}

}  // namespace Velmora
