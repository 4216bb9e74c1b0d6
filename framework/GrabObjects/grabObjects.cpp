/*
 * Finds, grabs and holds objects for one character. Targets come from two sources: a camera ray
 * while aiming, and a candidate list ranked in the physics step, which silences the ray while it
 * has entries. Both lead through grabObject to grabCurrenObject, which resolves what to hold,
 * stores the state it changes and picks a hold kind: regular, rail, gear or joint. After that,
 * onUpdate calls holdRegularObject while an object is held, or followCarriedObject for one carried
 * in the hands. Highlight, cursors and weight panel follow the current target.
 */
#include "framework/GrabObjects/grabObjects.h"

#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/ConfigurableJoint.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/Devices/movableDoor.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/Devices/railMechanism.h"
#include "framework/Devices/rotatoryGear.h"
#include "framework/GrabObjects/grabObjectProperties.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/GrabObjects/heldObjects.h"
#include "framework/GrabObjects/objectToPlaceSystem.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/Health/applyDamage.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/StatsSystem/playerStatsSystem.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float settleTime = 0.5f;  ///< Seconds until a regular grab settles.
constexpr float gearTurnSpeed = 150;  ///< Degrees a second of a grabbed gear.
constexpr float railDeadAngle = 5;  ///< Degrees either side of the rail angle in which the handle stays.
constexpr float railStillAngle = 10;  ///< Degrees of look within which a rail handle does not move.

/// The layer of that name; the object's own when the name is empty or unknown.
int layerNamedOr(const std::string& name, int fallback) {
    if (name.empty()) return fallback;
    return Layers::find(name).value_or(fallback);
}

void setShown(const Ref<SceneObject>& shown, bool state) {
    if (shown && shown->active() != state) shown->setActive(state);
}

}  // namespace

// Start and the frame.

void grabObjects::onStart() {
    // References that are already set win; just the unset ones are taken from the hub. The camera
    // manager has to be found before the camera transform and canvas data further down are read
    // from it.
    if (const Ref<playerComponentsManager> hub = object().getComponent<playerComponentsManager>()) {
        if (!playerControllerManager) playerControllerManager = hub->getPlayerController();
        if (!powersManager) powersManager = hub->getOtherPowers();
        if (!playerInput) playerInput = hub->getPlayerInputManager();
        if (!playerCameraManager) playerCameraManager = hub->getPlayerCamera();
        if (!usingDevicesManager) usingDevicesManager = hub->getUsingDevicesSystem();
        if (!weaponsManager) weaponsManager = hub->getPlayerWeaponsManager();
        if (!gravityManager) gravityManager = hub->getGravitySystem();
        if (!IKManager) IKManager = hub->getIKSystem();
        if (!mainGrabbedObjectMeleeAttackSystem)
            mainGrabbedObjectMeleeAttackSystem = hub->getGrabbedObjectMeleeAttackSystem();
        if (!playerStatsManager) playerStatsManager = hub->getPlayerStatsSystem();
    }
    if (!mainCollider) mainCollider = object().getComponent<Collider>();
    if (!mainCameraTransform && playerCameraManager) mainCameraTransform = playerCameraManager->getCameraTransform();
    hasPlayerStatsManager = bool(playerStatsManager);
    if (playerControllerManager) originalWalkSpeed = playerControllerManager->walkSpeed;

    // Taken before the first grab, because grabs add to holdDistance, zero it or zoom it;
    // grabCurrenObject restores it from this copy.
    orignalHoldDistance = holdDistance;
    if (powerSlider) {
        powerSlider->maxValue = maxThrowForce;
        powerSlider->setValue(maxThrowForce);
    }
    if (!useCursor) setShown(cursor, false);
    if (playerCameraManager) {
        mainCanvasSizeDelta = playerCameraManager->mainCanvasSizeDelta;
        halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
        usingScreenSpaceCamera = playerCameraManager->usingScreenSpaceCamera;
        if (!mainCamera) mainCamera = playerCameraManager->getMainCamera();
    }
    // This collider must not push the character that holds the object, so the pair is ignored. It
    // starts disabled and without size.
    if (grabbedObjectClonnedCollider) {
        if (mainCollider) Physics::ignoreCollision(*grabbedObjectClonnedCollider, *mainCollider);
        grabbedObjectClonnedCollider->setSize(Vec3::zero);
        grabbedObjectClonnedCollider->setEnabled(false);
    }
    grabObjectIconLocated = bool(grabObjectIcon);
}

void grabObjects::onUpdate() {
    if (usedByAI) return;
    updateRotationInput();
    if (objectHeld && !carryingPhysicalObject) holdRegularObject();
    // Also for an object destroyed before its carry settled: once settled, the drop below ends the carry.
    if (carryingPhysicalObject) followCarriedObject();
    if (aiming && !objectHeld && !elementsOnPhysicalObjectsFoundList && grabObjectsEnabled) searchObjectToGrab();
    if (weigthPanelActive && !aiming && !currentPhysicalObjectToGrabFound) checkDisableWeightPanel();
    updateLockedCameraCursor();
    if (holdingLaunchInputActive) chargeThrow();
    // grabbed still set with an empty objectHeld means that the held object has gone, for instance
    // because it was destroyed. The throw charge is cancelled first, as chargeThrow would
    // otherwise be called again in the next frame.
    if (grabbed && !objectHeld) {
        if (holdingLaunchInputActive) {
            setPowerSliderState(false);
            holdingLaunchInputActive = false;
        }
        dropObject();
    }
}

