/*
 * Switches a player's camera to fixed views kept in zones, and builds and edits those zones in the
 * scene. At start the authored poses are recorded, then the views marked for it are applied:
 * getPlayerObject finds the player's camera manager, and setCameraTransform looks up the record
 * that owns the given camera position and hands it over. That order is needed, because the switch
 * does nothing without a manager. The editing half changes scene objects and lists together, takes
 * its zone and camera indices unchecked, and ends its edits with updateComponent.
 */
#include "framework/Camera/lockedCameraSystem.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/camera2_5dZoneLimitSystem.h"
#include "framework/Camera/cameraAxisComponentsInfo.h"
#include "framework/Camera/playerCamera.h"
#include "framework/EventSystem/eventTriggerSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Scaled seconds between the capture of the poses and the start-up views, so that every rig is ready.
constexpr float startUpViewDelay = 0.01f;
/// New cameras and waypoints placed by ray sit this far above the hit.
constexpr float placementHeightAboveHit = 0.1f;

// Lets callers pass a link that may be empty: an empty transform gives an empty object.
Ref<SceneObject> objectOf(Ref<Transform> transform) {
    return transform ? Ref(transform->object()) : nullptr;
}

}  // namespace

void cameraAxis::fireZoneEventOnEnter() const {
    // Three things must hold: events are on for this camera, the entry event is on by itself, and
    // at least one call has been entered for it.
    if (useZoneEvent && useZoneEventOnEnter && zoneEventOnEnter.authoredCount() > 0) zoneEventOnEnter();
}

void cameraAxis::fireZoneEventOnExit() const {
    if (useZoneEvent && useZoneEventOnExit && zoneEventOnExit.authoredCount() > 0) zoneEventOnExit();
}

void lockedCameraSystem::onStart() {
    // Recorded before the delayed switch, so the originals describe the authored rig and not one
    // that a view has already moved.
    captureCameraPoses();
    start(startWithAuthoredViewsLater());
}

// A missing part gives a warning and leaves its recorded values alone, while the other parts of
// the same camera are still captured. The list entries themselves must not be null, as each is
// dereferenced at once.
void lockedCameraSystem::captureCameraPoses() {
    for (const cameraElement& zone : lockedCameraList) {
        for (const Shared<cameraAxis>& held : zone.cameraTransformList) {
            cameraAxis& camera = *held;
            const auto warnMissing = [&](const std::string& beginning) {
                Log::warning("{}{} {} not found, check the locked camerasystem inspector", beginning, zone.name,
                             camera.name);
            };
            if (camera.axis)
                camera.originalPivotRotationY = camera.axis->localEulerAngles().y;
            else
                warnMissing("WARNING: camera axis on ");
            if (camera.cameraPosition) {
                camera.originalCameraRotationX = camera.cameraPosition->localEulerAngles().x;
                camera.originalCameraLocalPosition = camera.cameraPosition->localPosition();
                // Kept in the axis's own space, so the direction stays usable after the axis
                // turns; this needs both parts.
                if (camera.axis)
                    camera.originalCameraForward = camera.axis->directionToLocal(camera.cameraPosition->forward());
            } else {
                warnMissing("WARNING: camera position on ");
            }
            if (camera.axis)
                camera.originalCameraAxisLocalPosition = camera.axis->localPosition();
            else
                warnMissing("WARNING: camera axis on ");
            // The pivot is optional, so its absence gives no warning. Its position is kept in
            // world space, unlike the local positions above.
            if (camera.lockedCameraPivot)
                camera.originalLockedCameraPivotPosition = camera.lockedCameraPivot->position();
        }
    }
}

Routine lockedCameraSystem::startWithAuthoredViewsLater() {
    co_await seconds(startUpViewDelay);
    startWithAuthoredViews();
}

