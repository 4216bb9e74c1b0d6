/*
 * Forwards navigation requests to the player's nav mesh system, which has to be assigned before
 * any call; targets are handed over as positions, so nothing here follows one that moves
 * afterwards.
 */
#include "framework/Player/remotePlayerNavmeshOverride.h"

#include "engine/Scene/Scene.h"
#include "framework/PointAndClick/playerNavMeshSystem.h"

namespace Velmora {

using namespace engine;

void remotePlayerNavmeshOverride::setPlayerNavMeshEnabledState(bool state) {
    // Set first, so the flag already holds its new value while the system switches.
    mainPlayerNavMeshSystem->usingPlayerNavmeshExternally = state;
    mainPlayerNavMeshSystem->setPlayerNavMeshEnabledState(state);
    playerNavMeshActive = state;
}

void remotePlayerNavmeshOverride::setPlayerNavMeshTransformTargetPosition(Ref<Transform> target) {
    mainPlayerNavMeshSystem->checkRaycastPositionWithVector3(target->position());
}

void remotePlayerNavmeshOverride::setPlayerNavMeshTargetPosition() {
    mainPlayerNavMeshSystem->checkRaycastPositionWithVector3(transform().position());
}

void remotePlayerNavmeshOverride::setPlayerNavMeshWaypointTargetPosition(const List<Ref<Transform>>& waypoints) {
    mainPlayerNavMeshSystem->setNewWaypointList(waypoints);
}

}  // namespace Velmora
