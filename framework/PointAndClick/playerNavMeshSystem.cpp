#include "framework/PointAndClick/playerNavMeshSystem.h"

#include "engine/Core/Log.h"

namespace Velmora {

using namespace engine;

void playerNavMeshSystem::setPlayerNavMeshEnabledState(bool) {
    notBuilt();
}

void playerNavMeshSystem::checkRaycastPositionWithVector3(Vec3) {
    notBuilt();
}

void playerNavMeshSystem::setNewWaypointList(const List<Ref<Transform>>&) {
    notBuilt();
}

}  // namespace Velmora