void lockedCameraSystem::startWithAuthoredViews() {
    // By index: a switch runs authored callbacks, which may change the lists.
    for (int zoneIndex = 0; zoneIndex < lockedCameraList.count(); zoneIndex++) {
        for (int cameraIndex = 0; cameraIndex < lockedCameraList[zoneIndex].cameraTransformList.count();
             cameraIndex++) {
            // The shared copy keeps the record alive if a callback drops it from the list during
            // the switch. Cameras are visited in list order, so of two marked for one player the
            // later is applied last.
            const Shared<cameraAxis> camera = lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
            if (!camera->startGameWithThisView) continue;
            if (camera->useMultiplePlayers) {
                // Copied so that the loop does not walk a list that a callback is changing.
                const List<Ref<SceneObject>> players = camera->playerForViewList;
                for (const Ref<SceneObject>& player : players)
                    if (player) switchWithoutTransitionUnlessAsked(*camera, player);
            } else if (camera->playerForView) {
                switchWithoutTransitionUnlessAsked(*camera, camera->playerForView);
            }
        }
    }
}

// The authored smoothCameraTransition is set aside for the length of the switch: with it on and
// smoothTransitionAtStart off, the record reads false during setCameraTransform and true again
// afterwards. An empty player keeps the current one.
void lockedCameraSystem::switchWithoutTransitionUnlessAsked(cameraAxis& camera, Ref<SceneObject> player) {
    const bool keepTransition = camera.smoothTransitionAtStart;
    if (!keepTransition) {
        camera.previoslyUseSmoohtTransitionState = camera.smoothCameraTransition;
        camera.smoothCameraTransition = false;
    }
    if (player) getPlayerObject(player);
    setCameraTransform(objectOf(camera.cameraPosition));
    if (!keepTransition) camera.smoothCameraTransition = camera.previoslyUseSmoohtTransitionState;
}

// Accepts a character or a vehicle. A character's hub gives the camera manager directly; for a
// driven vehicle the driver becomes currentPlayer and supplies it. When no hub is found,
// playerCameraManager keeps its former value.
void lockedCameraSystem::getPlayerObject(Ref<SceneObject> newPlayer) {
    if (!newPlayer) return;
    currentPlayer = newPlayer;
    if (const Ref<playerComponentsManager> hub = newPlayer->getComponent<playerComponentsManager>()) {
        playerCameraManager = hub->getPlayerCamera();
        return;
    }
    const Ref<vehicleHUDManager> vehicle = applyDamage::getVehicleHUDManager(newPlayer);
    if (!vehicle || !vehicle->isBeingDriven) return;
    currentPlayer = vehicle->getCurrentDriver();
    if (!currentPlayer) return;
    if (const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>())
        playerCameraManager = hub->getPlayerCamera();
}

void lockedCameraSystem::setCameraTransform(Ref<SceneObject> cameraTransform) {
    if (!playerCameraManager || !cameraTransform) return;
    // Asking for the view already in force changes nothing, so the same request may come
    // repeatedly.
    if (playerCameraManager->lockedCameraPosition == Ref(cameraTransform->transform())) return;

    for (int zoneIndex = 0; zoneIndex < lockedCameraList.count(); zoneIndex++) {
        for (int cameraIndex = 0; cameraIndex < lockedCameraList[zoneIndex].cameraTransformList.count();
             cameraIndex++) {
            // Fetched anew for each camera and not read after the switch, because a callback that
            // changes the lists could leave this reference dangling. The camera is held by a
            // shared copy for the same reason.
            cameraElement& zone = lockedCameraList[zoneIndex];
            const Shared<cameraAxis> camera = zone.cameraTransformList[cameraIndex];
            const bool matches = camera->cameraPosition == Ref(cameraTransform->transform());
            if (matches) {
                if (zone.setCameraToFree) {
                    playerCameraManager->setCameraToFreeOrLocked(playerCamera::typeOfCamera::free, camera);
                } else {
                    playerCameraManager->setCameraToFreeOrLocked(playerCamera::typeOfCamera::locked, camera);
                    // The zone limit is applied for locked views; a zone set to free only passes
                    // its record on.
                    if (camera->useCameraLimitSystem && camera->mainCamera2_5dZoneLimitSystem)
                        camera->mainCamera2_5dZoneLimitSystem->setCameraLimitOnPlayer(
                            playerCameraManager->playerControllerGameObject);
                }
            }
            // The switch may have run authored callbacks that changed the lists.
            if (zoneIndex < lockedCameraList.count()) lockedCameraList[zoneIndex].isCurrentCameraTransform = matches;
        }
    }
}