void grabObjects::onPhysicsStep() {
    if (usedByAI) return;
    if (!elementsOnPhysicalObjectsFoundList || physicalObjectToGrabFoundList.empty()) return;
    // The screen size has to be stored before the ranking, because getClosestPhysicalObjectToGrab
    // measures from the screen centre with it. A result of -1, such as while an object is carried,
    // clears targetOnScreen and so hides the icon below.
    const Vec2 resolution = VLM_Utils::getScreenResolution();
    screenWidth = resolution.x;
    screenHeight = resolution.y;
    currentPhysicalObjectIndex = getClosestPhysicalObjectToGrab();
    if (currentPhysicalObjectIndex < 0 || !physicalObjectToGrabFoundList.hasIndex(currentPhysicalObjectIndex)) {
        targetOnScreen = false;
    } else {
        currentPhysicsObjectElement = physicalObjectToGrabFoundList[currentPhysicalObjectIndex];
        updateCandidateIcon();
    }
    if (!grabObjectIcon) return;
    const bool shown = showGrabObjectIconEnabled && targetOnScreen && currentPhysicalObjectIndex >= 0;
    if (shown != grabObjectIconActive) {
        grabObjectIconActive = shown;
        grabObjectIcon->setActive(shown);
    }
}

// Sets targetOnScreen and places the icon over the candidate. Positive z means in front of the
// camera; without that test, a point behind it could still project inside the screen bounds and
// show an icon.
void grabObjects::updateCandidateIcon() {
    targetOnScreen = false;
    if (!showGrabObjectIconEnabled || !currentPhysicsObjectElement || !mainCamera) return;
    const Vec3 point = currentPhysicsObjectElement->transform().position();
    if (usingScreenSpaceCamera) {
        const Vec3 viewport = mainCamera->worldToViewport(point);
        targetOnScreen = viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
        // Viewport coordinates run from 0 to 1 from a corner, the offset from the canvas centre.
        // On a 1920 by 1080 canvas, viewport (0.75, 0.5) becomes (1440 - 960, 540 - 540) = (480,
        // 0).
        iconPosition2d = {viewport.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                          viewport.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y};
        if (targetOnScreen && iconRectTransform) iconRectTransform->setOffset(iconPosition2d);
        return;
    }
    const Vec3 screen = mainCamera->worldToScreen(point);
    targetOnScreen = screen.z > 0 && screen.x > 0 && screen.x < screenWidth && screen.y > 0 && screen.y < screenHeight;
    iconPosition2d = {screen.x, screen.y};
    if (targetOnScreen && grabObjectIcon) grabObjectIcon->transform().setPosition({screen.x, screen.y, 0});
}

// Falls back to the character's own transform, so callers can dereference the result without a
// check.
Ref<Transform> grabObjects::cameraTransform() const {
    return mainCameraTransform ? mainCameraTransform : Ref(transform());
}

Ref<SceneObject> grabObjects::characterObject() const {
    return Ref(object());
}

// Input.

bool grabObjects::canUseInput() {
    if (!playerControllerManager) return true;
    return !playerControllerManager->iscloseCombatAttackInProcess() &&
           !playerControllerManager->usingGenericModelActive;
}

// Needs a target from either source: aiming for the ray, or a current candidate from the list. An
// object already held, a device in use, or a melee weapon carried with
// ignoreDropMeleeWeaponIfCarried on ends the call early.
void grabObjects::inputGrabObject() {
    if (grabObjectsInputPaused || grabObjectsInputDisabled || !canUseInput()) return;
    if (ignoreDropMeleeWeaponIfCarried && isCarryingMeleeWeapon()) return;
    const bool usingDevice = playerControllerManager && playerControllerManager->isUsingDevice();
    if (usingDevice || !(aiming || currentPhysicalObjectToGrabFound) || objectHeld || !grabObjectsEnabled) return;
    // Cleared so that a charge left from an earlier throw input does not run on the new object
    // through onUpdate.
    holdingLaunchInputActive = false;
    grabObject();
    lastTimeGrabbedObjectInput = Time::now();
}

// The camera stops turning while the object rotates, since the mouse then drives the object. Doors
// and objects carried in the hands are excluded.
void grabObjects::inputSetRotateObjectState(bool rotationEnabled) {
    if (grabObjectsInputPaused || !canUseInput()) return;
    if (!objectCanBeRotated || !objectHeld || usingDoor || carryingPhysicalObject) return;
    if (playerCameraManager) playerCameraManager->changeCameraRotationState(!rotationEnabled);
    rotatingObject = rotationEnabled;
}

void grabObjects::inputZoomObject(bool zoomIn) {
    if (grabObjectsInputPaused || !canUseInput()) return;
    if (objectHeld && regularObject && canUseZoomWhileGrabbed) changeGrabbedZoom(zoomIn ? 1 : -1);
}

void grabObjects::inputResetFixedGrabedTransformPosition() {
    if (grabObjectsInputPaused || !canUseInput()) return;
    if (objectHeld && regularObject && canUseZoomWhileGrabbed) resetFixedGrabedTransformPosition();
}

// Grabbing and finding.

void grabObjects::grabObject() {
    // A listed candidate takes precedence over the ray. The ray path needs objectFocus from
    // searchObjectToGrab but casts afresh, as the view may have moved since the search;
    // grabCurrenObject then checks the type again.
    if (currentPhysicalObjectToGrabFound && grabObjectsPhysicallyEnabled) {
        grabCurrenObject(currentPhysicalObjectToGrabFound);
        return;
    }
    const Transform& camera = *cameraTransform();
    const std::optional<RayHit> hit = Physics::castRay(camera.position(), camera.forward(), maxDistanceGrab, layer);
    if (hit && objectFocus) grabCurrenObject(Ref(hit->collider->object()));
}

