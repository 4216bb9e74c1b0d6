#pragma once

#include "engine/Vehicles/VehicleInputSetter.h"

namespace engine {

/// Says who drives the `VehicleBody` of its object.
class VehicleInput : public Component {
public:
    Ref<VehicleInputSetter> setter;

    /// Linked to a setter that is switched on. A vehicle without a driver parks.
    bool hasDriver() const { return setter && setter->isActiveAndEnabled(); }
};

}  // namespace engine
