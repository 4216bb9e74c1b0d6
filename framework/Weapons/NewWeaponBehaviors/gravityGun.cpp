/*
 * Picks up a physics object found by a ray from the camera, holds it in front of the view and lets
 * it go by a drop, a charged throw or a direct one. Each frame either searches for an object to
 * focus or steers the held one; a grab needs that focus. Holding has two stages: objectHeld is set
 * at once, while grabbed follows when the hold latches, and only then do charging and launching
 * work. Every way of letting go runs through dropObject, which undoes the grab's changes and
 * clears the shared state, so callers copy what they still need before calling it. The camera is
 * looked up when the weapon's active state is first set.
 */
#include "framework/Weapons/NewWeaponBehaviors/gravityGun.h"

#include "engine/Animation/ClipPlayer.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Slider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GrabObjects/grabObjectProperties.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/Health/applyDamage.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float latchTime = 0.5f;  ///< Seconds from the grab until the hold latches.
constexpr float dropMargin = 2;  ///< A latched object this far past the limit is dropped.
constexpr float freeHoldMargin = 0.5f;  ///< Added to the free hold limit.
constexpr float fixedResetSpeed = 10;  ///< Metres a second of the fixed hold point's way back.

}  // namespace

// The charge limits, the speed and the held tag and layer are handed to the shared helpers through
// this one object, so grabbing, charging, throwing and dropping all work from the same values.
heldObjectSettings gravityGun::holdSettings() const {
    heldObjectSettings settings;
    settings.heldTag = grabbedObjectTag;
    settings.heldLayerName = grabbedObjectLayer;
    settings.minThrowCharge = minTimeToIncreaseThrowForce;
    settings.maxThrowCharge = maxThrowForce;
    settings.chargeSpeed = increaseThrowForceSpeed;
    settings.ignoreHolderCollisions = false;
    settings.hideDeviceIcon = false;
    settings.useGrabEventComponent = true;
    return settings;
}

void gravityGun::onStart() {
    // Grabs and camera views overwrite holdDistance, so the configured value is kept here for each
    // new grab to start from.
    orignalHoldDistance = holdDistance;
    if (powerSlider) {
        powerSlider->maxValue = maxThrowForce;
        powerSlider->setValue(maxThrowForce);
    }
}

void gravityGun::initializeComponents() {
    if (componentsInitialized) return;
    // Set before the lookups, so they are tried only once: the weapon system and its manager must
    // be in place by the first call to setWeaponActiveState.
    componentsInitialized = true;
    if (!mainPlayerWeaponSystem || !mainPlayerWeaponSystem->getPlayerWeaponsManger()) return;
    playerGameObject = Ref(mainPlayerWeaponSystem->getPlayerWeaponsManger()->object());
    const Ref<playerComponentsManager> hub = playerGameObject->getComponent<playerComponentsManager>();
    if (!hub) return;
    playerControllerManager = hub->getPlayerController();
    mainPlayerCamera = hub->getPlayerCamera();
    if (mainPlayerCamera) mainCameraTransform = mainPlayerCamera->getCameraTransform();
}

// Aiming.

void gravityGun::onUpdate() {
    if (weaponActive && !objectHeld && canUseWeapon) checkObjectFoundOrLostState();
    if (objectHeld) holdObject();
    // Reached when a latched hold has lost its object reference. dropObject then skips the work on
    // the object and only resets the state.
    if (grabbed && !objectHeld) dropObject();
}

// Keeps the animation and the flag in step. The events are optional because dropObject also clears
// the focus, and letting go should not be reported as losing sight of an object.
void gravityGun::setFocus(bool state, bool withEvent) {
    if (animationSystem) {
        if (state)
            animationSystem->playForwards({});
        else
            animationSystem->playBackwards({});
    }
    objectFocus = state;
    if (withEvent && useEventOnObjectFound) {
        if (state)
            eventOnObjectFound();
        else
            eventOnObjectLost();
    }
}

