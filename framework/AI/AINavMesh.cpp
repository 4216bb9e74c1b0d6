#include "framework/AI/AINavMesh.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void AINavMesh::pauseAI(bool) {
    notBuilt();
}

void AINavMesh::setTargetType(bool, bool) {
    notBuilt();
}

void AINavMesh::removeTarget() {
    notBuilt();
}

void AINavMesh::setOriginalUseDynamicObstacleDetection() {
    notBuilt();
}

}  // namespace Velmora
