#include "framework/Vehicles/vehicleWeaponSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void vehicleWeaponSystem::changeWeaponState(bool) {
    notBuilt();
}

void vehicleWeaponSystem::getCameraInfo(Ref<Transform>, bool) {
    notBuilt();
}

void vehicleWeaponSystem::setVehicleWeaponsComponents() {
    notBuilt();
}

void vehicleWeaponSystem::getAmmo(const std::string&, int) {
    notBuilt();
}

}  // namespace Velmora
