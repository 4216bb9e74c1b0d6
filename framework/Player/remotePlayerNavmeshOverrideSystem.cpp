/*
 * Starts or ends a scripted walk by driving the player's override component, which it looks up on
 * first use. Both directions switch navigation first and then deal with the destination or route.
 */
#include "framework/Player/remotePlayerNavmeshOverrideSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Search.h"
#include "framework/Player/remotePlayerNavmeshOverride.h"

namespace Velmora {

using namespace engine;

void remotePlayerNavmeshOverrideSystem::setRemoteNavmeshState() {
    setRemoteNavmeshStateExternally(activateNavmesh);
}

void remotePlayerNavmeshOverrideSystem::setRemoteNavmeshStateExternally(bool state) {
    if (state)
        activateRemoteNavmesh();
    else
        disableRemoteNavmesh();
}

bool remotePlayerNavmeshOverrideSystem::findPlayerOverride() {
    // The search runs only while the reference is empty; if it finds nothing, the caller returns
    // and the next call searches again.
    if (!mainRemotePlayerNavmeshOverride)
        mainRemotePlayerNavmeshOverride = findComponent<remotePlayerNavmeshOverride>();
    return static_cast<bool>(mainRemotePlayerNavmeshOverride);
}

void remotePlayerNavmeshOverrideSystem::activateRemoteNavmesh() {
    if (!findPlayerOverride()) return;
    mainRemotePlayerNavmeshOverride->enablePlayerNavMeshState();
    if (useWaypointList)
        mainRemotePlayerNavmeshOverride->setPlayerNavMeshWaypointTargetPosition(waypointList);
    else
        mainRemotePlayerNavmeshOverride->setPlayerNavMeshTransformTargetPosition(navmeshTargetTransform);
}

void remotePlayerNavmeshOverrideSystem::disableRemoteNavmesh() {
    if (!findPlayerOverride()) return;
    mainRemotePlayerNavmeshOverride->disablePlayerNavMeshState();
    // The empty list clears the route, so its waypoints don't linger after control is given back.
    if (useWaypointList) mainRemotePlayerNavmeshOverride->setPlayerNavMeshWaypointTargetPosition({});
}

}  // namespace Velmora