void lockedCameraSystem::findPlayerOnScene() {
    getPlayerObject(VLM_Utils::findMainPlayerOnScene());
}

void lockedCameraSystem::addLookAtCustomMultipleTargetsList(Ref<Transform> newTarget) {
    addOrRemoveLookAtCustomMultipleTargetsList(newTarget, true);
}

void lockedCameraSystem::removeLookAtCustomMultipleTargetsList(Ref<Transform> newTarget) {
    addOrRemoveLookAtCustomMultipleTargetsList(newTarget, false);
}

// Works on the first camera of the first zone. Adding a target already listed, or removing one
// that is not, changes nothing, so these calls create no duplicates.
void lockedCameraSystem::addOrRemoveLookAtCustomMultipleTargetsList(Ref<Transform> newTarget, bool addTarget) {
    if (lockedCameraList.empty() || lockedCameraList[0].cameraTransformList.empty()) return;
    List<Ref<Transform>>& targets = lockedCameraList[0].cameraTransformList[0]->lookAtCustomMultipleTargetsList;
    const bool present = targets.contains(newTarget);
    if (addTarget && !present) targets.add(newTarget);
    if (!addTarget && present) targets.remove(newTarget);
}

void lockedCameraSystem::assignPlayerToStartOnLockedCamera(Ref<SceneObject> newPlayer) {
    if (lockedCameraList.empty() || lockedCameraList[0].cameraTransformList.empty()) return;
    cameraAxis& camera = *lockedCameraList[0].cameraTransformList[0];
    camera.playerForView = newPlayer;
    // Read by startWithAuthoredViews, so a call after start-up does not switch the view.
    // playerForView counts there only while useMultiplePlayers is off.
    camera.startGameWithThisView = true;
    updateComponent();
}

// Authoring.

void lockedCameraSystem::addNewCameraZone() {
    cameraElement zone;
    zone.name = "New Camera Zone";
    // The zone's cameras are later created under this object, and removeCameraZone destroys it.
    zone.parentList = Ref(SceneObject::create(zone.name, Ref(transform())).transform());
    lockedCameraList.add(std::move(zone));
    updateComponent();
}

// Destroys the cameras, then their parent, then drops the entry. With updateList false the emptied
// zone stays listed for a caller that loops by index: dropping zone 0 of three inside the loop
// would move zone 1 into its place, and it would be skipped.
void lockedCameraSystem::removeCameraZone(int zoneIndex, bool updateList) {
    removeAllCameraTransformElements(zoneIndex);
    destroyNow(objectOf(lockedCameraList[zoneIndex].parentList));
    if (updateList) lockedCameraList.removeAt(zoneIndex);
    updateComponent();
}

void lockedCameraSystem::removeAllCameraZones() {
    for (int zoneIndex = 0; zoneIndex < lockedCameraList.count(); zoneIndex++) removeCameraZone(zoneIndex, false);
    lockedCameraList.clear();
    updateComponent();
}

// Looks along the editor's view and lifts the spot off the surface: a hit at height 2 gives 2.1.
// With no view or no hit, this object's own position is used unchanged.
Vec3 lockedCameraSystem::placementByRay() const {
    const Ref<Camera> view = VLM_Utils::getCameraEditor();
    if (view) {
        const Transform& eye = view->transform();
        if (const auto hit = Physics::castRay(eye.position(), eye.forward(), infinity, layerToPlaceNewCamera))
            return hit->point + Vec3::up * placementHeightAboveHit;
    }
    return transform().position();
}