// Focus changes when the ray's result changes, not every frame: hitting the same object again
// returns early, so the type check and the events run only for a different one. Hitting nothing
// ends an existing focus and forgets the object, so that looking back at it counts as a new find.
void gravityGun::checkObjectFoundOrLostState() {
    if (!mainCameraTransform) return;
    const std::optional<RayHit> hit =
        Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), maxDistanceGrab, layer);
    if (!hit) {
        if (objectFocus) {
            setFocus(false, true);
            currentObjectToGrabFound = nullptr;
        }
        return;
    }
    const Ref<SceneObject> found = Ref(hit->collider->object());
    if (found == currentObjectToGrabFound) return;
    currentObjectToGrabFound = found;
    const bool grabbable = checkTypeObject(found);
    if (grabbable && !objectFocus)
        setFocus(true, true);
    else if (!grabbable && objectFocus)
        setFocus(false, true);
}

bool gravityGun::checkTypeObject(Ref<SceneObject> objectToCheck) {
    return heldObjects::canBeGrabbed(objectToCheck, ableToGrabTags, true);
}

// Grabbing.

void gravityGun::inputGrabObject() {
    if (playerControllerManager && playerControllerManager->isUsingDevice()) return;
    if (!weaponActive || objectHeld || !canUseWeapon) return;
    grabObject();
}

// Casts its own ray instead of using the object remembered by the search, so what is grabbed is
// what the camera points at now. Focus is still required, and grabCurrenObject repeats the type
// check on the new hit.
void gravityGun::grabObject() {
    if (!mainCameraTransform) return;
    const std::optional<RayHit> hit =
        Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), maxDistanceGrab, layer);
    if (hit && objectFocus) grabCurrenObject(Ref(hit->collider->object()));
}

