#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The hub of a vehicle.
class vehicleHUDManager : public engine::Component {
public:
    Ref<SceneObject> currentPassenger;  ///< The character entering or using the vehicle; set before the use messages.
};

}  // namespace Velmora