// Puts the object in the candidate slot and grabs without the input checks. The slot counts only
// with grabObjectsPhysicallyEnabled on; without it, the ray decides what is taken.
void grabObjects::grabPhysicalObjectExternally(Ref<SceneObject> objectToGrab) {
    currentPhysicalObjectToGrabFound = objectToGrab;
    grabObject();
}

bool grabObjects::checkTypeObject(Ref<SceneObject> objectToCheck) {
    return heldObjects::canBeGrabbed(objectToCheck, ableToGrabTags, canGrabVehicles);
}

// Works in stages: resolve objectHeld, refuse it if too heavy, store what will change, pick the
// hold kind, then prepare the hold point. A refusal after objectHeld is set must put it back to
// null, because onUpdate and isGrabbedObject take a non-null value as holding.
void grabObjects::grabCurrenObject(Ref<SceneObject> objectToGrab) {
    if (!objectToGrab) {
        Log::info("trying to grab destroyed object, cancelling");
        return;
    }
    if (!checkTypeObject(objectToGrab)) return;

    setFoundCursor(false);
    currentGrabExtraDistance = 0;
    holdDistance = orignalHoldDistance;

    objectIsVehicle = canGrabVehicles && applyDamage::isVehicle(objectToGrab);
    objectHeld =
        canGrabVehicles ? applyDamage::getCharacterOrVehicle(objectToGrab) : applyDamage::getCharacter(objectToGrab);
    Ref<grabObjectProperties> properties = objectHeld ? objectHeld->getComponent<grabObjectProperties>() : nullptr;
    // The whole character or vehicle is kept here, as objectHeld may narrow to a single body part
    // below.
    currentCharacterGrabbed = objectHeld;
    grabbedObjectIsRagdoll = false;

    if (!objectHeld) {
        // Neither a character nor a vehicle, so grabParentTarget picks the object. Its result is
        // dereferenced at once and must not be null.
        objectHeld = heldObjects::grabParentTarget(objectToGrab);
        currentCharacterGrabbed = objectHeld;
        properties = objectHeld->getComponent<grabObjectProperties>();
    } else if (!objectIsVehicle) {
        // For a character, the part that was grabbed is held, or the hips when ragdollHips finds
        // them, while the settings stay those read from the whole character above.
        objectHeld = objectToGrab;
        if (const Ref<SceneObject> hips = heldObjects::ragdollHips(objectToGrab)) {
            objectHeld = hips;
            grabbedObjectIsRagdoll = true;
        }
    } else {
        // A vehicle without a body to push, or with a kinematic one, cannot be pulled by velocity,
        // so the grab ends here.
        const Ref<Rigidbody> pushed = applyDamage::applyForce(objectHeld);
        if (!pushed || pushed->isKinematic()) {
            objectHeld = nullptr;
            return;
        }
    }

    if (useRemoteEventOnObjectsFound && currentCharacterGrabbed)
        heldObjects::callRemoteEvents(currentCharacterGrabbed, remoteEventNameListOnGrabObject);

    if (properties) {
        currentObjectWeight = 0;
        if (!useInfiniteStrength) {
            currentObjectWeight = properties->getObjectWeight();
            // Strength equal to the weight is enough: with strength 50, an object of 50 is taken
            // and one of 51 refused. Infinite strength skips the test and leaves
            // currentObjectWeight at 0.
            if (currentObjectWeight > strengthAmount) {
                objectHeld = nullptr;
                return;
            }
        }
        if (properties->useExtraGrabDistance) {
            // Kept apart from holdDistance as well, because resetFixedGrabedTransform needs it for
            // its target after holdDistance has been zeroed or zoomed.
            currentGrabExtraDistance = properties->extraGrabDistance;
            holdDistance += currentGrabExtraDistance;
        }
        properties->checkEventsOnGrabObject();
    }

    currentGrabPhysicalObjectSystem = objectHeld->getComponentInChildren<grabPhysicalObjectSystem>(Inactive::Include);
    if (!objectIsVehicle) storeTagAndLayer(objectToGrab);

    objectHeldRigidbody = objectHeld->getComponent<Rigidbody>();
    // holdRegularObject sets the velocity in each frame it moves a regular object, so the body has
    // to be dynamic and free of gravity. Its old motion is cleared.
    if (objectHeldRigidbody) {
        objectHeldRigidbody->setKinematic(false);
        objectHeldRigidbody->setUseGravity(false);
        objectHeldRigidbody->setVelocity(Vec3::zero);
    }
    currentArtificialObjectGravity = objectHeld->getComponent<artificialObjectGravity>();
    if (currentArtificialObjectGravity) currentArtificialObjectGravity->active = false;

    if (properties) properties->checkEventToSetPlayer(characterObject());
    if (const Ref<pickUpObject> pickUp = objectHeld->getComponent<pickUpObject>()) pickUp->activateObjectTrigger();
    if (const Ref<grabObjectEventSystem> events = objectHeld->getComponent<grabObjectEventSystem>())
        events->callEventOnGrab();
    if (const Ref<objectToPlaceSystem> placing = objectHeld->getComponent<objectToPlaceSystem>())
        placing->setObjectInGrabbedState(true);

    currentGrabbedObjectState = nullptr;
    currentConfigurableJoint = objectHeld->getComponent<ConfigurableJoint>();
    objectUsesConfigurableJoint = bool(currentConfigurableJoint);

    // Saves the constraints before freezing the rotation. It runs at most once per grab, since the
    // regular hold needs an object without a joint and the door branch one with a joint. A second
    // run would save the frozen state over the real one.
    const auto freezeRotation = [&] {
        objectHeldRigidbodyConstraints = objectHeldRigidbody->frozen();
        objectHeldRigidbody->setFreezeRotation(true);
    };
    // Realistic mode knows just regular bodies and joints, and lets a vehicle keep its free
    // rotation. The other modes also recognise rails and gears, where a rail comes before a gear
    // and a gear before a regular body.
    if (currentGrabMode == grabMode::realistic) {
        if (!currentConfigurableJoint && objectHeldRigidbody) {
            regularObject = true;
            if (!objectIsVehicle) freezeRotation();
        }
    } else {
        currentRailMechanism = objectHeld->getComponent<railMechanism>();
        const Ref<rotatoryGear> gearHandle = objectHeld->getComponent<rotatoryGear>();
        if (currentRailMechanism) {
            railAngle = angle(objectHeld->transform().forward(), cameraTransform()->forward());
            rail = true;
            currentRailMechanism->setUsingRailState(true);
            // holdRail casts a ray against the layer mask to see whether the view is on the
            // handle, and the held layer might not be in that mask.
            objectHeld->setLayer(originalGrabbedObjectLayer);
        } else if (gearHandle && gearHandle->rotationEnabled) {
            gear = true;
        } else if (!currentConfigurableJoint && objectHeldRigidbody) {
            regularObject = true;
            freezeRotation();
        }
        heldObjects::markHeld(objectHeld, characterObject());
        currentGrabbedObjectState = objectHeld->getComponent<grabbedObjectState>();
    }
    // The mouse swings the door in holdDoor, so the camera must not turn with it.
    if (currentConfigurableJoint) {
        usingDoor = true;
        currentMovableDoor = objectHeld->getComponent<movableDoor>();
        if (objectHeldRigidbody) freezeRotation();
        if (playerCameraManager) playerCameraManager->changeCameraRotationState(false);
    }
    if (objectHeld->getComponent<pickUpObject>()) objectHeld->transform().setParent(nullptr);

    const bool carriedInHands =
        currentGrabPhysicalObjectSystem && currentGrabPhysicalObjectSystem->grabObjectPhysically;
    if (!carriedInHands && enableTransparency)
        if (const Ref<outlineObjectSystem> outline = objectHeld->getComponentInChildren<outlineObjectSystem>())
            outline->setTransparencyState(true, pickableShader, alphaTransparency);

    if (powerSlider) powerSlider->setValue(0);
    holdTimer = 0;
    resetGrabCursorPosition();
    setGrabbedCursor(true);

    if (currentGrabMode == grabMode::powers && useGrabbedParticles) {
        // The smoke is a child of the held object and so moves with it, while updateSmoke aims it
        // at the grab zone. A particle list with fewer than four entries gives no smoke.
        if (particles.hasIndex(3) && particles[3]) {
            smoke = instantiate(particles[3], objectHeld->transform().position(), objectHeld->transform().rotation(),
                                Ref(objectHeld->transform()));
            smoke->setActive(true);
        }
        setParticleActive(0, true);
    }

    if (regularObject) {
        if (!fixedGrabedTransform)
            fixedGrabedTransform = Ref(SceneObject::create("Fixed Grabbed Transform").transform());
        // In fixed mode the point starts where the object is and moves with the camera, so a
        // holdDistance of 0 keeps the object in its place in the view. The old hold distance
        // becomes slack in the limit: an object 3 away with a hold distance of 2 may drift to 5.
        if (grabInFixedPosition) {
            const Ref<Transform> camera = cameraTransform();
            fixedGrabedTransform->setParent(camera);
            fixedGrabedTransform->setPose(objectHeld->transform().position(), camera->rotation());
            currentMaxDistanceHeld = distance(objectHeld->transform().position(), camera->position()) + holdDistance;
            holdDistance = 0;
        } else {
            currentMaxDistanceHeld = maxDistanceHeld;
        }
    }
    currentObjectWasInsideGravityRoom = false;

    // Runs once the rest of the grab is set up, as a refusal ends that grab through dropObject.
    if (grabObjectsPhysicallyEnabled && carriedInHands) grabOrRefusePhysically();
    checkDisableWeightPanel();
}