// Settles what to hold first and changes the body only once a Rigidbody has been found, so a
// failed grab leaves the object's physics, tag and layer untouched. What is changed afterwards is
// stored for dropObject to undo.
void gravityGun::grabCurrenObject(Ref<SceneObject> objectToGrab) {
    if (!checkTypeObject(objectToGrab)) return;
    const heldObjectSettings settings = holdSettings();

    // The previous grab may have left extra distance in here, or zero from the fixed mode or a
    // side or top-down view.
    holdDistance = orignalHoldDistance;
    currentGrabExtraDistance = 0;
    objectIsVehicle = applyDamage::isVehicle(objectToGrab);
    currentCharacterGrabbed = applyDamage::getCharacterOrVehicle(objectToGrab);
    grabbedObjectIsRagdoll = false;

    // An object that belongs to no character or vehicle is held by the parent the helper picks,
    // and that parent also stands in as the target of the remote events.
    if (!currentCharacterGrabbed) {
        objectHeld = heldObjects::grabParentTarget(objectToGrab);
        currentCharacterGrabbed = objectHeld;
    } else if (!objectIsVehicle) {
        objectHeld = objectToGrab;
        // A ragdoll is held by its hips, while currentCharacterGrabbed keeps the whole character,
        // whose tag and layers are changed and restored along with them.
        if (const Ref<SceneObject> hips = heldObjects::ragdollHips(objectToGrab)) {
            objectHeld = hips;
            grabbedObjectIsRagdoll = true;
        }
    } else {
        const Ref<Rigidbody> body = applyDamage::applyForce(currentCharacterGrabbed);
        // A vehicle without a body, or with a kinematic one, is refused: the empty objectHeld
        // leads to the early return below.
        objectHeld = body && !body->isKinematic() ? currentCharacterGrabbed : nullptr;
    }

    objectHeldRigidbody = objectHeld ? objectHeld->getComponent<Rigidbody>() : nullptr;
    if (!objectHeldRigidbody) {
        objectHeld = nullptr;
        currentCharacterGrabbed = nullptr;
        grabbedObjectIsRagdoll = false;
        objectFocus = false;
        return;
    }

    if (showDebugPrint) Log::debug("Object grabbed: {}", currentCharacterGrabbed->name());
    if (useRemoteEventOnObjectsFound)
        heldObjects::callRemoteEvents(currentCharacterGrabbed, remoteEventNameListOnGrabObject);

    const Ref<grabObjectProperties> properties = objectHeld->getComponent<grabObjectProperties>();
    // Must come before the distance limits are computed below, since both of them include
    // holdDistance. The extra part is also kept on its own for the reset of the fixed hold point.
    if (properties && properties->useExtraGrabDistance) {
        currentGrabExtraDistance = properties->getExtraGrabDistance();
        holdDistance += currentGrabExtraDistance;
    }

    // Vehicles keep their tag and layer. The flag records that there are stored values, so
    // dropObject does not restore any that were never saved.
    if (!objectIsVehicle) {
        heldObjects::setHeldTagAndLayer(*objectHeld, grabbedObjectIsRagdoll ? currentCharacterGrabbed : nullptr,
                                        grabbedObjectTag, Layers::named(grabbedObjectLayer), originalGrabbedObjectTag,
                                        originalGrabbedObjectLayer, currentObjectGrabbedLayerList);
        grabbedObjectTagLayerStored = true;
    }

    Rigidbody& body = *objectHeldRigidbody;
    body.setKinematic(false);
    // The hold steers by velocity, and gravity would keep pulling the object below the hold point.
    body.setUseGravity(false);
    body.setVelocity(Vec3::zero);
    currentArtificialObjectGravity = objectHeld->getComponent<artificialObjectGravity>();
    heldObjects::setPartsHeldState(objectHeld, true, settings);
    if (properties) properties->checkEventToSetPlayer(playerGameObject);

    if (currentGrabMode == grabMode::powers || !objectIsVehicle) {
        // Saved before the rotation is frozen, so that the drop can bring back the constraints the
        // body had before the grab.
        objectHeldRigidbodyConstraints = body.frozen();
        body.setFreezeRotation(true);
    }
    if (currentGrabMode == grabMode::powers) {
        heldObjects::markHeld(objectHeld, playerGameObject);
        currentGrabbedObjectState = objectHeld->getComponent<grabbedObjectState>();
    }

    // Detached so that a pickup does not go on moving with its former parent while it is held.
    if (objectHeld->getComponent<pickUpObject>()) objectHeld->transform().setParent(nullptr);
    if (enableTransparency)
        if (const Ref<outlineObjectSystem> outline = objectHeld->getComponent<outlineObjectSystem>())
            outline->setTransparencyState(true, pickableShader, alphaTransparency);

    if (powerSlider) {
        powerSlider->setValue(0);
        powerSlider->maxValue = maxThrowForce;
    }
    // The charge restarts here and not in dropObject, because launchObject still reads it after
    // the drop.
    holdTimer = 0;

    // The fixed mode holds the object where it was found: a point parented to the camera is placed
    // at the object's position, so nothing jumps at the grab. The point is created once and reused
    // by later grabs.
    if (grabInFixedPosition) {
        if (!fixedGrabedTransform)
            fixedGrabedTransform = Ref(SceneObject::create("Fixed Grabbed Transform").transform());
        fixedGrabedTransform->setParent(mainCameraTransform);
        fixedGrabedTransform->setPose(objectHeld->transform().position(), mainCameraTransform->rotation());
        // Read before holdDistance is zeroed two statements further down. An object 6 metres away
        // with a hold distance of 3 gets a limit of 9, and once latched it is dropped beyond 11.
        currentMaxDistanceHeld =
            distance(objectHeld->transform().position(), mainCameraTransform->position()) + holdDistance;
        // The point already sits at the object, so any distance added along its forward would push
        // the object away.
        holdDistance = 0;
    } else {
        // The original distance is counted on top of the current one. With maxDistanceHeld 4, an
        // original distance of 2 and 1 extra, the limit is 4 + 3 + 2 + 0.5 = 9.5, and a latched
        // object is dropped beyond 11.5.
        currentMaxDistanceHeld = maxDistanceHeld + holdDistance + orignalHoldDistance + freeHoldMargin;
    }
    currentObjectWasInsideGravityRoom = false;
}

