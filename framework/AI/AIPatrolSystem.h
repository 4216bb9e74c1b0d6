#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Walks an AI character along the waypoint loops of a patrol while it has nothing better to do.
class AIPatrolSystem : public engine::Component {
public:
    bool paused = false;  ///< The walker does nothing while set.

    /// Heads for the waypoint nearest to the character; ignored while paused.
    void setClosestWayPoint();
    /// The argument is not used: the walk back to the patrol is at the return speed.
    void setReturningToPatrolState(bool state);
    /// Pauses the walker and stops the navigation's patrolling.
    void pausePatrolStateOnAI();
};

}  // namespace Velmora