void grabObjects::storeTagAndLayer(Ref<SceneObject> objectToGrab) {
    // An empty or unknown grabbedObjectLayer leaves the object on its own layer. For a ragdoll the
    // whole character is passed along too, since objectHeld is just the hips.
    const int heldLayer = layerNamedOr(grabbedObjectLayer, objectHeld->layer());
    heldObjects::setHeldTagAndLayer(*objectHeld, grabbedObjectIsRagdoll ? currentCharacterGrabbed : nullptr,
                                    grabbedObjectTag, heldLayer, originalGrabbedObjectTag, originalGrabbedObjectLayer,
                                    currentObjectGrabbedLayerList);
    grabbedObjectTagLayerStored = true;
    // The collider with the grabObjectParent can sit on another object than the held one, so its
    // layer is changed and remembered separately.
    if (const Ref<grabObjectParent> parent =
            objectToGrab->getComponentInChildren<grabObjectParent>(Inactive::Include)) {
        secondaryOriginalGrabbedObjectLayer = parent->object().layer();
        parent->object().setLayer(heldLayer);
    }
}

// Checks the view and melee rules, then hands the object to its grabPhysicalObjectSystem. Returns
// false after dropping a refused object. The view matters only with checkViewToGrabObject on.
bool grabObjects::grabOrRefusePhysically() {
    grabPhysicalObjectSystem& carried = *currentGrabPhysicalObjectSystem;
    bool allowed = true;
    if (carried.checkViewToGrabObject)
        allowed = isFirstPersonActive() ? carried.canBeGrabbedOnFirstPerson : carried.canBeGrabbedOnThirdPerson;
    if (allowed && carried.useMeleeAttackSystem)
        allowed =
            mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->isCanGrabMeleeObjectsEnabled();
    if (!allowed) {
        dropObject();
        return false;
    }
    carried.grabObject(characterObject());
    if (currentGrabbedObjectState) currentGrabbedObjectState->setCarryingObjectPhysicallyState(true);
    // mainGrabbedObjectMeleeAttackSystem is set at this point, because the check above refuses a
    // melee object without it.
    if (carried.useMeleeAttackSystem) {
        mainGrabbedObjectMeleeAttackSystem->setNewGrabPhysicalObjectSystem(currentGrabPhysicalObjectSystem);
        mainGrabbedObjectMeleeAttackSystem->setNewGrabPhysicalObjectMeleeAttackSystem(
            carried.mainGrabPhysicalObjectMeleeAttackSystem);
    }
    return true;
}

