#pragma once

#include "framework/Vehicles/mainRiderSystem.h"

namespace Velmora {

/// Seats a rider on a mount or a simple vehicle.
class VLMSimpleRiderSystem : public mainRiderSystem {
public:
    bool isBeingDriven = false;

    /// The passenger of the driver seat, or null.
    Ref<SceneObject> getCurrentDriver();
    /// The vehicle seats this player when it starts, without looking for a starting player itself.
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player);
};

}  // namespace Velmora
