/*
 * Passes the chosen target and its two flags straight to the driving AI, which must be assigned
 * because neither call checks the reference.
 */
#include "framework/Vehicles/remoteVehicleNavmeshOverride.h"

#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleAINavMesh.h"

namespace Velmora {

void remoteVehicleNavmeshOverride::setVehicleNavMeshTargetPosition() {
    mainVehicleAINavMesh->follow(targetTranform ? targetTranform : Ref(transform()));
    mainVehicleAINavMesh->setTargetType(targetIsFriendly, targetIsObject);
}

void remoteVehicleNavmeshOverride::removeVehicleNavmeshTarget() {
    mainVehicleAINavMesh->removeTarget();
}

}  // namespace Velmora
