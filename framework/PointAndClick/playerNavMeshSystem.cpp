/*
 * Turns presses on the screen into walks of the player character along the navigation mesh. While
 * switched on, a routine runs the update: presses become rays, a ray's hit becomes
 * `positionToReach`, and `walkToPressedPoint` finds a path there and makes the marker
 * `targetToReach`. Points and waypoints handed from outside join the same path. `navigate` then
 * steers toward `targetToReach` on each pass until `arrive` or `removeTarget` clears it, and
 * `moveNavMesh` hands the movement to the player controller. A press on a device may stop at the
 * element panel instead of starting a walk. `onStart` has to run before a target is given, since
 * it supplies the marker.
 */
#include "framework/PointAndClick/playerNavMeshSystem.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RayHit.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Pointers.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Health/applyDamage.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/LocalizationSystem/pointAndClickLocalizationManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/PointAndClick/pointAndClickElement.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr const char* markerName = "Transform To Follow (Nav Mesh)";

/// The camera whose picture the player sees at a point of the screen: the last one to draw a picture of its own
/// there, such as a watchtower's view over the player's.
Ref<Camera> cameraSeenAt(Vec2 point, const Ref<Camera>& fallback) {
    const List<Ref<Camera>> cameras = Camera::all();
    // Counts down from the last camera: with three cameras it tries 2, 1 and 0, and with none it
    // goes straight to the fallback.
    for (int index = cameras.count(); index-- > 0;) {
        const Ref<Camera>& camera = cameras[index];
        // A camera with a target of its own draws into that target rather than onto the screen, so
        // a press can't be meant for its picture.
        if (camera->target || !camera->pixelRect().contains(point)) continue;
        if (camera->background == Camera::Background::Sky || camera->background == Camera::Background::Color)
            return camera;
    }
    return fallback;
}
/// Seconds between two runs of the update, which is once a frame.
constexpr float updateInterval = 0.00001f;
/// Metres above a point handed from outside, or a standing point, at which the downward ray starts, so that it meets
/// the ground that the point lies on rather than starting on it and passing through.
constexpr float pressLift = 0.2f;
/// Metres above a pressed point from which a physical object's or a vehicle's floor is looked for.
constexpr float floorSearchLift = 1;
// Metres, counted from the lifted start of the ray: with a lift of 1 the search reaches 99 metres
// below the pressed point.
constexpr float floorSearchLength = 100;
// Metres along the floor's normal by which the point to reach is held off the floor that was
// found.
constexpr float floorOffset = 0.1f;
/// Metres off a steep surface from which the ground below it is looked for.
constexpr float steepSearchOffset = 0.1f;

}  // namespace

playerNavMeshSystem::playerNavMeshSystem() {
    // The flag is inherited, so it can't stand in the initialiser list and is given its value
    // here.
    showPathRenderer = true;
}

// Defined here because the header only forward-declares several classes that its references point
// to, while the includes above make them complete.
playerNavMeshSystem::~playerNavMeshSystem() = default;

// Falls back to this object's own transform as long as `playerTransform` is unset, so callers get
// a usable transform even before `onStart`.
Ref<Transform> playerNavMeshSystem::walkerTransform() const {
    return playerTransform ? playerTransform : Ref<Transform>(transform());
}

// The marker is made and hidden before the navigation is switched on, because switching on shows
// it again. The flag `playerNavMeshEnabled` set in the scene is only a wish until then: going
// through the setter is what starts the update and tells the controller, the camera and the menu.
void playerNavMeshSystem::onStart() {
    if (!playerTransform) playerTransform = Ref(playerControllerManager->transform());
    startWalking();
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!transformToFollow) transformToFollow = Ref(SceneObject::create(markerName).transform());
    transformToFollow->object().setActive(false);
    if (playerNavMeshEnabled) setPlayerNavMeshEnabledState(true);
}

// Switching

void playerNavMeshSystem::setPlayerNavMeshEnabledState(bool state) {
    switchOn(state, true);
}

void playerNavMeshSystem::enablePlayerNavmeshWithoutPointAndClick(bool state) {
    switchOn(state, false);
}