// The aim search.

void grabObjects::searchObjectToGrab() {
    const Transform& camera = *cameraTransform();
    const std::optional<RayHit> hit = Physics::castRay(camera.position(), camera.forward(), maxDistanceGrab, layer);
    if (!hit) {
        // Forgetting the object lets the same one count as new when the ray returns to it.
        if (objectFocus) {
            loseFocus();
            currentObjectToGrabFound = nullptr;
        }
        return;
    }
    const Ref<SceneObject> found = Ref(hit->collider->object());
    if (found == currentObjectToGrabFound) return;
    // Stored even if it cannot be grabbed, so that a wall in view is not checked again in each
    // frame.
    currentObjectToGrabFound = found;
    if (!checkTypeObject(found)) {
        if (objectFocus) loseFocus();
        return;
    }
    // Highlight and weight belong to what a grab would take, which can be a larger object than the
    // collider that was hit.
    Ref<SceneObject> shown = applyDamage::getCharacterOrVehicle(found);
    if (!shown) shown = heldObjects::grabParentTarget(found);
    if (!physicalObjectToGrabFoundList.contains(shown)) {
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        checkIfSetNewShaderToObjectToGrabFound(shown);
    }
    if (!useInfiniteStrength) checkObjectWeight(shown);
    if (!objectFocus) {
        setFoundCursor(true);
        objectFocus = true;
    }
}

void grabObjects::loseFocus() {
    setFoundCursor(false);
    objectFocus = false;
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    checkDisableWeightPanel();
}

// Holding.

void grabObjects::updateRotationInput() {
    if (!rotatingObject || !objectHeld || !playerInput) return;
    axisValues = playerInput->getPlayerMouseAxis();
    const Transform& camera = *cameraTransform();
    const float toDegrees = rotateSpeed * std::numbers::pi_v<float> / 180;
    Transform& held = objectHeld->transform();
    // Turning about the camera's axes in world space makes the object follow the mouse as seen on
    // screen, whatever its own orientation.
    held.rotate(camera.up(), -(axisValues.x * toDegrees), Space::World);
    held.rotate(camera.right(), axisValues.y * toDegrees, Space::World);
}

// Moves what is held for one frame, whatever its hold kind: settling, distance limit and velocity
// come first, then rail, gear and door. Side and top-down views measure from their look point, if
// there is one, instead of the camera.
void grabObjects::holdRegularObject() {
    const Ref<Transform> camera = cameraTransform();
    currentHoldTransform = camera;
    const bool sideView = playerCameraManager && playerCameraManager->is2_5ViewActive();
    const bool topDownView = playerCameraManager && playerCameraManager->isTopdownViewEnabled();
    if ((sideView || topDownView) && playerCameraManager->getCurrentLookDirection2_5d()) {
        currentHoldTransform = playerCameraManager->getCurrentLookDirection2_5d();
        holdDistance = 0;
    }
    Transform& held = objectHeld->transform();
    currentDistanceToGrabbedObject = distance(held.position(), currentHoldTransform->position());

    if (!grabbed) {
        // Until the grab has settled the distance limit does not apply, so an object beyond it has
        // time to come in. Rails, gears, doors and fixed holds settle by time alone.
        timer += Time::delta();
        if (timer > settleTime && (currentDistanceToGrabbedObject <= currentMaxDistanceHeld || rail || gear ||
                                   usingDoor || grabInFixedPosition)) {
            grabbed = true;
            timer = 0;
        }
    }
    // A settled object that ends up beyond the limit, for example stuck behind a wall, is dropped.
    // The return keeps the rest of the method from moving an object that was let go.
    if (grabbed && regularObject && currentDistanceToGrabbedObject > currentMaxDistanceHeld) {
        dropObject();
        return;
    }

    if (regularObject && objectHeldRigidbody) {
        const bool fixed = grabInFixedPosition && fixedGrabedTransform;
        const Transform& along = fixed ? *fixedGrabedTransform : *currentHoldTransform;
        // Free mode adds the object's x scale to keep large objects clear of the camera: hold
        // distance 2 and scale 1.5 give 3.5. Side view leaves the scale out. Fixed mode measures
        // from the stored point, so a distance of 0 keeps the object there.
        if (fixed)
            nextObjectHeldPosition = fixedGrabedTransform->position() + fixedGrabedTransform->forward() * holdDistance;
        else
            nextObjectHeldPosition = currentHoldTransform->position() +
                                     camera->forward() * (holdDistance + (sideView ? 0 : held.localScale().x));
        if (useGrabbedObjectOffsetThirdPerson && !isFirstPersonActive())
            nextObjectHeldPosition += along.right() * grabbedObjectOffsetThirdPerson.x +
                                      along.up() * grabbedObjectOffsetThirdPerson.y +
                                      along.forward() * grabbedObjectOffsetThirdPerson.z;
        currentObjectHeldPosition = held.position();
        // The speed grows with the gap: 0.5 metres off with a holdSpeed of 10 gives 5 metres a
        // second. Moving by velocity instead of setting the position lets the physics engine stop
        // the object at obstacles.
        objectHeldRigidbody->setVelocity((nextObjectHeldPosition - currentObjectHeldPosition) * holdSpeed);
        const bool turn = grabInFixedPosition ? rotateToCameraInFixedPosition : rotateToCameraInFreePosition;
        // Turning towards the camera would undo the player's own rotation, so it pauses meanwhile.
        if (!rotatingObject && turn)
            held.setRotation(slerp(held.rotation(), camera->rotation(), Time::delta() * rotationSpeed));
    }
    if (rail) holdRail();
    if (gear) held.rotate(Vec3::forward, gearTurnSpeed * Time::delta());
    if (usingDoor) holdDoor();
    if (currentGrabMode == grabMode::powers) updateSmoke();
}

