#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A vehicle's own gravity, which it can turn onto another surface.
class vehicleGravityControl : public engine::Component {
public:
    // Built with the gravity of vehicles.
    /// Falls along `direction` onto what lies that way, turning with `right`.
    void activateGravityPower(Vec3 direction, Vec3 right);
};

}  // namespace Velmora