// Brings the agent, the controller and the camera to the same state in one go, and with
// `withPointAndClick` also the menu, the cursor and the marker. It may be called repeatedly with
// the same state, since the old routine is stopped before another can start.
void playerNavMeshSystem::switchOn(bool state, bool withPointAndClick) {
    playerNavMeshEnabled = state;
    // The rig's camera is fetched only when none is set, and remembered as such, because
    // `pressCamera` looks for views drawn over it only in that case.
    if (state && !mainCamera) {
        mainCamera = playerCameraManager->getMainCamera();
        mainCameraFromRig = true;
    }
    // Stopping first, whatever the new state, keeps a second switch-on from leaving two update
    // loops running side by side.
    updateRoutine.stop();
    agent->setEnabled(state);
    playerControllerManager->setPlayerNavMeshEnabledState(state);
    playerCameraManager->setPlayerNavMeshEnabledState(state);
    if (withPointAndClick) {
        pauseManager->usingPointAndClickState(state);
        if (!showCursorPaused) {
            pauseManager->showOrHideCursor(state);
            pauseManager->changeCursorState(!state);
            pauseManager->showOrHideMouseCursorController(state);
        }
    }
    if (!state) removeTarget();
    if (withPointAndClick && transformToFollow) transformToFollow->object().setActive(state);
    if (state) updateRoutine = start(updateEveryFrame());
}

// Has no end of its own: it runs until `switchOn` stops the routine.
Routine playerNavMeshSystem::updateEveryFrame() {
    while (true) {
        update();
        co_await seconds(updateInterval);
    }
}

// Each frame

void playerNavMeshSystem::update() {
    if (!playerNavMeshEnabled) return;
    if (playerControllerManager->isGamePaused() || playerControllerManager->isPlayerMenuActive()) return;
    if (playerControllerManager->isPlayerDead()) return standDownWhileDead();
    if (!usingPlayerNavmeshExternally && !readPresses()) return;
    if (navMeshPaused) {
        stopNavigating();
        return;
    }
    navigate();
}

// A dead player is walked nowhere: a click takes him nowhere, the walk that a click gave him ends, and the panel, whose
// buttons would use a device for a body, goes until a press on an element fills it again. A walk handed from outside,
// as a scripted route, belongs to whoever gave it: it waits, and goes on once he is up, or it would hold the clicks
// off for good.
void playerNavMeshSystem::standDownWhileDead() {
    if (targetToReach && !usingPlayerNavmeshExternally) removeTarget();
    stopNavigating();
    disablePanelInfo();
}

// Hovering is tested for a touch in any phase, but only one that has just begun counts as a press.
// A press that begins over the panel returns at once, so later touches of the same pass are not
// looked at and the pass does not navigate.
bool playerNavMeshSystem::readPresses() {
    checkDeviceUseChange();
    // A first press on a device expires here. With `timeBetweenClicks` at 0.5 and a press at 10.0,
    // it is forgotten on the first pass after 10.5, so a press at 10.6 counts as a first one
    // again.
    if (useDoubleClickToMoveTowardDevices && lastTimePressed > 0 && Time::now() > lastTimePressed + timeBetweenClicks)
        forgetPreviousElement();

    for (const Touch& touch : touchJoystick::currentTouches(touchPlatform)) {
        if (useCheckHoverPointAndClickElements && !playerIsUsingDevice) hoverTest(touch.position);
        if (touch.phase != TouchPhase::Began) continue;

        currentTouchPosition = touch.position;
        // The panel's buttons own a press that begins over them.
        if (pointAndClickPanel)
            for (const WidgetHit& hit : Pointers::raycast(touch.position))
                if (hit.object && hit.object->transform().isWithin(pointAndClickPanel->transform())) return false;
        checkRaycastPosition(pressCamera(touch.position)->screenRay(touch.position));
    }
    return true;
}

/// A camera set in the scene takes every press. The rig's, taken in its place, stands for what the player sees, so a
/// view drawn over it, such as a watchtower's, takes the presses made on it: they go where they were seen.
Ref<Camera> playerNavMeshSystem::pressCamera(Vec2 point) const {
    return mainCameraFromRig ? cameraSeenAt(point, mainCamera) : mainCamera;
}

