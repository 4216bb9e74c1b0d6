#pragma once

#include "framework/Framework.h"

namespace Velmora {

class vehicleGravityControl;

/// The base of every rider seat of a vehicle or a mount. Outside code reaches a vehicle's rider only through these
/// operations; the base answers none and ignores the setters.
class mainRiderSystem : public engine::Component {
public:
    /// Set on riders that an outside usable device drives, as a mount's simple rider; the sphere mode then hands the
    /// player to that device.
    bool isExternalVehicleController = false;

    /// The object of the vehicle's camera rig.
    virtual Ref<SceneObject> getVehicleCameraGameObject() { return nullptr; }
    virtual Ref<vehicleGravityControl> getVehicleGravityControl() { return nullptr; }
    /// The vehicle or mount that the seat belongs to.
    virtual Ref<SceneObject> getVehicleGameObject() { return nullptr; }
    /// Handles the collider as if it had entered the vehicle's trigger.
    virtual void setTriggerToDetect(Ref<engine::Collider>) {}
    virtual void setPlayerVisibleInVehicleState(bool) {}
    virtual void setResetCameraRotationWhenGetOnState(bool) {}
    virtual void setEjectPlayerWhenDestroyedState(bool) {}
    /// The transform that stands for the vehicle to outside code.
    virtual Ref<Transform> getCustomVehicleTransform() { return nullptr; }
    /// The seat is entered from a distance, as a possessing player does.
    virtual void setEnteringOnVehicleFromDistanceState(bool) {}
};

}  // namespace Velmora
