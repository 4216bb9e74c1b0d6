#include "framework/Vehicles/vehicleDamageReceiver.h"

#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

void vehicleDamageReceiver::ignoreCollisionWithSolidVehicleColliderList(Ref<Collider> colliderToIgnore, bool state) {
    hudManager->ignoreCollisionWithSolidVehicleColliderList(colliderToIgnore, state);
}

}  // namespace Velmora