// Acts only on the change between using and not using a device. The new state is stored before the
// panel is looked at, so a change that finds no element or panel is spent and not caught up later.
void playerNavMeshSystem::checkDeviceUseChange() {
    const bool usingDevice = playerControllerManager->isUsingDevice();
    if (usingDevice == playerIsUsingDevice) return;
    playerIsUsingDevice = usingDevice;
    if (!currentPointAndClickElement || !usePointAndClickPanel || !pointAndClickPanel) return;
    const bool panelShown = pointAndClickPanel->active();
    if (usingDevice && panelShown && currentPointAndClickElement->disablePanelAfterUse) setPanelActive(false);
    if (!usingDevice && !panelShown && currentPointAndClickElement->activePanelAfterStopUse) setPanelActive(true);
}

// Gives one pass of steering. Without a target or a working agent it sends a zero move, so that
// the controller does not go on with the last one, and lets the look swing back to the character's
// forward.
void playerNavMeshSystem::navigate() {
    onGround = playerControllerManager->isPlayerOnGround();
    if (landOrWaitForGround()) return;
    if (!targetToReach || !agent->isActiveAndEnabled()) {
        turnLookAlong(walkerTransform()->forward());
        moveNavMesh(Vec3::zero, false, false);
        stopNavigating();
        return;
    }
    // Aiming cancels the walk for good rather than pausing it: the target is gone, and a new press
    // is needed afterwards.
    if (playerControllerManager->isPlayerAiming()) {
        removeTarget();
        return;
    }

    const Vec3 targetPosition = targetToReach->position();
    const float distanceToTarget = distance(walkerPosition(), targetPosition);
    // The element's own distance goes before the kind of target, an object before a surface, and a
    // target that is neither is a friend or an enemy. `useCustomMinDistance` is applied last and
    // so overrides them all: with 2 for objects and a custom 5, the character stops at 5.
    if (useCustomElementMinDistance)
        currentMinDistance = customElementMinDistance;
    else if (targetIsObject)
        currentMinDistance = minDistanceToObjects;
    else if (targetIsSurface)
        currentMinDistance = minDistanceToSurface;
    else
        currentMinDistance = targetIsFriendly ? minDistanceToFriend : minDistanceToEnemy;
    if (useCustomMinDistance) currentMinDistance = customMinDistance;

    if (distanceToTarget <= currentMinDistance) return arrive();

    navSpeed = smoothSpeedWhenCloseToTarget ? approachFactor(distanceToTarget) : 1;
    followingTarget = true;
    turnLookAlong(targetPosition - rayCastPosition->position());
    followPath(targetPosition + targetToReach->up() * positionOffset);
}

void playerNavMeshSystem::turnLookAlong(Vec3 direction) {
    // A zero vector has no direction to build a rotation from, so the look stays as it is.
    if (direction == Vec3::zero) return;
    const Quat look = Quat::lookRotation(direction, walkerTransform()->up());
    // Covers a share of the remaining turn on each pass: at speed 15 and a step of 0.02 seconds
    // that is 0.3 of it, so the look slows as it nears the target.
    rayCastPosition->setRotation(slerp(rayCastPosition->rotation(), look, lookAtTargetSpeed * Time::delta()));
}

// Either ends the walk or, on a route, presses the next waypoint. `currentPointIndex` names the
// waypoint that the next arrival will press. With three waypoints and the index at 1, arrivals
// press 1, then 2, and the one after finds 3 and ends the route, which also switches the
// navigation off.
void playerNavMeshSystem::arrive() {
    if (currentPointAndClickElement && currentElementToUse && useDeviceButtons &&
        devicesManager->existInDeviceList(currentElementToUse))
        showDeviceButtons();

    if (waypointListActive) {
        if (currentPointIndex >= waypointList.count()) {
            usingPlayerNavmeshExternally = false;
            setPlayerNavMeshEnabledState(false);
            waypointList.clear();
            waypointListActive = false;
            currentWayPoint = {};
            // The update has just been stopped, so no later pass would send this zero move and the
            // controller would be left with the last one.
            moveNavMesh(Vec3::zero, false, false);
            removeTarget();
            return;
        }
        currentWayPoint = waypointList[currentPointIndex++];
        checkRaycastPositionWithVector3(currentWayPoint->position());
        return;
    }
    moveNavMesh(Vec3::zero, false, false);
    removeTarget();
}