// Holding.

void gravityGun::holdObject() {
    if (useRotor) rotateRotor(chargingThrowObject ? rotorRotationSpeedOnThrowCharge : rotorRotationSpeed);
    if (!mainCameraTransform) return;

    const bool sideView = mainPlayerCamera && mainPlayerCamera->is2_5ViewActive();
    const bool topDownView = mainPlayerCamera && mainPlayerCamera->isTopdownViewEnabled();
    currentHoldTransform = mainCameraTransform;
    // These views hold the object at the look direction's transform instead of in front of the
    // camera. The zero distance stays until the next grab restores it.
    if ((sideView || topDownView) && mainPlayerCamera->getCurrentLookDirection2_5d()) {
        currentHoldTransform = mainPlayerCamera->getCurrentLookDirection2_5d();
        holdDistance = 0;
    }

    Transform& held = objectHeld->transform();
    currentDistanceToGrabbedObject = distance(held.position(), currentHoldTransform->position());
    // Before the latch the distance limit is not enforced, so an object grabbed from far away has
    // time to arrive. In the free mode it must be within the limit to latch; in the fixed mode the
    // time alone is enough.
    if (!grabbed) {
        timer += Time::delta();
        if (timer > latchTime && (currentDistanceToGrabbedObject <= currentMaxDistanceHeld || grabInFixedPosition)) {
            grabbed = true;
            timer = 0;
        }
    }
    if (grabbed && currentDistanceToGrabbedObject > currentMaxDistanceHeld + dropMargin) {
        dropObject();
        return;
    }

    if (grabInFixedPosition && fixedGrabedTransform)
        nextObjectHeldPosition = fixedGrabedTransform->position() + fixedGrabedTransform->forward() * holdDistance;
    else
        nextObjectHeldPosition = currentHoldTransform->position() +
                                 mainCameraTransform->forward() * (holdDistance + (sideView ? 0 : held.localScale().x));
    // The speed is proportional to the gap, so the object slows down as it arrives: 0.5 metres off
    // with a holdSpeed of 10 gives 5 metres a second. Setting a velocity instead of a position
    // leaves the movement to the physics engine, collisions included.
    objectHeldRigidbody->setVelocity((nextObjectHeldPosition - held.position()) * holdSpeed);

    if (grabInFixedPosition ? rotateToCameraInFixedPosition : rotateToCameraInFreePosition)
        held.setRotation(slerp(held.rotation(), mainCameraTransform->rotation(), Time::delta() * rotationSpeed));
}

void gravityGun::rotateRotor(float speed) {
    if (useRotor && rotor) rotor->rotate(Vec3::forward, speed * Time::delta());
}

// Throwing.

void gravityGun::inputHoldToLaunchObject() {
    if (grabbed && weaponActive) addForceToLaunchObject();
}

// Charges only in the powers mode and stops at maxThrowForce. The new value comes from the shared
// helper, using the speed and cap in holdSettings.
void gravityGun::addForceToLaunchObject() {
    if (currentGrabMode != grabMode::powers || holdTimer >= maxThrowForce) return;
    holdTimer = heldObjects::chargedThrow(holdTimer, Time::delta(), holdSettings());
    if (powerSlider) powerSlider->setValue(holdTimer);
    chargingThrowObject = true;
}

// The button's release means two things. After the latch it launches the object; before it, the
// release belongs to the press that grabbed the object, so it only reports the grab and the hold
// goes on.
void gravityGun::inputReleaseToLaunchObject() {
    if (!weaponActive) return;
    if (grabbed) {
        launchObject();
        if (useEventOnObjectGrabbedDropped) eventOnObjectDropped();
    } else if (objectHeld && useEventOnObjectGrabbedDropped) {
        eventOnObjectGrabbed();
    }
}

