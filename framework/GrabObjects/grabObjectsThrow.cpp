/*
 * Turns player input into a charged throw, a light push or a plain drop of the held object.
 * dropObject is the centre: it works out the throw direction, has restoreHeldObject undo what the
 * grab changed, then clears the grab state. The throwing methods therefore copy what they need
 * from the members, drop first and push the freed body afterwards. The charge, the throw
 * direction, the custom mass values and the flag for a previous physical carry outlive the drop
 * and shape the force. The last methods are conditional drops for other systems.
 */
#include "engine/Physics/Collider.h"
#include "engine/Physics/ConfigurableJoint.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Slider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/Devices/railMechanism.h"
#include "framework/GrabObjects/grabObjectProperties.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/GrabObjects/heldObjects.h"
#include "framework/GrabObjects/objectToPlaceSystem.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float launchInputDelay = 0.3f;  ///< Seconds after a grab input in which the launch input is ignored.

}  // namespace

// The launch input.

void grabObjects::inputHoldToLaunchObject() {
    // Starts a charge only for an object that has settled in the grab. After a grab input at 10.0
    // s, a press at 10.2 s is ignored and one at 10.4 s counts.
    if (grabObjectsInputPaused || grabObjectsInputDisabled || !canUseInput() || !grabbed) return;
    if (ignoreDropMeleeWeaponIfCarried && isCarryingMeleeWeapon()) return;
    if (Time::now() < lastTimeGrabbedObjectInput + launchInputDelay) return;
    holdingLaunchInputActive = true;
}

void grabObjects::inputReleaseToLaunchObject() {
    if (grabObjectsInputPaused || grabObjectsInputDisabled || !canUseInput() || !grabbed) return;
    if (Time::now() < lastTimeGrabbedObjectInput + launchInputDelay) return;
    // Cleared before the melee test, so the hold ends even when a carried melee weapon is not
    // launched.
    holdingLaunchInputActive = false;
    if (ignoreDropMeleeWeaponIfCarried && isCarryingMeleeWeapon()) return;
    launchObject();
}

// Adds one frame of charge. holdTimer is both the measure of the hold and the force of the throw,
// not a time in seconds.
void grabObjects::chargeThrow() {
    if (!regularObject || currentGrabMode != grabMode::powers) return;
    if (holdTimer > minTimeToIncreaseThrowForce && powerSlider && !powerSlider->object().active()) {
        if (useLoadThrowParticles) setParticleActive(1, true);
        setPowerSliderState(true);
    }
    // The limit is tested before adding, so the charge can pass it by less than one step. With a
    // limit of 3500 and steps of 30, 3490 becomes 3520 and then stays.
    if (holdTimer < maxThrowForce) {
        const float gained = Time::delta() * increaseThrowForceSpeed;
        holdTimer += gained;
        if (powerSlider) powerSlider->setValue(powerSlider->value() + gained);
    }
}

void grabObjects::setPowerSliderState(bool state) {
    if (powerSlider && powerSlider->object().active() != state) powerSlider->object().setActive(state);
}

// An index outside the list or an empty slot is ignored, so particles may be left unassigned.
void grabObjects::setParticleActive(int index, bool state) {
    if (particles.hasIndex(index) && particles[index]) particles[index]->setActive(state);
}

// The release.

void grabObjects::launchObject() {
    // Drops the object, then pushes it. A charge above minTimeToIncreaseThrowForce in powers mode
    // gives a full throw; otherwise the push configured for the current view is used, if enabled.
    setPowerSliderState(false);
    // These copies are taken first because dropObject clears objectHeld, objectHeldRigidbody and
    // objectIsVehicle.
    currentObjectToThrow = objectHeld;
    const Ref<Rigidbody> body = objectHeldRigidbody;
    const bool vehicle = objectIsVehicle;
    dropObject();
    if (!body || !currentObjectToThrow) return;
    // currentObjectWasInsideGravityRoom is updated during the drop, so this test has to follow it.
    // An object in a zero gravity room must not fall.
    if (!vehicle && !currentObjectWasInsideGravityRoom) body->setUseGravity(true);

    if (currentGrabMode == grabMode::powers && holdTimer > minTimeToIncreaseThrowForce) {
        heldObjects::launch(currentObjectToThrow, characterObject());
        if (useLoadThrowParticles && particles.hasIndex(2) && particles[2] && grabZoneTransform) {
            instantiate(particles[2], grabZoneTransform->position(), cameraTransform()->rotation())->setActive(true);
        }
        // A ragdoll gets the bare charge, applied from the root of its limb chain. Other objects
        // get extraThorwForce on top: a charge of 800 with an extra of 200 throws with 1000.
        if (currentObjectToThrow->getComponent<RagdollJoint>()) {
            checkJointsInObject(currentObjectToThrow, holdTimer);
        } else {
            holdTimer += extraThorwForce;
            addForceToThrownRigidbody(currentObjectToThrow, holdTimer);
        }
        return;
    }
    if (!useForceWhenObjectDropped) return;
    const bool firstPerson = isFirstPersonActive();
    if (firstPerson && useForceWhenObjectDroppedOnFirstPerson)
        addForceToThrownRigidbody(currentObjectToThrow, forceWhenObjectDroppedOnFirstPerson);
    else if (!firstPerson && useForceWhenObjectDroppedOnThirdPerson)
        addForceToThrownRigidbody(currentObjectToThrow, forceWhenObjectDroppedOnThirdPerson);
}