// Slides the handle along its own forward axis by how far the view has turned from the reference
// angle. With railAngle 40, a current angle of 28 moves it forward and 52 backward; 33 leaves it
// still, as a difference of 7 is under railStillAngle.
void grabObjects::holdRail() {
    Transform& held = objectHeld->transform();
    const Transform& camera = *cameraTransform();
    const float currentAngle = angle(held.forward(), camera.forward());
    float direction = 0;
    if (currentAngle <= railAngle - railDeadAngle)
        direction = 1;
    else if (currentAngle >= railAngle + railDeadAngle)
        direction = -1;
    const std::optional<RayHit> hit =
        Physics::castRay(currentHoldTransform->position(), camera.forward(), maxDistanceGrab, layer);
    // Looking at the handle itself makes the present angle the new reference, so the handle stops
    // once the view meets it.
    if (hit && hit->transform() == Ref(held)) {
        railAngle = currentAngle;
        direction = 0;
    }
    if (std::abs(currentAngle - railAngle) < railStillAngle) direction = 0;
    if (currentRailMechanism)
        held.translate(held.forward() * direction * Time::delta() * currentRailMechanism->displaceRailSpeed,
                       Space::World);
}

void grabObjects::holdDoor() {
    if (!currentMovableDoor || !currentConfigurableJoint || !playerInput) return;
    Transform& held = objectHeld->transform();
    const float turn = currentConfigurableJoint->axis.y * playerInput->getPlayerMouseAxis().y;
    const Vec3 angles = held.localEulerAngles();
    const Vec3 up = held.up();
    float targetY = angles.y + turn * up.y;
    const Vec2 limits = currentMovableDoor->limitXAxis;
    // Keeps the angle between limits.y and 360 or between 0 and limits.x. With limits x 90 and y
    // 300, a target of 100 becomes 90, 250 becomes 300 and 370 becomes 360. A target of 0 or less
    // passes unchanged.
    if (targetY > 180) {
        if (targetY < limits.y)
            targetY = limits.y;
        else
            targetY = std::min(targetY, 360.f);
    } else if (targetY > 0) {
        targetY = std::min(targetY, limits.x);
    }
    const Quat target = Quat::euler({angles.x + turn * up.x, targetY, angles.z + turn * up.z});
    held.setLocalRotation(slerp(held.localRotation(), target, Time::delta() * currentMovableDoor->rotationSpeed));
}

void grabObjects::updateSmoke() {
    if (!smoke || !grabZoneTransform) return;
    smoke->transform().lookAt(grabZoneTransform->position());
    // The farther the object is from the grab zone, the faster the particles run: 4 metres gives a
    // speed of 2.
    if (const Ref<ParticleSystem> smokeParticles = smoke->getComponent<ParticleSystem>())
        smokeParticles->speed = 0.5f * distance(smoke->transform().position(), grabZoneTransform->position());
}

void grabObjects::updateLockedCameraCursor() {
    if (!aiming || !playerCameraManager || playerCameraManager->isCameraTypeFree() || !cursorRectTransform) return;
    if (const Ref<Widget> lockedCursor = playerCameraManager->currentLockedCameraCursor)
        cursorRectTransform->transform().setPosition(lockedCursor->transform().position());
}

// Moves the object away for a zoomType of 1 or more and closer for a lower one, scaled by the
// frame time. A running reset is stopped first, or it would pull holdDistance back to 0.
void grabObjects::changeGrabbedZoom(int zoomType) {
    stopResetFixedGrabedTransformPositionCoroutine();
    holdDistance += (zoomType >= 1 ? 1 : -1) * Time::delta() * zoomSpeed;
    if (grabInFixedPosition) {
        holdDistance = std::min(holdDistance, currentMaxDistanceHeld);
        // Negative values bring the object from its grab point towards the camera, and this bounds
        // how near it gets. Grabbed 3 away with a hold distance of 2, the limit is 5. If the
        // closest distance is 0.5, a holdDistance of -2.7 leaves 5 - 2.7 - 2 = 0.3, so it becomes
        // 2 - 5 + 0.5 = -2.5.
        if (holdDistance < 0 &&
            currentMaxDistanceHeld + holdDistance - orignalHoldDistance <= closestHoldDistanceInFixedPosition)
            holdDistance = orignalHoldDistance - currentMaxDistanceHeld + closestHoldDistanceInFixedPosition;
        return;
    }
    holdDistance = std::max(std::min(holdDistance, maxZoomDistance), minZoomDistance);
}

// Restarting replaces a reset still in progress, so that two do not move the point at once.
void grabObjects::resetFixedGrabedTransformPosition() {
    if (!grabInFixedPosition || !fixedGrabedTransform) return;
    restart(fixedResetRoutine, resetFixedGrabedTransform());
}

void grabObjects::stopResetFixedGrabedTransformPositionCoroutine() {
    fixedResetRoutine.stop();
}

