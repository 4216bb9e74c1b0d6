#pragma once

#include "framework/Framework.h"

namespace Velmora {

class vehicleAINavMesh;

/// Hands a vehicle's driving AI a destination from somewhere else in the scene.
class remoteVehicleNavmeshOverride : public engine::Component {
public:
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    Ref<vehicleAINavMesh> mainVehicleAINavMesh;
    Ref<Transform> targetTranform;  ///< Its own when not set.

    void setVehicleNavMeshTargetPosition();
    void removeVehicleNavmeshTarget();
};

}  // namespace Velmora
