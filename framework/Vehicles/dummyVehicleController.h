#pragma once

#include "framework/Vehicles/vehicleController.h"

namespace Velmora {

/// A vehicle kind with no behaviour of its own: every operation is the base's.
class dummyVehicleController : public vehicleController {};

}  // namespace Velmora