// Brings the object back in two phases: the fixed point slides to straight ahead of the camera,
// then holdDistance goes to 0.
Routine grabObjects::resetFixedGrabedTransform() {
    const Ref<Transform> point = fixedGrabedTransform;
    const Ref<Transform> camera = cameraTransform();
    // A local position, as the point is a child of the camera: an original distance of 2 and an
    // extra 1 give (0, 0, 3).
    const Vec3 target{0, 0, orignalHoldDistance + currentGrabExtraDistance};
    const float duration = distance(point->position(), camera->position() + target) / zoomSpeed;
    float t = 0;
    float elapsed = 0;
    while (point && t < 1 && point->localPosition() != target) {
        t += Time::delta() / duration;
        point->setLocalPosition(lerp(point->localPosition(), target, std::clamp(t, 0.f, 1.f)));
        elapsed += Time::delta();
        if (distance(point->localPosition(), target) < 0.01f || elapsed > duration) break;
        co_await nextFrame();
    }
    t = 0;
    // elapsed carries over from the first loop, so if that loop used up the duration, holdDistance
    // is set to 0 on the first pass. A negative holdDistance, left by zooming in, also goes to 0
    // at once.
    while (t < 1 && holdDistance != 0) {
        t += Time::delta() / duration;
        holdDistance = lerp(holdDistance, 0.f, std::clamp(t, 0.f, 1.f));
        elapsed += Time::delta();
        if (holdDistance < 0.001f || elapsed > duration) {
            holdDistance = 0;
            co_return;
        }
        co_await nextFrame();
    }
}

// The candidates carried in the hands.

int grabObjects::getClosestPhysicalObjectToGrab() {
    // Makes the nearest valid candidate current and returns its index, or -1 for none. Nearest
    // means to the screen centre with a free camera and getClosestDeviceToCameraCenter on,
    // otherwise to the character.
    if (carryingPhysicalObject) return -1;
    int index = -1;
    float best = infinity;
    const Vec3 position = transform().position();
    const Vec3 centre{screenWidth / 2, screenHeight / 2, 0};
    const bool freeCamera = playerCameraManager && playerCameraManager->isCameraTypeFree();
    const bool byCentre = freeCamera && getClosestDeviceToCameraCenter && mainCamera;
    for (int entry = 0; entry < physicalObjectToGrabFoundList.count(); ++entry) {
        const Ref<SceneObject> candidate = physicalObjectToGrabFoundList[entry];
        if (!candidate) {
            // Removing an entry shifts the later ones, so index could point at the wrong object.
            // The pass starts again from the first entry; entry is set to -1 because the loop adds
            // 1 before the next round.
            physicalObjectToGrabFoundList.removeAt(entry);
            if (physicalObjectToGrabFoundList.empty()) elementsOnPhysicalObjectsFoundList = false;
            index = -1;
            best = infinity;
            entry = -1;
            continue;
        }
        float measured = 0;
        if (byCentre) {
            measured = distance(mainCamera->worldToScreen(candidate->transform().position()), centre);
            if (useMaxDistanceToCameraCenter && measured >= maxDistanceToCameraCenter) continue;
        } else {
            measured = distance(position, candidate->transform().position());
        }
        if (measured < best) {
            best = measured;
            index = entry;
        }
    }
    minDistanceToTarget = best;
    // When a limit around the screen centre leaves no candidate, nothing is targeted any more, so
    // the current one is let go.
    if (getClosestDeviceToCameraCenter && useMaxDistanceToCameraCenter && index < 0) {
        if (currentPhysicalObjectToGrabFound) checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        currentPhysicalObjectToGrabFound = nullptr;
        checkDisableWeightPanel();
    }
    if (index < 0) return -1;
    const Ref<SceneObject> chosen = physicalObjectToGrabFoundList[index];
    // Highlight, key text and weight are refreshed only when the choice changes. The old highlight
    // has to go first, since currentOutlineObjectSystem remembers a single object.
    if (chosen != currentPhysicalObjectToGrabFound) {
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        currentPhysicalObjectToGrabFound = chosen;
        setKeyText(true);
        checkIfSetNewShaderToObjectToGrabFound(chosen);
        checkObjectWeight(chosen);
    }
    return index;
}

// Adding an object twice keeps a single entry. The flag lets the physics step rank the list and
// stops the aim search.
void grabObjects::addCurrentPhysicalObjectToGrabFound(Ref<SceneObject> candidate) {
    if (!physicalObjectToGrabFoundList.contains(candidate)) physicalObjectToGrabFoundList.add(candidate);
    elementsOnPhysicalObjectsFoundList = true;
}

void grabObjects::removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject> candidate) {
    if (physicalObjectToGrabFoundList.remove(candidate)) {
        if (physicalObjectToGrabFoundList.empty()) elementsOnPhysicalObjectsFoundList = false;
        // Forgotten so that the aim search can find and highlight the same object again.
        if (currentObjectToGrabFound == candidate) currentObjectToGrabFound = nullptr;
    }
    // While other candidates remain, the current one is left for the next ranking to replace.
    if (!physicalObjectToGrabFoundList.empty()) return;
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    currentPhysicalObjectToGrabFound = nullptr;
    checkDisableWeightPanel();
}

void grabObjects::clearPhysicalObjectToGrabFoundList() {
    physicalObjectToGrabFoundList.clear();
    elementsOnPhysicalObjectsFoundList = false;
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    currentPhysicalObjectToGrabFound = nullptr;
    currentObjectToGrabFound = nullptr;
    checkDisableWeightPanel();
}

bool grabObjects::objectInphysicalObjectToGrabFoundList(Ref<SceneObject> candidate) {
    return physicalObjectToGrabFoundList.contains(candidate);
}

bool grabObjects::physicalObjectToGrabFound() {
    return bool(currentPhysicalObjectToGrabFound);
}

