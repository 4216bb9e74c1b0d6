/*
 * Finds the surfaces between two points with a capsule and turns the result into claims on a
 * shared manager, which does the fading. Each update runs in a fixed order: follow a change in
 * device use, claim what was hit, then release what was missed. `surfaceObjectList` holds this
 * frame's hits, while `currentSurfaceObjectFoundList` carries the claims from frame to frame. The
 * manager counts claims by player ID, so a surface stays see-through while another player still
 * needs it.
 */
#include "framework/Camera/setTransparentSurfaces.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/setTransparentSurfacesSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

// The manager is shared by the scene, so one that already exists is used first, and a new one is
// created only if the search finds none.
void setTransparentSurfaces::onStart() {
    if (!setTransparentSurfacesManager) {
        setTransparentSurfacesManager = findComponent<setTransparentSurfacesSystem>();
        if (!setTransparentSurfacesManager) {
            VLM_Utils::instantiateMainManagerOnSceneWithType<setTransparentSurfacesSystem>(mainManagerName);
            setTransparentSurfacesManager = findComponent<setTransparentSurfacesSystem>();
        }
    }
    if (playerControllerManager) playerID = playerControllerManager->playerID;
    if (checkSurfaceActiveAtStart) setCheckSurfaceActiveState(true);
}

void setTransparentSurfaces::setCheckSurfaceActiveState(bool state) {
    // With the check disabled, a request to stop is ignored as well as one to start.
    if (!checkSurfaceEnabled) return;
    checkSurfaceActive = state;
    if (state) {
        fireIf(useEventsOnStartCheckSurface, eventOnStartCheckSurface);
        return;
    }
    if (setTransparentSurfacesManager) {
        for (const Ref<SceneObject>& surface : currentSurfaceObjectFoundList.snapshot()) {
            const int index = setTransparentSurfacesManager->surfaceObjectList.indexOf(surface);
            if (index >= 0) setTransparentSurfacesManager->removePlayerIDToSurface(playerID, index);
        }
        // Runs after this player's claims are gone, so that only surfaces still claimed by someone
        // else stay transparent.
        setTransparentSurfacesManager->checkSurfacesToRemove();
    }
    fireIf(useEventsOnStopCheckSurface, eventOnStopCheckSurface);
}

void setTransparentSurfaces::onUpdate() {
    if (!checkSurfaceActive || !setTransparentSurfacesManager) return;

    const Ref<Transform> origin = lockedCameraActive ? rayOriginPositionLockedCamera : rayOriginPositionFreeCamera;
    const Ref<Transform> target = lockedCameraActive ? rayTargetPositionLockedCamera : rayTargetPositionFreeCamera;
    playerLocated = origin && target;
    if (!playerLocated) return;

    currentRayOriginPosition = origin->position();
    currentRayTargetPosition = target->position();
    distanceToTarget = VLM_Utils::distance(currentRayOriginPosition, currentRayTargetPosition);
    rayDirection = (currentRayOriginPosition - currentRayTargetPosition).normalized();
    // A capsule whose ends reach the camera and the character exactly.
    point1 = currentRayOriginPosition - rayDirection * capsuleCastRadius;
    // The direction points from the target back to the origin, hence the minus for the first point
    // and the plus here. With 5 metres between them and a radius of 0.3, the sphere centres lie
    // 0.3 and 4.7 metres from the origin.
    point2 = currentRayTargetPosition + rayDirection * capsuleCastRadius;
    const List<Ref<Collider>> hits = Physics::overlapCapsule(point1, point2, capsuleCastRadius, layer);

    surfaceFound = hits.count() > 0;
    // The events mark changes only: an update that finds nothing fires no event unless the one
    // before it had found something.
    if (surfaceFound != surfaceFoundPreviously) {
        surfaceFoundPreviously = surfaceFound;
        if (surfaceFound)
            fireIf(useEventOnSurfaceFound, eventOnSurfaceFound);
        else
            fireIf(useEventOnNoSurfaceFound, eventOnNoSurfaceFound);
    }

    checkDeviceUse();
    claimSurfacesHit(hits);
    // Needs the hits that `claimSurfacesHit` has just gathered; run before it, this would judge
    // surfaces by the previous frame.
    releaseSurfacesMissed();
}

void setTransparentSurfaces::checkDeviceUse() {
    if (!playerControllerManager) return;
    playerIsUsingDevices = playerControllerManager->usingDevice;
    // Acts only when device use begins or ends, otherwise the fades would be started again every
    // frame.
    if (playerIsUsingDevices == playerIsUsingDevicesPreviously) return;
    playerIsUsingDevicesPreviously = playerIsUsingDevices;
    for (const Ref<SceneObject>& surface : currentSurfaceObjectFoundList) {
        const int index = setTransparentSurfacesManager->surfaceObjectList.indexOf(surface);
        if (index >= 0)
            setTransparentSurfacesManager->changeSurfacesToTransparentOrRegularTemporaly(playerID, index,
                                                                                         !playerIsUsingDevices);
    }
}

void setTransparentSurfaces::claimSurfacesHit(const List<Ref<Collider>>& hits) {
    surfaceObjectList.clear();
    for (const Ref<Collider>& hit : hits) {
        const Ref<SceneObject> surface = Ref(hit->object());
        // The surface has to be on the manager's record before it is claimed below, since
        // `addPlayerIDToSurface` ignores a surface it doesn't find.
        if (setTransparentSurfacesManager->listContainsSurface(surface))
            setTransparentSurfacesManager->checkSurfaceToSetTransparentAgain(surface);
        else if (useCustomShader)
            setTransparentSurfacesManager->addNewSurface(surface, customShader);
        else
            setTransparentSurfacesManager->addNewSurface(surface, std::nullopt);

        if (!currentSurfaceObjectFoundList.contains(surface)) {
            currentSurfaceObjectFoundList.add(surface);
            setTransparentSurfacesManager->addPlayerIDToSurface(playerID, surface);
        }
        surfaceObjectList.add(surface);
    }
}

// Goes through every surface on the manager's record, including those other players have claimed,
// and drops only this player's ID from the ones not hit this frame.
void setTransparentSurfaces::releaseSurfacesMissed() {
    setTransparentSurfacesSystem& manager = *setTransparentSurfacesManager;
    for (int index = 0; index < manager.surfaceInfoList.count(); index++) {
        setTransparentSurfacesSystem::surfaceInfo& surface = manager.surfaceInfoList[index];
        if (surfaceObjectList.contains(surface.surfaceObject)) continue;
        if (surface.playerIDs.contains(playerID)) manager.removePlayerIDToSurface(playerID, index);
        currentSurfaceObjectFoundList.remove(surface.surfaceObject);
        // A surface already on its way back is left alone; starting its fade again each frame
        // would also reset its count of finished materials.
        if (surface.numberOfPlayersFound < 1 && !surface.changingToOriginalActive) {
            const int surfaces = manager.surfaceInfoList.count();
            manager.setSurfaceToRegular(index, true);
            // The record can shrink inside the call, at once for a surface without materials. The
            // next surface then sits at this index, so the index steps back, and `surface` must
            // not be used any more.
            if (manager.surfaceInfoList.count() < surfaces) index--;
        }
    }
}

}  // namespace Velmora