void lockedCameraSystem::addNewCameraTransformElememnt(int zoneIndex) {
    cameraElement& zone = lockedCameraList[zoneIndex];
    const int count = zone.cameraTransformList.count();
    Vec3 position = transform().position();
    Quat rotation;
    // The first camera, or any while the ray switch is on, is placed by ray with the default
    // rotation. Otherwise the new one starts on top of the last, turned the same way.
    if (count == 0 || useRaycastToPlaceCameras) {
        position = placementByRay();
    } else {
        const Transform& last = *zone.cameraTransformList.back()->cameraParentTransform;
        position = last.position();
        rotation = last.rotation();
    }

    const Ref<SceneObject> instance = instantiate(cameraTransformTemplate, position, rotation, zone.parentList);
    // Numbered from the count before adding, so the third camera gets 3. After a removal from the
    // middle a number can come up again, so names do not serve as unique keys.
    instance->setName("Locked Camera Position " + std::to_string(count + 1));
    // The template has to carry this component, which names the parts of the new rig. They are
    // copied into the record before the component is destroyed below.
    const Ref<cameraAxisComponentsInfo> carried = instance->getComponent<cameraAxisComponentsInfo>();

    const Shared<cameraAxis> camera = makeShared<cameraAxis>();
    camera->name = "Camera " + std::to_string(count + 1);
    camera->axis = carried->cameraAxisInfo.axis;
    camera->cameraPosition = carried->cameraAxisInfo.cameraPosition;
    camera->cameraTriggerParentTransform = carried->cameraAxisInfo.cameraTriggerParentTransform;
    camera->triggerTransform = carried->cameraAxisInfo.triggerTransform;
    camera->cameraParentTransform = carried->cameraAxisInfo.cameraParentTransform;
    zone.cameraTransformList.add(camera);

    if (const Ref<eventTriggerSystem> trigger = instance->getComponentInChildren<eventTriggerSystem>(Inactive::Include))
        if (!trigger->eventList.empty()) trigger->eventList[0].objectToCall = Ref(object());
    if (const Ref<BoxCollider> box = instance->getComponentInChildren<BoxCollider>(Inactive::Include))
        box->transform().setLocalScale(eventTriggerScale);
    destroyNow(carried);
    updateComponent();
}

// Removes the scene objects and leaves the list entry for the caller to drop.
void lockedCameraSystem::destroyCamera(cameraElement& zone, int cameraIndex) {
    destroyNow(objectOf(zone.cameraTransformList[cameraIndex]->cameraParentTransform));
}

void lockedCameraSystem::removeNewCameraTransformElememnt(int zoneIndex, int cameraIndex, bool updateList) {
    cameraElement& zone = lockedCameraList[zoneIndex];
    destroyCamera(zone, cameraIndex);
    if (updateList) zone.cameraTransformList.removeAt(cameraIndex);
    updateComponent();
}

void lockedCameraSystem::removeAllCameraTransformElements(int zoneIndex) {
    cameraElement& zone = lockedCameraList[zoneIndex];
    // The entries stay until the loop is over, so the indices hold, and are then cleared together.
    for (int cameraIndex = 0; cameraIndex < zone.cameraTransformList.count(); cameraIndex++)
        destroyCamera(zone, cameraIndex);
    zone.cameraTransformList.clear();
    updateComponent();
}

void lockedCameraSystem::duplicateLockedCamera(int zoneIndex, int cameraIndex) {
    // The new camera goes to the end of the same zone, so cameraIndex still means the original and
    // back() is the copy. Part positions and trigger scales are carried over; rotations and the
    // record's settings are those of a new camera.
    addNewCameraTransformElememnt(zoneIndex);
    cameraElement& zone = lockedCameraList[zoneIndex];
    const Shared<cameraAxis> original = zone.cameraTransformList[cameraIndex];
    const Shared<cameraAxis> copy = zone.cameraTransformList.back();
    // Parent first: moving a parent carries its children along, so a child placed earlier would be
    // shifted again.
    copy->cameraParentTransform->setPosition(original->cameraParentTransform->position());
    copy->axis->setPosition(original->axis->position());
    copy->cameraPosition->setPosition(original->cameraPosition->position());
    copy->cameraTriggerParentTransform->setPosition(original->cameraTriggerParentTransform->position());

    const int copyIndex = zone.cameraTransformList.count() - 1;
    for (int triggerIndex = 0; triggerIndex < original->triggerTransform.count(); triggerIndex++) {
        // Triggers that came with the template are used up first. With one there and three in the
        // original, indices 1 and 2 each append another, which lands exactly at triggerIndex.
        if (triggerIndex >= copy->triggerTransform.count()) addCameraTrigger(zoneIndex, copyIndex);
        const Transform& from = *original->triggerTransform[triggerIndex];
        Transform& to = *copy->triggerTransform[triggerIndex];
        to.setPosition(from.position());
        to.setLocalScale(from.localScale());
    }
    updateComponent();
}