void grabObjects::checkJointsInObject(Ref<SceneObject> thrown, float force) {
    addForceToThrownRigidbody(heldObjects::limbChainRoot(thrown), force);
}

// Pushes each non-kinematic body under the object that has a collider or a grabObjectParent, so an
// object made of several bodies gets the force once per body.
void grabObjects::addForceToThrownRigidbody(Ref<SceneObject> thrown, float force) {
    Vec3 applied;
    for (const Ref<Rigidbody>& body : thrown->getComponentsInChildren<Rigidbody>()) {
        if (body->isKinematic()) continue;
        const SceneObject& bodyObject = body->object();
        if (!bodyObject.getComponent<Collider>() && !bodyObject.getComponentInChildren<grabObjectParent>()) continue;
        Vec3 direction = cameraTransform()->forward();
        // A lightly dropped object that was carried in third person goes where the character
        // faces, not where the camera looks.
        if (carryingPhysicalObjectPreviously && !isFirstPersonActive() && holdTimer <= minTimeToIncreaseThrowForce) {
            direction = transform().forward();
            // Stored as well, since the test below would otherwise put the direction from
            // computeThrowDirection back.
            throwObjectDirection = direction;
        }
        // Used up by the first body pushed, so that it does not affect a later throw.
        carryingPhysicalObjectPreviously = false;
        if (useThrowObjectsLayer && throwObjectDirection != Vec3::zero) direction = throwObjectDirection;

        // With force 1000 and mass 2 the magnitude is 2000. A custom mass of 5 with divider 2
        // gives 1000 / 10 = 100 instead, and taking the mass into account with divider 10 gives
        // 1000 / 20 = 50. The custom mass wins if both are on.
        float magnitude = body->mass() * force;
        if (useCustomMassToThrowActive)
            magnitude = force / (currentCustomMassToThrow * currentCustomObjectMassDividerOnThrow);
        else if (takeObjectMassIntoAccountOnThrowEnabled)
            magnitude = force / (body->mass() * objectMassDividerOnThrow);
        applied = direction * magnitude;
        body->addForce(applied, powerForceMode);
        checkIfEnableNoise(thrown, applied.length());
    }
}

void grabObjects::checkIfEnableNoise(Ref<SceneObject> thrown, float force) {
    heldObjects::makeNoiseWhenThrownHard(thrown, force, launchedObjectsCanMakeNoise, minObjectSpeedToActivateNoise);
}

// The drop.

void grabObjects::computeThrowDirection() {
    // Finds the direction from the object to the point the camera aims at. It needs objectHeld, so
    // it must run before the drop clears it. A zero result tells addForceToThrownRigidbody to keep
    // its own direction.
    throwObjectDirection = Vec3::zero;
    if (!objectHeld) return;
    const Vec3 forward = cameraTransform()->forward();
    const Vec3 origin = carryingPhysicalObject ? cameraTransform()->position() : objectHeld->transform().position();
    const auto isHeldOrCharacter = [&](const RayHit& hit) {
        const Ref<Transform> hitTransform = hit.transform();
        return hitTransform &&
               (hitTransform->isWithin(Ref(objectHeld->transform())) || hitTransform->isWithin(Ref(transform())));
    };
    std::optional<RayHit> hit = Physics::castRay(origin, forward, infinity, throwObjectsLayerToCheck);
    if (hit && isHeldOrCharacter(*hit)) {
        // The ray first met the held object or the character, so it is cast once more from that
        // point. If it meets one of them again, it counts as no hit and the camera's forward
        // direction is used.
        hit = Physics::castRay(hit->point, forward, infinity, throwObjectsLayerToCheck);
        if (hit && isHeldOrCharacter(*hit)) hit.reset();
    }
    // With the object at (0, 1, 0) and a hit at (3, 1, 4) the difference is (3, 0, 4), which
    // normalizes to (0.6, 0, 0.8).
    throwObjectDirection = hit ? (hit->point - objectHeld->transform().position()).normalized() : forward;
}

