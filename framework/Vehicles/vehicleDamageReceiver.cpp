#include "framework/Vehicles/vehicleDamageReceiver.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void vehicleDamageReceiver::ignoreCollisionWithSolidVehicleColliderList(Ref<Collider>, bool) {
    notBuilt();
}

}  // namespace Velmora
