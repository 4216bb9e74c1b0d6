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

void playerNavMeshSystem::enableCustomNavMeshSpeed(float) {
    notBuilt();
}

void playerNavMeshSystem::disableCustomNavMeshSpeed() {
    notBuilt();
}

void playerNavMeshSystem::enableCustomMinDistance(float) {
    notBuilt();
}

void playerNavMeshSystem::disableCustomMinDistance() {
    notBuilt();
}

void playerNavMeshSystem::setOriginalUseDynamicObstacleDetection() {
    notBuilt();
}

}  // namespace Velmora
