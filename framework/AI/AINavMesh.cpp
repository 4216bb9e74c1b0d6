#include "framework/AI/AINavMesh.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void AINavMesh::pauseAI(bool) {
    notBuilt();
}

}  // namespace Velmora