Ref<SceneObject> lockedCameraSystem::newTrigger(cameraAxis& camera) {
    Vec3 position = transform().position();
    Quat rotation;
    Vec3 scale = Vec3::one;
    // A further trigger starts as a twin of the last one; the first takes this system's position
    // and a scale of one. The caller has to enter the result in triggerTransform.
    if (!camera.triggerTransform.empty()) {
        const Transform& last = *camera.triggerTransform.back();
        position = last.position();
        rotation = last.rotation();
        scale = last.localScale();
    }
    const Ref<SceneObject> trigger =
        instantiate(cameraTriggerTemplate, position, rotation, camera.cameraTriggerParentTransform);
    trigger->setName("Camera Event Trigger");
    trigger->transform().setLocalScale(scale);
    return trigger;
}

void lockedCameraSystem::addCameraTrigger(int zoneIndex, int cameraIndex) {
    cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    const Ref<SceneObject> trigger = newTrigger(camera);
    camera.triggerTransform.add(Ref(trigger->transform()));
    if (const Ref<eventTriggerSystem> events = trigger->getComponentInChildren<eventTriggerSystem>(Inactive::Include)) {
        // The event sends the camera's position object, which is what setCameraTransform compares
        // to find the record. A trigger with an empty event list is left unwired.
        if (!events->eventList.empty()) {
            events->eventList[0].objectToCall = Ref(object());
            events->eventList[0].objectToSend = objectOf(camera.cameraPosition);
        }
    }
    updateComponent();
}

// With updateList false the object is destroyed but its entry stays, so the other indices do not
// shift for a caller that clears the list itself.
void lockedCameraSystem::removeCameraTrigger(int zoneIndex, int cameraIndex, int triggerIndex, bool updateList) {
    cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    destroyNow(objectOf(camera.triggerTransform[triggerIndex]));
    if (updateList) camera.triggerTransform.removeAt(triggerIndex);
    updateComponent();
}

void lockedCameraSystem::removeAllCameraTriggers(int zoneIndex, int cameraIndex) {
    cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    for (const Ref<Transform>& trigger : camera.triggerTransform) destroyNow(objectOf(trigger));
    camera.triggerTransform.clear();
    updateComponent();
}

void lockedCameraSystem::selectCurrentTrigger(int zoneIndex, int cameraIndex, int triggerIndex) {
    const cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    VLM_Utils::setActiveGameObjectInEditor(objectOf(camera.triggerTransform[triggerIndex]));
}

void lockedCameraSystem::addWaypoint(int zoneIndex, int cameraIndex) {
    cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    Vec3 position = transform().position();
    Quat rotation;
    // The first waypoint is placed by ray even with the switch off, as there is no earlier one to
    // start from.
    if (camera.waypointList.empty() || camera.useRaycastToPlaceWaypoints) {
        position = placementByRay();
    } else {
        position = camera.waypointList.back()->position();
        rotation = camera.waypointList.back()->rotation();
    }
    // The parent is made on first need and reused afterwards. It takes its pose before a new
    // waypoint hangs under it, so that waypoint is not dragged along.
    if (!camera.waypointParentTransform) {
        Transform& parent = SceneObject::create("Waypoint List Parent", camera.cameraParentTransform).transform();
        parent.setPose(transform().position(), transform().rotation());
        camera.waypointParentTransform = Ref(parent);
    }
    Transform& waypoint = SceneObject::create("Waypoint " + std::to_string(camera.waypointList.count() + 1),
                                              camera.waypointParentTransform)
                              .transform();
    waypoint.setPose(position, rotation);
    camera.waypointList.add(Ref(waypoint));
    updateComponent();
}

void lockedCameraSystem::removeWaypoint(int zoneIndex, int cameraIndex, int waypointIndex, bool updateList) {
    cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    destroyNow(objectOf(camera.waypointList[waypointIndex]));
    if (updateList) camera.waypointList.removeAt(waypointIndex);
    updateComponent();
}