void playerNavMeshSystem::followPath(Vec3 destination) {
    overrideSpeedAndDestination(destination, false);
    setAgentDestination(destination);
    updateCurrentNavMeshPath(destination);

    if (currentNavMeshPathStatus == PathStatus::Invalid) debugPrint("Can't reach");
    if (currentNavMeshPathStatus == PathStatus::Partial) debugPrint("Can get close");
    // An empty answer means no move is sent for this path status. A jump found below sends a
    // second move in the same pass, which replaces the record of the first.
    if (const std::optional<Vec3> move = moveForPathStatus()) moveNavMesh(*move, false, false);
    if (checkOffMeshLinkJump(showDebugPrint)) {
        debugPrint("jump detected");
        moveNavMesh(desiredVelocity * navSpeed, false, true);
    }
    updatePathLine();
}

void playerNavMeshSystem::stopNavigating() {
    stopFollowing();
    showPathLine(false);
}

// The move

void playerNavMeshSystem::moveNavMesh(Vec3 moveInput, bool crouch, bool jump) {
    Vec3 move;
    if (!useDynamicObstacleDetection || moveInput == Vec3::zero) {
        move = navMeshPaused ? Vec3::zero : moveInput;
    } else {
        const Vec3 input = navMeshPaused ? Vec3::zero : moveInput;
        scanForObstacles(input, {}, true, showDebugPrint);
        if (input != Vec3::zero) {
            newMoveDirection = newMoveDirection.normalized();
            // The blend is clamped to 1 so that a long frame can't overshoot. At
            // `dynamicAvoidSpeed` 10, a step of 0.02 seconds goes 0.2 of the way to the new
            // direction, and one of 0.1 or longer goes all the way.
            currentMoveDirection =
                lerp(currentMoveDirection, newMoveDirection, clamp01(Time::delta() * dynamicAvoidSpeed));
            move = currentMoveDirection;
        }
    }
    if (move.length() < shortestMove) move = Vec3::zero;

    // The record is filled even while `debugMoveEnabled` is off; only handing it to the controller
    // is held back.
    AIMoveInput.moveInput = move;
    AIMoveInput.crouchInput = crouch;
    AIMoveInput.jumpInput = jump;
    currentMovementDirection = move;
    if (debugMoveEnabled) playerControllerManager->Move(AIMoveInput);
    playerCameraManager->navMeshCurrentLookPos = rayCastPosition->forward();
}

// Targets

void playerNavMeshSystem::setTargetType(bool isFriendly, bool isObject, bool isSurface) {
    targetIsFriendly = isFriendly;
    targetIsObject = isObject;
    targetIsSurface = isSurface;
    if (isFriendly) setCharacterStates(false, false, false, false);
}

// Clears the target and its kind but neither the route nor the agent. Particles are allowed again
// here, so `setCanUseTargetParticlesState(false)` holds only until the next removal.
void playerNavMeshSystem::removeTarget() {
    targetToReach = {};
    followingTarget = targetIsFriendly = targetIsObject = targetIsSurface = false;
    showPathLine(false);
    if (particlesInTransformToFollow) particlesInTransformToFollow->setActive(false);
    canUseTargetParticles = true;
}

// Goes through the whole handling of a press, so the layers decide what the point means, and
// nothing happens when the ray hits nothing or the player is using a device.
void playerNavMeshSystem::checkRaycastPositionWithVector3(Vec3 position) {
    checkRaycastPosition(Ray{position + Vec3::up * pressLift, Vec3::down});
}

// Clears the memory of the last device pressed, as a ground press does, so a later press on that
// device counts as a first one.
void playerNavMeshSystem::setPlayerTargetPosition(Vec3 position) {
    positionToReach = position;
    lastTimePressed = Time::now();
    previousElementToUse = {};
    useCustomElementMinDistance = false;
    setTargetType(false, false, true);
    walkToPressedPoint();
}

// Keeps the index of the nearest waypoint, and of the first one in the list when two are equally
// near. Waypoints before it are left out: if the third of five is nearest, the walk begins there.
void playerNavMeshSystem::setNewWaypointList(const List<Ref<Transform>>& waypoints) {
    waypointList = waypoints;
    if (waypointList.empty()) {
        waypointListActive = false;
        currentWayPoint = {};
        return;
    }
    waypointListActive = true;
    const Vec3 here = walkerPosition();
    float nearest = infinity;
    for (int index = 0; index < waypointList.count(); ++index) {
        const float away = distance(waypointList[index]->position(), here);
        if (away < nearest) {
            nearest = away;
            currentPointIndex = index;
        }
    }
    checkRaycastPositionWithVector3(waypointList[currentPointIndex]->position());
}

