#include "framework/AI/AIPatrolSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void AIPatrolSystem::setClosestWayPoint() {
    notBuilt();
}

void AIPatrolSystem::setReturningToPatrolState(bool) {
    notBuilt();
}

void AIPatrolSystem::pausePatrolStateOnAI() {
    notBuilt();
}

}  // namespace Velmora