void lockedCameraSystem::removeAllWaypoints(int zoneIndex, int cameraIndex) {
    cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    for (const Ref<Transform>& waypoint : camera.waypointList) destroyNow(objectOf(waypoint));
    camera.waypointList.clear();
    updateComponent();
}

void lockedCameraSystem::addLockedCameraPivot(int zoneIndex, int cameraIndex) {
    cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    // One pivot per camera: a second call changes nothing. The new pivot is posed before it
    // becomes the axis's parent, because a later pose change would carry the axis with it.
    if (camera.lockedCameraPivot) return;
    Transform& pivot = SceneObject::create("Camera Pivot", camera.cameraParentTransform).transform();
    pivot.setPose(camera.axis->position(), camera.axis->rotation());
    camera.lockedCameraPivot = Ref(pivot);
    camera.axis->setParent(Ref(pivot));
    updateComponent();
}

namespace {

/// A pivot and its look direction under the camera's pivot, at its origin.
void addAimPivot(cameraAxis& camera, const char* pivotName, const char* lookName, Ref<Transform> cameraAxis::*pivot,
                 Ref<Transform> cameraAxis::*look) {
    // addLockedCameraPivot has to come first; without that pivot nothing is made. The member
    // pointers say which pair of links to fill, so the 2.5d and top-down variants share this code.
    if (!camera.lockedCameraPivot) return;
    Transform& newPivot = SceneObject::create(pivotName, camera.lockedCameraPivot).transform();
    newPivot.setLocalPose(Vec3::zero, Quat());
    Transform& newLook = SceneObject::create(lookName, Ref(newPivot)).transform();
    newLook.setLocalPose(Vec3::zero, Quat());
    camera.*pivot = Ref(newPivot);
    camera.*look = Ref(newLook);
}

}  // namespace

void lockedCameraSystem::addLockedCameraPivot2_5d(int zoneIndex, int cameraIndex) {
    addAimPivot(*lockedCameraList[zoneIndex].cameraTransformList[cameraIndex], "2.5d Pivot", "2.5d Look Direction",
                &cameraAxis::pivot2_5d, &cameraAxis::lookDirection2_5d);
    updateComponent();
}

void lockedCameraSystem::addLockedCameraPivotTopDown(int zoneIndex, int cameraIndex) {
    addAimPivot(*lockedCameraList[zoneIndex].cameraTransformList[cameraIndex], "Top Down Pivot",
                "Top Down Look Direction", &cameraAxis::topDownPivot, &cameraAxis::topDownLookDirection);
    updateComponent();
}

void lockedCameraSystem::setLockedCameraToEditorCameraPosition(int zoneIndex, int cameraIndex) {
    const Ref<Camera> view = VLM_Utils::getCameraEditor();
    if (!view) return;
    cameraAxis& camera = *lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    const Transform& eye = view->transform();
    const Vec3 viewAngles = eye.eulerAngles();
    // In this combination the view gives its position only; the camera keeps its own local
    // rotation, and the axis takes over the pivot's angles.
    const bool followingTopDown = camera.useTopDownView && camera.followPlayerPosition && camera.lockedCameraPivot;
    if (followingTopDown) {
        // Read before the pivot is reset, which would wipe the angles that the axis needs.
        const Vec3 pivotAngles = camera.lockedCameraPivot->eulerAngles();
        camera.lockedCameraPivot->setLocalPose(Vec3::zero, Quat());
        camera.axis->setPose(eye.position(), Quat::euler(pivotAngles));
        camera.cameraPosition->setLocalPose(Vec3::zero, camera.cameraPosition->localRotation());
    } else {
        // Yaw goes to the axis, pitch to the camera below it, and roll is dropped: a view at (30,
        // 120, 5) gives the axis (0, 120, 0) and the camera (30, 0, 0).
        camera.axis->setPose(eye.position(), Quat::euler({0, viewAngles.y, 0}));
        camera.cameraPosition->setLocalEulerAngles({viewAngles.x, 0, 0});
        if (camera.lockedCameraPivot) {
            // The axis is taken out while the pivot moves to it; left as a child, it would be
            // dragged off the spot just set.
            camera.axis->setParent(camera.cameraParentTransform);
            camera.lockedCameraPivot->setPose(camera.axis->position(), camera.axis->rotation());
            camera.axis->setParent(camera.lockedCameraPivot);
        }
    }
    updateComponent();
}