// Presses

void playerNavMeshSystem::checkRaycastPosition(const Ray& ray) {
    const std::optional<RayHit> hit = Physics::castRay(ray, infinity, layerToPress);
    if (!hit || playerControllerManager->isUsingDevice()) return;

    // Both values describe the thing hit until the floor search below replaces them together. The
    // layer is read only afterwards, so a floor that was found decides how the press is handled.
    positionToReach = hit->point;
    currentObjectPressed = Ref(hit->collider->object());
    if (hit->body() || applyDamage::isVehicle(currentObjectPressed)) {
        // On a body or a vehicle the character walks on whatever floor below it takes no pushes.
        for (const RayHit& below : Physics::castRayAll(hit->point + Vec3::up * floorSearchLift, Vec3::down,
                                                       floorSearchLength, layerToPress)) {
            const Ref<SceneObject> floor(below.collider->object());
            if (!applyDamage::isVehicle(floor) || applyDamage::applyForce(floor)) continue;
            positionToReach = below.point + below.normal * floorOffset;
            currentObjectPressed = floor;
            break;
        }
    }

    const int layer = currentObjectPressed->layer();
    if (layerForGround.contains(layer)) {
        // This comes before the refusals below, so even a ground press that moves nobody breaks
        // off a double press on a device.
        lastTimePressed = Time::now();
        previousElementToUse = {};
        useCustomElementMinDistance = false;
        if (playerControllerManager->isPlayerAiming()) return debugPrint("player is aiming, so he can't move");
        if (playerControllerManager->isUsingDevice()) return debugPrint("player is using a device, he can't move");
        debugPrint("pressed surface");
        // The slope is measured on the surface first hit. With the limit at 80, a slope of 79
        // degrees is walked to and one of 80 is refused or searched below. When that search finds
        // no ground, the pressed point stays the one to reach.
        if (angle(walkerTransform()->up(), hit->normal) >= maxSurfaceAngle) {
            if (!searchCorrectSurfaceOnHighAngle) return debugPrint("not valid surface");
            debugPrint("search for correct position");
            const std::optional<RayHit> ground =
                Physics::castRay(hit->point + hit->normal * steepSearchOffset, Vec3::down, infinity, layerToFindGround);
            if (ground) positionToReach = ground->point;
        }
        if (disablePointAndClickPanelOnSurfacePressed) setPanelActive(false);
        setTargetType(false, false, true);
        if (!usingPlayerNavmeshExternally) showTargetParticles();
    } else if (layerForElements.contains(layer)) {
        debugPrint("pressed element");
        if (!pressElement(currentObjectPressed->getComponent<pointAndClickElement>())) return;
    }
    walkToPressedPoint();
}

// The agent has to be enabled and set on the character before it is asked for a path, so that the
// path starts where he stands. Without a path the agent is disabled again, which makes `navigate`
// stand still even if an earlier target is still set.
void playerNavMeshSystem::walkToPressedPoint() {
    agent->setEnabled(true);
    placeAgentOnCharacter();
    pathCorners.clear();
    NavigationPath path = agent->findPath(positionToReach);
    if (!path.exists()) {
        agent->setEnabled(false);
        return;
    }
    // Status and corners are taken out before the path is moved from, since its contents can't be
    // relied on afterwards.
    currentNavMeshPathStatus = path.status;
    pathCorners = path.corners;
    currentNavMeshPath = std::move(path);
    transformToFollow->setPosition(positionToReach);
    targetToReach = transformToFollow;
}

bool playerNavMeshSystem::pressElement(Ref<pointAndClickElement> element) {
    currentPointAndClickElement = element;
    if (!element) return true;

    switch (element->elementType) {
        case pointAndClickElement::typeOfObject::enemy:
        case pointAndClickElement::typeOfObject::friend_:
            lastTimePressed = Time::now();
            previousElementToUse = {};
            useCustomElementMinDistance = false;
            setTargetType(element->isFriend(), false, false);
            return true;
        case pointAndClickElement::typeOfObject::vehicle: return true;
        case pointAndClickElement::typeOfObject::device: return pressDevice(*element);
    }
    return true;
}