// Lets go first and pushes afterwards, because dropObject unfreezes the body and restores its
// settings. The charge in holdTimer and the aim in throwObjectDirection survive the drop and are
// used here.
void gravityGun::launchObject() {
    if (powerSlider) powerSlider->setValue(0);
    // dropObject clears the held object, its body and the vehicle flag, so all three are copied
    // first.
    currentObjectToThrow = objectHeld;
    const Ref<Rigidbody> body = objectHeldRigidbody;
    const bool vehicle = objectIsVehicle;
    dropObject();
    if (!currentObjectToThrow) return;
    // The gravity room flag has just been set by dropObject from the held mark; an object held
    // inside such a room does not have its gravity switched on here.
    if (body && !vehicle && !currentObjectWasInsideGravityRoom) body->setUseGravity(true);

    // In the powers mode the charge decides between a throw and a drop. Other modes, and charges
    // that the helper finds too small, go on to the optional push for dropped objects.
    if (currentGrabMode == grabMode::powers && heldObjects::throwsAt(holdTimer, holdSettings())) {
        heldObjects::launch(currentObjectToThrow, Ref(object()));
        if (currentObjectToThrow->getComponent<RagdollJoint>()) {
            checkJointsInObject(currentObjectToThrow, holdTimer);
        } else {
            // Only objects without a RagdollJoint get the extra force: a charge of 1000 with 200
            // extra pushes with 1200, while a ragdoll gets the plain 1000.
            holdTimer += extraThorwForce;
            addForceToThrownRigidbody(currentObjectToThrow, holdTimer);
        }
        if (useEventOnLaunchObjects) eventOnLaunchObjects();
    } else if (useForceWhenObjectDropped) {
        // The push differs by view, and each view has its own switch; with that switch off the
        // object simply falls.
        const bool firstPerson = playerControllerManager && playerControllerManager->isPlayerOnFirstPerson();
        if (firstPerson && useForceWhenObjectDroppedOnFirstPerson)
            addForceToThrownRigidbody(currentObjectToThrow, forceWhenObjectDroppedOnFirstPerson);
        else if (!firstPerson && useForceWhenObjectDroppedOnThirdPerson)
            addForceToThrownRigidbody(currentObjectToThrow, forceWhenObjectDroppedOnThirdPerson);
    }
    chargingThrowObject = false;
}

// The held object may be one limb of a jointed body, so the push starts from the root of its chain
// and reaches the bodies below it.
void gravityGun::checkJointsInObject(Ref<SceneObject> objectToThrow, float force) {
    addForceToThrownRigidbody(heldObjects::limbChainRoot(objectToThrow), force);
}

void gravityGun::addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force) {
    // The direction stored by the drop is used only when the layer option is on and it is not
    // zero; otherwise the camera's forward applies, or this object's own when there is no camera.
    const Vec3 direction = useThrowObjectsLayer && throwObjectDirection != Vec3::zero
                               ? throwObjectDirection
                               : (mainCameraTransform ? mainCameraTransform->forward() : transform().forward());
    Vec3 applied;
    for (const Ref<Rigidbody>& body : objectToThrow->getComponentsInChildren<Rigidbody>()) {
        if (body->isKinematic() || !body->object().getComponent<Collider>()) continue;
        // Scaled by mass, so that in a force mode that takes mass into account, heavy and light
        // parts gain the same speed: with a force of 1000, a mass of 2 gets 2000 and a mass of 5
        // gets 5000.
        applied = direction * body->mass() * force;
        body->addForce(applied, powerForceMode);
    }
    // The strength passed on is that of the last body pushed, or zero when every body was skipped.
    checkIfEnableNoiseOnCollision(objectToThrow, applied.length());
}

void gravityGun::checkIfEnableNoiseOnCollision(Ref<SceneObject> objectToThrow, float force) {
    heldObjects::makeNoiseWhenThrownHard(objectToThrow, force, launchedObjectsCanMakeNoise,
                                         minObjectSpeedToActivateNoise);
}