void lockedCameraSystem::setEditorCameraPositionToLockedCamera(int zoneIndex, int cameraIndex) {
    setEditorCameraPosition(lockedCameraList[zoneIndex].cameraTransformList[cameraIndex]->cameraPosition);
}

void lockedCameraSystem::setEditorCameraPosition(Ref<Transform> transformToUse) {
    VLM_Utils::alignViewToObject(transformToUse);
}

void lockedCameraSystem::changeViewToCameraInEditor(int zoneIndex, int cameraIndex) {
    // A player must have been set beforehand, as by getPlayerObject or findPlayerOnScene. Passing
    // none below keeps that player and its camera manager.
    if (!currentPlayer) return;
    const Shared<cameraAxis> camera = lockedCameraList[zoneIndex].cameraTransformList[cameraIndex];
    switchWithoutTransitionUnlessAsked(*camera, nullptr);
}

void lockedCameraSystem::setGizmosState(bool state) {
    for (cameraElement& zone : lockedCameraList) zone.showGizmo = state;
    updateComponent();
}

// Renames the zone's parent object in the scene; the name in the zone record is left alone.
void lockedCameraSystem::setCameraParentListName(const std::string& newName, int zoneIndex) {
    if (const Ref<SceneObject> zoneObject = objectOf(lockedCameraList[zoneIndex].parentList))
        zoneObject->setName(newName);
    updateComponent();
}

// Reaches an eventTriggerSystem on the trigger object itself, and passes over empty links and
// triggers without one.
void lockedCameraSystem::updateTriggers() {
    for (const cameraElement& zone : lockedCameraList)
        for (const Shared<cameraAxis>& camera : zone.cameraTransformList)
            for (const Ref<Transform>& trigger : camera->triggerTransform)
                if (trigger)
                    if (const Ref<eventTriggerSystem> events = trigger->getComponent<eventTriggerSystem>())
                        events->dontUseDelay = true;
    updateComponent();
}

void lockedCameraSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

// Writes one flag, chosen by member pointer, in every camera of every zone, replacing what had
// been set camera by camera. The setters below differ only in the flag they pass.
void lockedCameraSystem::setFlagOnAllCameras(bool cameraAxis::*flag, bool state) {
    for (const cameraElement& zone : lockedCameraList)
        for (const Shared<cameraAxis>& camera : zone.cameraTransformList) (*camera).*flag = state;
    updateComponent();
}

void lockedCameraSystem::setAllCamerasAsPointAndClickOrFree(bool state) {
    setFlagOnAllCameras(&cameraAxis::usePointAndClickSystem, state);
}

void lockedCameraSystem::setCanChangeCameraToFreeViewByInputInAllCameras(bool state) {
    setFlagOnAllCameras(&cameraAxis::canChangeCameraToFreeViewByInput, state);
}

// Leaves useRelativeMovementToLockedCamera as it is, so turning one control style on does not turn
// the other off.
void lockedCameraSystem::setAllCamerasAsTankControlsOrRegular(bool state) {
    setFlagOnAllCameras(&cameraAxis::useTankControls, state);
}

void lockedCameraSystem::setAllCamerasAsRelativeMovementsOrRegular(bool state) {
    setFlagOnAllCameras(&cameraAxis::useRelativeMovementToLockedCamera, state);
}

// changeRootMotionActive and useRootMotionActive are separate flags, so a caller that wants both
// set has to make both calls.
void lockedCameraSystem::setAllCamerasAsChangeRootMotionEnabledOrDisabled(bool state) {
    setFlagOnAllCameras(&cameraAxis::changeRootMotionActive, state);
}

void lockedCameraSystem::setAllCamerasAsUseRootMotionEnabledOrDisabled(bool state) {
    setFlagOnAllCameras(&cameraAxis::useRootMotionActive, state);
}

void lockedCameraSystem::setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(bool state) {
    setFlagOnAllCameras(&cameraAxis::clampAimDirections, state);
}

}  // namespace Velmora