// Answers true only when the character should walk now. It answers false without a standing point,
// on the first of two required presses, when the device buttons are offered instead, and when he
// is already within reach and the element has no distance of its own.
bool playerNavMeshSystem::pressDevice(pointAndClickElement& element) {
    setTargetType(false, true, false);
    const Ref<Transform> standingPoint = element.getPositionForNavMesh(walkerPosition());
    if (!standingPoint) {
        debugPrint("WARNING: navmesh position not configured in point and click element");
        return false;
    }

    // Heights are flattened out, so a standing point 3 metres away and 2 metres up counts as 3
    // metres.
    const float horizontal = distance(standingPoint->position().withY(0), walkerPosition().withY(0));
    debugPrint(fmt::format("Distance to target {}", horizontal));
    const bool withinReach = horizontal <= minDistanceToObjects;
    if (!withinReach) {
        const std::optional<RayHit> ground =
            Physics::castRay(standingPoint->position() + Vec3::up * pressLift, Vec3::down, infinity, layerToFindGround);
        if (ground) positionToReach = ground->point;
        if (!usingPlayerNavmeshExternally) showTargetParticles();
    }

    currentElementToUse = element.objectToUse;
    // A device other than the last one restarts the double press by stamping the current time, and
    // the equality test further down recognises a first press by that stamp. A second press on the
    // same device keeps the older stamp: pressed at 10.0 and 10.3 with 0.5 allowed, it passes on
    // to the walk.
    if (currentElementToUse != previousElementToUse) {
        previousElementToUse = currentElementToUse;
        lastTimePressed = Time::now();
        debugPrint("new element pressed");
    }
    fillElementTexts(element);

    if (!devicesManager->existInDeviceList(currentElementToUse)) {
        setStartAndStopUseDeviceButtonsState(false, false);
        if (useDoubleClickToMoveTowardDevices) {
            if (lastTimePressed == Time::now()) {
                debugPrint("first presss");
                return false;
            }
            if (currentElementToUse != previousElementToUse || Time::now() > lastTimePressed + timeBetweenClicks) {
                forgetPreviousElement();
                debugPrint("too slow press or different element");
                return false;
            }
        }
    } else if (useDeviceButtons) {
        debugPrint(fmt::format("device: {}", currentElementToUse->name()));
        showDeviceButtons();
        return false;
    }

    // Set only once the press has got past the refusals, so a press that just opens the panel does
    // not change the distance of a walk under way.
    useCustomElementMinDistance = element.useCustomElementMinDistance;
    customElementMinDistance = element.customElementMinDistance;
    return !withinReach || element.useCustomElementMinDistance;
}

// An element without text info blanks the old text but does not open the panel. For the name, a
// device's own name goes before the element's custom one.
void playerNavMeshSystem::fillElementTexts(pointAndClickElement& element) {
    if (!element.useElementTextInfo) {
        if (useElementInfoText) elementInfoText->text = "";
        return;
    }
    if (useElementInfoText) elementInfoText->text = translated(element.elementTextInfo);
    setPanelActive(true);
    if (!useElementNameText) return;

    std::string name;
    const Ref<deviceStringAction> device =
        element.objectToUse ? element.objectToUse->getComponentInChildren<deviceStringAction>() : nullptr;
    if (device)
        name = device->deviceName;
    else if (element.useCustomElementName)
        name = element.customElementName;
    elementNameText->text = translated(name);
}

// Needs `currentPointAndClickElement` to be set: `arrive` tests it, and `pressElement` stores it
// before `pressDevice` gets here.
void playerNavMeshSystem::showDeviceButtons() {
    currentElementDeviceActionText = translated(devicesManager->currentDeviceActionText);
    currentElementUseOnOffDeviceState = currentPointAndClickElement->useOnOffDeviceState;
    setStartAndStopUseDeviceButtonsState(true, false);
    if (startUseDeviceButtonText) startUseDeviceButtonText->text = currentElementDeviceActionText;
    setPanelActive(true);
}

void playerNavMeshSystem::forgetPreviousElement() {
    previousElementToUse = {};
    // Zero stands for no press pending, which keeps `readPresses` from running the timeout again
    // on each pass.
    lastTimePressed = 0;
}

