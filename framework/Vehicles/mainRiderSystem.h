#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The base of every rider seat of a vehicle or a mount.
class mainRiderSystem : public engine::Component {
public:
    /// The vehicle or mount that the seat belongs to; none in the base.
    virtual Ref<SceneObject> getVehicleObject() { return nullptr; }
    /// The seat is entered from a distance, as a possessing player does; the base ignores it.
    virtual void setEnteringOnVehicleFromDistanceState(bool) {}
};

}  // namespace Velmora
