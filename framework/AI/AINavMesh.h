#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Moves an AI character over the navigation mesh by feeding its controller.
class AINavMesh : public engine::Component {
public:
    /// Stops the agent, or resumes it; a dead AI is not resumed.
    void pauseAI(bool state);

    bool partnerLocated = false;
    Ref<Transform> partner;
    bool useCustomNavMeshSpeed = false;
    float customNavMeshSpeed = 1;
    Ref<Transform> currentTarget;
    bool rangeToTargetReached = false;
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool useCustomMinDistance = false;
    float customMinDistance = 0;  ///< Metres.
    bool useDynamicObstacleDetection = false;
    Vec3 currentMovementDirection;
    bool followingTarget = false;

    void setTarget(Ref<Transform> target) {
        currentTarget = target;
        rangeToTargetReached = false;
    }
    /// A friendly target ends attacking, following, waiting and hiding.
    void setTargetType(bool isFriendly, bool isObject);
    virtual void removeTarget();
    void setOriginalUseDynamicObstacleDetection();
};

}  // namespace Velmora