// Ends the grab and resets its state; with nothing held it still resets cursors, camera and flags.
// While a physical carry is settling it does nothing, so callers cannot rely on the object being
// free afterwards.
void grabObjects::dropObject() {
    if (carryingPhysicalObject && !grabbed) return;
    if (useThrowObjectsLayer) computeThrowDirection();
    setGrabbedCursor(false);
    setFoundCursor(false);
    if (playerCameraManager) playerCameraManager->changeCameraRotationState(true);
    rotatingObject = false;
    usingDoor = false;
    // Must come before restoreHeldObject, which sets it again for a physical carry.
    carryingPhysicalObjectPreviously = false;

    if (objectHeld) restoreHeldObject();
    // Reached with the flag set when the held object no longer exists, so no component is left to
    // end the carry.
    if (carryingPhysicalObject && !objectHeld) dropPhysicalObject();

    grabbed = false;
    timer = 0;
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    currentGrabPhysicalObjectSystem = nullptr;
    currentMovableDoor = nullptr;
    currentConfigurableJoint = nullptr;
    currentRailMechanism = nullptr;
    currentArtificialObjectGravity = nullptr;
    currentGrabbedObjectState = nullptr;
    currentCharacterGrabbed = nullptr;
    objectIsVehicle = false;
    objectUsesConfigurableJoint = false;
    gear = false;
    rail = false;
    regularObject = false;

    setParticleActive(0, false);
    setParticleActive(1, false);
    objectFocus = false;
    if (smoke) destroy(smoke);
    smoke = nullptr;
    checkDisableWeightPanel();
    currentObjectToGrabFound = nullptr;
    currentPhysicalObjectToGrabFound = nullptr;
}

// Undoes the changes of the grab and informs the object's components. It reads the members that
// dropObject clears right after, so it cannot be moved behind that.
void grabObjects::restoreHeldObject() {
    SceneObject& held = *objectHeld;
    if (grabbedObjectTagLayerStored &&
        heldObjects::restoreHeldTagAndLayer(held, grabbedObjectIsRagdoll ? currentCharacterGrabbed : nullptr,
                                            originalGrabbedObjectTag, originalGrabbedObjectLayer,
                                            currentObjectGrabbedLayerList))
        if (const Ref<grabObjectParent> parent = held.getComponentInChildren<grabObjectParent>(Inactive::Include))
            parent->object().setLayer(secondaryOriginalGrabbedObjectLayer);
    currentObjectGrabbedLayerList.clear();
    grabbedObjectIsRagdoll = false;
    grabbedObjectTagLayerStored = false;

    if (currentArtificialObjectGravity) currentArtificialObjectGravity->active = true;
    if (objectHeldRigidbody) {
        // A body with its own artificial gravity gets that back instead of the normal one, and a
        // vehicle's gravity setting is left alone.
        if (!objectIsVehicle && !currentArtificialObjectGravity) objectHeldRigidbody->setUseGravity(true);
        if (!currentConfigurableJoint) {
            objectHeldRigidbody->setFreezeRotation(false);
            // The stored axes go back on after the general unfreeze. The reset then keeps them
            // from being applied to the next object.
            if (objectHeldRigidbodyConstraints && *objectHeldRigidbodyConstraints != FrozenAxes::none)
                objectHeldRigidbody->setFrozen(*objectHeldRigidbodyConstraints);
            objectHeldRigidbodyConstraints.reset();
        }
    }

    // Cleared first, so the custom mass of an earlier object does not affect one without
    // grabObjectProperties.
    useCustomMassToThrowActive = false;
    if (const Ref<grabObjectProperties> properties = held.getComponent<grabObjectProperties>()) {
        properties->checkEventsOnDropObject();
        useCustomMassToThrowActive = properties->useCustomMassToThrow;
        currentCustomMassToThrow = properties->customMassToThrow;
        currentCustomObjectMassDividerOnThrow = properties->customObjectMassDividerOnThrow;
    }
    if (enableTransparency)
        if (const Ref<outlineObjectSystem> outline = held.getComponentInChildren<outlineObjectSystem>())
            outline->setTransparencyState(false, nullptr, 0);
    if (useRemoteEventOnObjectsFound && currentCharacterGrabbed)
        heldObjects::callRemoteEvents(currentCharacterGrabbed, remoteEventNameListOnDropObject);

    if (const Ref<grabbedObjectState> mark = held.getComponent<grabbedObjectState>()) {
        // An object carried into a zero gravity room takes on the player's room here, before the
        // mark is asked whether it is inside one.
        if (carryingPhysicalObject && gravityManager && gravityManager->playerInsideGravityRoom) {
            mark->setInsideZeroGravityRoomState(true);
            mark->setCurrentZeroGravityRoom(gravityManager->currentZeroGravityRoom);
        }
        currentObjectWasInsideGravityRoom = mark->isInsideZeroGravityRoom();
        mark->checkGravityRoomState();
        mark->setGrabbedState(false);
        // Inside a room the mark stays on the object, since it holds the room state.
        if (!currentObjectWasInsideGravityRoom) mark->removeGrabbedObjectComponent();
    }

    if (const Ref<objectToPlaceSystem> placing = held.getComponent<objectToPlaceSystem>())
        placing->setObjectInGrabbedState(false);
    if (const Ref<railMechanism> railHandle = held.getComponent<railMechanism>()) railHandle->setUsingRailState(false);
    if (const Ref<grabObjectEventSystem> events = held.getComponent<grabObjectEventSystem>()) events->callEventOnDrop();

    if (currentGrabPhysicalObjectSystem && currentGrabPhysicalObjectSystem->grabObjectPhysically) {
        carryingPhysicalObjectPreviously = true;
        // Read before the component ends its carry; the melee system is detached only after that.
        const bool melee = currentGrabPhysicalObjectSystem->useMeleeAttackSystem;
        currentGrabPhysicalObjectSystem->dropObject();
        if (melee && mainGrabbedObjectMeleeAttackSystem)
            mainGrabbedObjectMeleeAttackSystem->removeGrabPhysicalObjectMeleeAttackSystem();
    }
}