// Throws at once with the fixed throwPower, without charge or latch. The object and its body are
// copied because the drop clears both, and the push comes after it so that it acts on the released
// body.
void gravityGun::throwRealisticGrabbedObject() {
    if (!objectHeld) return;
    const Ref<SceneObject> thrown = objectHeld;
    const Ref<Rigidbody> body = objectHeldRigidbody;
    dropObject();
    if (!body || !mainCameraTransform) return;
    const Vec3 force = mainCameraTransform->forward() * throwPower * body->mass();
    body->addForce(force, realisticForceMode);
    checkIfEnableNoiseOnCollision(thrown, force.length());
}

bool gravityGun::isHolderOrHeld(const RayHit& hit) const {
    const Ref<SceneObject> hitObject = Ref(hit.transform()->object());
    return hitObject == objectHeld || (playerGameObject && hitObject == playerGameObject);
}

// Has to run while objectHeld is still set, which is why dropObject calls it first. A zero result
// means that there is no aim, and the push then falls back to the camera's forward.
void gravityGun::computeThrowDirection() {
    throwObjectDirection = Vec3::zero;
    if (!objectHeld || !mainCameraTransform) return;
    const Vec3 origin = objectHeld->transform().position();
    const Vec3 forward = mainCameraTransform->forward();
    std::optional<RayHit> hit = Physics::castRay(origin, forward, infinity, throwObjectsLayerToCheck);
    // The first ray may stop at the held object or the character, so a second one continues from
    // that hit. If it also finds one of them, or nothing, the camera's forward is used.
    if (hit && isHolderOrHeld(*hit)) hit = Physics::castRay(hit->point, forward, infinity, throwObjectsLayerToCheck);
    throwObjectDirection = hit && !isHolderOrHeld(*hit) ? (hit->point - origin).normalized() : forward;
}

// Dropping.

void gravityGun::dropObject() {
    if (useThrowObjectsLayer) computeThrowDirection();
    const heldObjectSettings settings = holdSettings();

    if (objectHeld) {
        if (grabbedObjectTagLayerStored)
            heldObjects::restoreHeldTagAndLayer(*objectHeld, grabbedObjectIsRagdoll ? currentCharacterGrabbed : nullptr,
                                                originalGrabbedObjectTag, originalGrabbedObjectLayer,
                                                currentObjectGrabbedLayerList);

        heldObjects::setPartsHeldState(objectHeld, false, settings);
        if (objectHeldRigidbody) {
            // Vehicles and objects with an artificialObjectGravity are left out: the latter have
            // gravity of their own, which the normal one would add to.
            if (!objectIsVehicle && !currentArtificialObjectGravity) objectHeldRigidbody->setUseGravity(true);
            objectHeldRigidbody->setFreezeRotation(false);
            // Comes after the rotation is released; in the other order, a rotation freeze that the
            // body had before the grab would be lost.
            if (objectHeldRigidbodyConstraints) objectHeldRigidbody->setFrozen(*objectHeldRigidbodyConstraints);
        }
        if (enableTransparency)
            if (const Ref<outlineObjectSystem> outline = objectHeld->getComponent<outlineObjectSystem>())
                outline->setTransparencyState(false, pickableShader, alphaTransparency);

        if (useRemoteEventOnObjectsFound && currentCharacterGrabbed) {
            if (showDebugPrint)
                for (const std::string& name : remoteEventNameListOnDropObject) Log::debug("Remote event: {}", name);
            heldObjects::callRemoteEvents(currentCharacterGrabbed, remoteEventNameListOnDropObject);
        }
        // Kept beyond the reset below, because launchObject reads it once the drop is done.
        currentObjectWasInsideGravityRoom = heldObjects::clearHeldMark(objectHeld);
    }

    grabbedObjectTagLayerStored = false;
    currentObjectGrabbedLayerList.clear();
    objectHeldRigidbodyConstraints.reset();
    currentArtificialObjectGravity = nullptr;
    currentGrabbedObjectState = nullptr;
    grabbed = false;
    timer = 0;
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    currentCharacterGrabbed = nullptr;
    grabbedObjectIsRagdoll = false;
    objectIsVehicle = false;
    // Silent, so that letting go does not raise the object-lost event.
    setFocus(false, false);
}