void playerNavMeshSystem::showTargetParticles() {
    if (particlesInTransformToFollow && useParticlesToTargetPosition && canUseTargetParticles)
        particlesInTransformToFollow->setActive(true);
}

// Tells an element only when the hovering begins or ends. Staying on the same object does nothing,
// and moving straight to another ends the old hover before the new one starts. An object without
// the component is still remembered, so it is not looked up again on each touch.
void playerNavMeshSystem::hoverTest(Vec2 touchPosition) {
    const std::optional<RayHit> hit =
        Physics::castRay(pressCamera(touchPosition)->screenRay(touchPosition), infinity, layerForElements);
    if (hit) {
        const Ref<SceneObject> hovered(hit->collider->object());
        if (hovered == lastHoveredObject) return;
        if (currentHoverPointAndClickElement)
            currentHoverPointAndClickElement->setHoveringPointAndClickElementState(false);
        currentHoveredObject = lastHoveredObject = hovered;
        currentHoverPointAndClickElement = hovered->getComponent<pointAndClickElement>();
        if (currentHoverPointAndClickElement)
            currentHoverPointAndClickElement->setHoveringPointAndClickElementState(true);
        return;
    }
    if (!currentHoveredObject) return;
    currentHoveredObject = lastHoveredObject = {};
    if (currentHoverPointAndClickElement) currentHoverPointAndClickElement->setHoveringPointAndClickElementState(false);
    currentHoverPointAndClickElement = {};
}

// Pause

void playerNavMeshSystem::pauseAI(bool state) {
    navMeshPaused = state;
    if (state)
        stopAgent(false);
    else
        resumeAgent();
    if (showPathRenderer) {
        makePathLine();
        lineRenderer->setEnabled(!state);
    }
}

// The element panel's buttons

void playerNavMeshSystem::startToUseDevice() {
    if (currentElementToUse) {
        devicesManager->useCurrentDevice(currentElementToUse);
        if (currentElementUseOnOffDeviceState) setStartAndStopUseDeviceButtonsState(false, true);
        std::string stopText = cancelActionName;
        if (!currentElementUseOnOffDeviceState) {
            devicesManager->checkDeviceName();
            stopText = translated(devicesManager->currentDeviceActionText);
        }
        if (stopToUseDeviceButtonText) stopToUseDeviceButtonText->text = stopText;
    }
    if (!currentPointAndClickElement) return;
    if (currentPointAndClickElement->disablePanelAfterUse) setPanelActive(false);
    if (currentPointAndClickElement->checkIfRemove()) {
        setStartAndStopUseDeviceButtonsState(false, false);
        setPanelActive(false);
        // Comes last, so nothing here touches the element once it has been removed.
        currentPointAndClickElement->removeElement();
    }
}

// Starting and stopping are the same call on the devices manager. The start button comes back even
// when there was no device to stop.
void playerNavMeshSystem::stopToUseDevice() {
    if (devicesManager->hasDeviceToUse()) devicesManager->useCurrentDevice(devicesManager->objectToUse);
    setStartAndStopUseDeviceButtonsState(true, false);
}

void playerNavMeshSystem::disablePanelInfo() {
    setPanelActive(false);
    setStartAndStopUseDeviceButtonsState(false, false);
}

// A button that is not set is skipped, and one already in the wanted state is not switched again.
void playerNavMeshSystem::setStartAndStopUseDeviceButtonsState(bool startState, bool stopState) {
    if (startUseDeviceButton && startUseDeviceButton->active() != startState)
        startUseDeviceButton->setActive(startState);
    if (stopToUseDeviceButton && stopToUseDeviceButton->active() != stopState)
        stopToUseDeviceButton->setActive(stopState);
}

void playerNavMeshSystem::setPanelActive(bool state) {
    if (pointAndClickPanel && pointAndClickPanel->active() != state) pointAndClickPanel->setActive(state);
}

std::string playerNavMeshSystem::translated(const std::string& text) {
    if (!gameLanguageSelector::isCheckLanguageActive()) return text;
    return Localization::pointAndClickLocalizationManager::GetLocalizedValue(text);
}

void playerNavMeshSystem::debugPrint(std::string_view text) const {
    // The text goes in as an argument, not as the format, so braces in an object's name are
    // printed as they are.
    if (showDebugPrint) Log::info("{}", text);
}

}  // namespace Velmora