// Power shots at a held object.

void grabObjects::checkGrabbedObjectAction() {
    if (currentGrabMode == grabMode::powers) {
        if (!changeGravityObjectsEnabled || !objectHeld || !objectHeldRigidbody) return;
        const Ref<SceneObject> target = objectHeld;
        const bool vehicle = objectIsVehicle;
        // The drop comes first because restoring the held object can set its layer, which would
        // overwrite the one assigned below. A vehicle is only dropped.
        dropObject();
        if (vehicle) return;
        // If no layer has the configured name, the object keeps its current one.
        target->setLayer(Layers::find(layerForCustomGravityObject).value_or(target->layer()));
        Ref<artificialObjectGravity> gravity = target->getComponent<artificialObjectGravity>();
        if (!gravity) gravity = Ref(target->addComponent<artificialObjectGravity>());
        gravity->enableGravity(gravityObjectsLayer, highFrictionMaterial, cameraTransform()->forward());
        return;
    }
    setPowerSliderState(false);
    const Ref<SceneObject> thrown = objectHeld;
    const Ref<Rigidbody> body = objectHeldRigidbody;
    // Copied because dropObject clears regularObject; doors, rails and other special objects are
    // dropped without a push.
    const bool plainBody = regularObject;
    dropObject();
    if (!plainBody || !body) return;
    // Scaled by the mass: a throwPower of 10 and a mass of 3 give a force of 30.
    const Vec3 force = cameraTransform()->forward() * throwPower * body->mass();
    body->addForce(force, realisticForceMode);
    if (thrown) checkIfEnableNoise(thrown, force.length());
}

// Drops that others ask for.

void grabObjects::checkIfDropObject(Ref<SceneObject> objectToCheck) {
    // The event is raised whether or not the object was the held one.
    if (objectToCheck && objectToCheck == objectHeld) dropObject();
    if (useEventOnCheckIfDropObject) eventOnCheckIfDropObject(objectToCheck);
}

void grabObjects::checkIfDropObject() {
    // An object held without a physical carry stays held. With nothing held, the call still resets
    // the grab state.
    if (!objectHeld || currentPhysicalObjectGrabbed) dropObject();
}

void grabObjects::checkIfDropObjectIfNotPhysical(bool disableAimState) {
    if (disableAimState) setAimingState(false);
    if (!carryingPhysicalObject) dropObject();
}

void grabObjects::checkIfDropObjectIfPhysical() {
    if (carryingPhysicalObject) dropObject();
}

void grabObjects::checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon() {
    if (!isCarryingMeleeWeapon()) {
        dropObject();
        return;
    }
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->checkToKeepWeaponWithoutCheckingInputActive();
}

// Answers false only for the held object while its carry is settling, the time in which dropObject
// would refuse to release it. An empty reference gives true.
bool grabObjects::checkIfObjectCanBePlaced(Ref<SceneObject> objectToCheck) {
    return !(objectToCheck && objectToCheck == objectHeld && carryingPhysicalObject && !grabbed);
}

}  // namespace Velmora
