#pragma once

#include "framework/Health/healthManagement.h"

namespace Velmora {

/// One collider of a vehicle that takes damage for it and forwards it to the vehicle's hub.
class vehicleDamageReceiver : public healthManagement {
public:
    float damageMultiplier = 1;  ///< Damage through this part is multiplied by it.
    Ref<SceneObject> vehicle;  ///< The vehicle's root object.
    Ref<vehicleHUDManager> hudManager;

    bool isVehicleWithHealthManagement() override { return true; }
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override { return vehicle; }
    Ref<SceneObject> getVehicleWithHealthManagement() override { return vehicle; }
    Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() override { return hudManager; }
    /// Makes the physics ignore, or stop ignoring, the collider against the vehicle's solid colliders.
    void ignoreCollisionWithSolidVehicleColliderList(Ref<engine::Collider> colliderToIgnore, bool state);
};

}  // namespace Velmora