bool grabObjects::isCurrentObjectToGrabFound(Ref<SceneObject> candidate) {
    // Null is ruled out first, since it would equal an empty slot and count as a match.
    if (!candidate) return false;
    return candidate == currentObjectToGrabFound || candidate == currentPhysicalObjectToGrabFound;
}

// Aiming, cursors and highlight.

void grabObjects::setAimingState(bool state) {
    aiming = state;
    // Leaving aim removes the highlight, and for an object in the hands the grabbed cursor too; an
    // object held in front of the camera keeps its cursor.
    if (!state) {
        resetGrabCursorPosition();
        if (carryingPhysicalObject) setGrabbedCursor(false);
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    } else if (carryingPhysicalObject) {
        resetGrabCursorPosition();
    }
}

void grabObjects::enableOrDisableGeneralCursorFromExternalComponent(bool state) {
    if (useCursor && cursor) setShown(cursor, state);
}

void grabObjects::setKeyText(bool state) {
    if (!keyText) return;
    if (playerInput && playerInput->isUsingTouchControls()) {
        setShown(touchButtonIcon, true);
        keyText->object().setActive(false);
        return;
    }
    keyText->text = state && playerInput ? extraTextStartActionKey + playerInput->getButtonKey(grabObjectActionName) +
                                               extraTextEndActionKey
                                         : std::string();
}

// Overwrites the single remembered outline, so the previous highlight has to be removed before
// this call. A found object without an outline component leaves the reference null.
void grabObjects::checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject> found) {
    if (!useObjectToGrabFoundShader || !found) return;
    currentOutlineObjectSystem = found->getComponentInChildren<outlineObjectSystem>();
    if (currentOutlineObjectSystem)
        currentOutlineObjectSystem->setOutlineState(true, objectToGrabFoundShader, shaderOutlineWidth,
                                                    shaderOutlineColor, characterObject());
}

void grabObjects::checkIfSetOriginalShaderToPreviousObjectToGrabFound() {
    if (!useObjectToGrabFoundShader || !currentOutlineObjectSystem) return;
    // The device system may be offering the same object, and its outline then stays on. The
    // reference is cleared either way, so a second call does nothing.
    const bool deviceKeepsIt = usingDevicesManager && usingDevicesManager->isCurrentDeviceToUseFound(
                                                          currentOutlineObjectSystem->getMeshParent());
    if (!deviceKeepsIt) currentOutlineObjectSystem->setOutlineState(false, nullptr, 0, Color::white, characterObject());
    currentOutlineObjectSystem = nullptr;
}

void grabObjects::checkObjectWeight(Ref<SceneObject> candidate) {
    if (!showCurrentObjectWeight) return;
    const Ref<grabObjectProperties> properties = candidate ? candidate->getComponent<grabObjectProperties>() : nullptr;
    if (properties && properties->objectUsesWeight && properties->objectWeight > 0) {
        setShown(weightPanel, true);
        if (currentObjectWeightText) {
            currentObjectWeightText->text = fmt::format("{}Kg", properties->objectWeight);
            // Uses the same bound as grabCurrenObject: with strength 50, a weight of 51 is marked
            // as too heavy and 50 is not.
            currentObjectWeightText->color =
                strengthAmount < properties->objectWeight ? tooHeavyWeightTextColor : regularWeightTextColor;
        }
        weigthPanelActive = true;
        return;
    }
    if (properties) currentObjectWeight = 0;
    setShown(weightPanel, false);
}

void grabObjects::checkDisableWeightPanel() {
    if (useInfiniteStrength || !showCurrentObjectWeight) return;
    setShown(weightPanel, false);
    weigthPanelActive = false;
}

void grabObjects::setFoundCursor(bool state) {
    setShown(foundObjectToGrabCursor, state);
}

void grabObjects::setGrabbedCursor(bool state) {
    setShown(grabbedObjectCursor, state);
}

void grabObjects::resetGrabCursorPosition() {
    if (cursorRectTransform) cursorRectTransform->transform().setLocalPosition(Vec3::zero);
}

// Strength.

void grabObjects::initializeStrengthAmount(float amount) {
    strengthAmount = amount;
}

// Ignores its first argument and, unlike increaseStrengthAmountAndUpdateStat, writes nothing back
// to the stats.
void grabObjects::updateStrengthAmountWithoutUpdatingStatManager(int, float amount) {
    strengthAmount = amount;
}

void grabObjects::increaseStrengthAmount(float amount) {
    strengthAmount += amount;
}

// The stat receives the new total, not the increase: 50 raised by 10 sends 60. The manager is
// looked at again because it may have been set or lost since onStart.
void grabObjects::increaseStrengthAmountAndUpdateStat(float amount) {
    strengthAmount += amount;
    hasPlayerStatsManager = bool(playerStatsManager);
    if (hasPlayerStatsManager) playerStatsManager->updateStatValue(strengthAmountStatName, strengthAmount);
}

void grabObjects::setUseInfiniteStrengthState(bool state) {
    useInfiniteStrength = state;
}

// Queries.

bool grabObjects::isGrabbedObject() {
    return bool(objectHeld);
}

bool grabObjects::isCarryingMeleeWeapon() {
    return mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->carryingObject;
}

// A carried melee weapon can set carryingPhysicalObject as well, so it is ruled out explicitly.
bool grabObjects::isCarryingRegularPhysicalObject() {
    return carryingPhysicalObject && !isCarryingMeleeWeapon();
}

bool grabObjects::isFirstPersonActive() {
    return playerCameraManager && playerCameraManager->isFirstPersonActive();
}

void grabObjects::activateReturnProjectilesOnContact() {
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->activateReturnProjectilesOnContact();
}

}  // namespace Velmora