void gravityGun::checkIfDropObject(Ref<SceneObject> objectToCheck) {
    if (objectToCheck && objectToCheck == objectHeld) dropObject();
}

// Own gravity.

void gravityGun::setNewGravityToGrabbedObject() {
    if (!changeGravityObjectsEnabled || !objectHeld || !objectHeldRigidbody || !mainCameraTransform) return;
    const Ref<SceneObject> target = objectHeld;
    // Must precede the layer change below, since the drop restores the layer from before the grab
    // and would overwrite the new one.
    dropObject();
    if (const Ref<vehicleGravityControl> vehicleGravity = target->getComponent<vehicleGravityControl>()) {
        vehicleGravity->activateGravityPower(mainCameraTransform->forward(), mainCameraTransform->right());
        return;
    }
    target->setLayer(Layers::named(layerForCustomGravityObject));
    Ref<artificialObjectGravity> gravity = target->getComponent<artificialObjectGravity>();
    if (!gravity) gravity = Ref(target->addComponent<artificialObjectGravity>());
    gravity->enableGravity(gravityObjectsLayer, highFrictionMaterial, mainCameraTransform->forward());
}

// The fixed hold point.

void gravityGun::inputResetFixedGrabedTransformPosition() {
    if (objectHeld && weaponActive) resetFixedGrabedTransformPosition();
}

void gravityGun::resetFixedGrabedTransformPosition() {
    if (!fixedGrabedTransform || !mainCameraTransform) return;
    restart(resetRoutine, resetFixedGrabedTransform());
}

void gravityGun::stopResetFixedGrabedTransformPositionCoroutine() {
    resetRoutine.stop();
}

Routine gravityGun::resetFixedGrabedTransform() {
    const Ref<Transform> point = fixedGrabedTransform;
    // In the camera's local space, as the point is its child: an original distance of 3 with 1
    // extra puts it 4 units along its own forward.
    const Vec3 target = point->localRotation() * Vec3::forward * (orignalHoldDistance + currentGrabExtraDistance);
    const float duration = distance(point->position(), mainCameraTransform->position() + target) / fixedResetSpeed;
    float t = 0, elapsed = 0;
    bool done = false;
    while (point && !done && t < 1 && point->localPosition() != target) {
        t += Time::delta() / duration;
        // Each step starts from where the point already is, with a growing share of the remaining
        // gap. At a duration of 0.5 and frames of 0.1 seconds, the first step closes 20 percent
        // and the second 40 percent of the rest, leaving 48 percent. The held object follows
        // because holdObject reads this point every frame.
        point->setLocalPosition(lerp(point->localPosition(), target, std::clamp(t, 0.f, 1.f)));
        elapsed += Time::delta();
        done = distance(point->localPosition(), target) < 0.01f || elapsed > duration;
        co_await nextFrame();
    }
}

// Activation.

void gravityGun::setWeaponActiveState(bool state) {
    weaponActive = state;
    initializeComponents();
    if (objectHeld) dropObject();
    if (!useEventOnChangeGravityGunActiveState) return;
    if (state)
        eventOnGravityGunActive();
    else
        eventOnGravityGunDeactivate();
}

void gravityGun::setCanUseWeaponState(bool state) {
    canUseWeapon = state;
    if (state) return;
    if (objectHeld) dropObject();
    // Dropping an object has already cleared the focus silently, so the lost event is raised here
    // only when something was in focus but not held.
    if (objectFocus) setFocus(false, true);
}

// The secondary inputs only run their callbacks while the weapon is active; they do not depend on
// an object being held.
void gravityGun::activateSecondaryFunctionPressDown() {
    if (weaponActive) secondaryFunctionEventPressDown();
}

void gravityGun::activateSecondaryFunctionPress() {
    if (weaponActive) secondaryFunctionEventPress();
}

void gravityGun::activateSecondaryFunctionPressUp() {
    if (weaponActive) secondaryFunctionEventPressUp();
}

}  // namespace Velmora
