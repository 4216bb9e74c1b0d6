#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Seats a driver in a vehicle, with the hands and feet on its controls.
class IKDrivingSystem : public engine::Component {
public:
    /// The vehicle seats this player when it starts, without looking for a starting player itself.
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player);
    /// The character in the driver's seat, or empty.
    Ref<SceneObject> getCurrentDriver();
};

}  // namespace Velmora
