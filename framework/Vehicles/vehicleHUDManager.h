#pragma once

#include "framework/Health/healthManagement.h"

namespace Velmora {

/// The hub on every vehicle: its health, energy ("boost"), fuel and passengers.
class vehicleHUDManager : public healthManagement {
public:
    float vehicleRadius = 0;  ///< Metres.
    float maxBoostAmount = 0;  ///< The most energy.
    float auxPowerAmount = 0;  ///< Energy that pickups have promised.
    float maxFuelAmount = 0;
    float auxFuelAmount = 0;  ///< Fuel that pickups have promised.

    bool isVehicleWithHealthManagement() override { return true; }
    Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() override { return Ref(*this); }

    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    void addAuxFuelAmount(float amount) { auxFuelAmount += amount; }
    float getEnergyAmountToLimit() const { return maxBoostAmount - auxPowerAmount; }
    float getFuelAmountToLimit() const { return maxFuelAmount - auxFuelAmount; }
};

}  // namespace Velmora
