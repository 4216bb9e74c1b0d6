/*
 * Runs a lift, carry and release cycle over grabbedObjectList. A lift input finds colliders by
 * sphere or view ray and passes them to checkObjectToGrab, which records and alters each accepted
 * object. The physics step then steers the objects to their carry points by setting velocities,
 * while the hold input builds up one charge shared by them all. Release goes through dropObject,
 * which undoes the lift's changes and uses the charge to choose between a fall and a throw. The
 * busy, movement and view flags that the inputs test are copied from mainOtherPowers in the
 * physics step, when it is set.
 */
#include "framework/Powers/grabObjectsPowerSystem.h"

#include "engine/Animation/ClipPlayer.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Slider.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/GrabObjects/grabObjectProperties.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/GrabObjects/heldObjects.h"
#include "framework/GrabObjects/objectToPlaceSystem.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Powers/otherPowers.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float closeToCarryPoint = 0.8f;  ///< Metres from its carry point within which an object stays still.
constexpr float pastTheCharacter = 1;  ///< Metres beyond a view hit on the character where the second ray starts.

}  // namespace

void grabObjectsPowerSystem::onPhysicsStep() {
    // Refreshed before the early return below, since inputGrabObjects needs current flags while
    // nothing is carried.
    if (mainOtherPowers) {
        playerCurrentlyBusy = mainOtherPowers->playerIsBusy();
        canMove = mainOtherPowers->canMove;
        firstPersonActive = mainOtherPowers->firstPersonActive;
    }
    if (!carryingObjects) return;
    // The list can run empty without dropObjects, when objects are destroyed or let go one by one.
    // Clearing the flag here lets the next lift start.
    if (grabbedObjectList.empty()) {
        carryingObjects = false;
        return;
    }
    // Must come before the loop: the stillness test reads local positions, which are relative to
    // the parent.
    if (firstPersonActive != firstPersonPreviouslyActive) reparentForView();

    for (int index = 0; index < grabbedObjectList.count(); ++index) {
        grabbedObject& record = grabbedObjectList[index];
        if (!record.objectToMove) {
            grabbedObjectList.removeAt(index);
            continue;
        }
        currentGrabbedObject = record.objectToMove;
        // An object whose body is gone stays in the list but is no longer steered.
        if (!record.mainRigidbody) continue;
        Transform& moved = currentGrabbedObject->transform();
        // The object is parented to a carry point, so the length of its local position is its
        // distance from that point, in the point's own scale. Stopping within this radius keeps it
        // from being driven on at the point.
        if (moved.localPosition().length() <= closeToCarryPoint) {
            record.mainRigidbody->setVelocity(Vec3::zero);
            continue;
        }
        const Ref<Transform> point =
            firstPersonActive ? record.objectToFollowFirstPerson : record.objectToFollowThirdPerson;
        if (!point) continue;
        nextObjectPosition = point->position();
        if (useCarryObjectsPositionOffset)
            nextObjectPosition += firstPersonActive
                                      ? point->directionToWorld(carryObjectsPositionOffset)
                                      : point->directionToWorld(carryObjectsPositionOffset * point->worldScale());
        currentObjectPosition = moved.position();
        currentObjectDistance = distance(currentObjectPosition, nextObjectPosition);
        // The speed is proportional to the distance left, so objects slow down as they arrive. At
        // a carryObjectsSpeed of 5, an object 2 m away moves at 10 m/s and one 1 m away at 5 m/s.
        // Setting the velocity, not the position, leaves collisions on the way to the physics
        // engine.
        record.mainRigidbody->setVelocity((nextObjectPosition - currentObjectPosition) * carryObjectsSpeed);
    }
}

// Moves each held object under its point for the current view. Remembering the view first makes
// this run once per change and not on every step.
void grabObjectsPowerSystem::reparentForView() {
    firstPersonPreviouslyActive = firstPersonActive;
    for (const grabbedObject& record : grabbedObjectList) {
        if (!record.objectToMove) continue;
        record.objectToMove->transform().setParent(firstPersonActive ? record.objectToFollowFirstPerson
                                                                     : record.objectToFollowThirdPerson);
    }
}

// The lift.

void grabObjectsPowerSystem::inputGrabObjects() {
    if (playerCurrentlyBusy || carryingObjects || !canMove || !grabObjectsEnabled) return;
    // The two grab systems exclude each other: while grabObjects holds a physical object, this
    // power lifts nothing.
    if (grabObjectsManager && grabObjectsManager->isCarryingPhysicalObject()) return;
    if (useCarryObjectsAnimation && carryObjectsTransformAnimation)
        carryObjectsTransformAnimation->play(carryObjectsAnimationName);
    lastTimeObjectsGrabbed = 0;
    if (grabSingleObjectOnCameraView)
        grabSingleObject();
    else
        grabCloseObjects();
    // The charge is reset here and not at release, so dropObjects can still read it after the
    // objects have gone.
    currentForceToLaunchObjects = 0;
    // A lift that found nothing leaves carryingObjects false, so the hold and release inputs stay
    // without effect.
    if (!grabbedObjectList.empty()) {
        carryingObjects = true;
        lastTimeObjectsGrabbed = Time::now();
    }
}

void grabObjectsPowerSystem::grabCloseObjects() {
    if (!grabbedObjectList.empty() || !carryObjectsTransform) return;
    const Vec3 centre = carryObjectsTransform->position() + transform().up();
    // Takes every collider in the sphere; checkObjectToGrab rejects those without a listed tag or
    // a body.
    for (const Ref<Collider>& found : Physics::overlapSphere(centre, grabRadius, layerToDetectObjects))
        checkObjectToGrab(found, Layers::ignoreRaycast);
}

void grabObjectsPowerSystem::grabSingleObject() {
    if (!grabbedObjectList.empty() || !mainCameraTransform) return;
    const Vec3 forward = mainCameraTransform->forward();
    std::optional<RayHit> hit = Physics::castRay(mainCameraTransform->position(), forward, infinity, layerToDamage);
    // The character can stand between the camera and the target. If the first ray hits its
    // collider 3 m away, the second starts at 4 m, which gets it past the body but also passes
    // over anything within that metre.
    if (hit && mainPlayerCollider && hit->collider == mainPlayerCollider)
        hit = Physics::castRay(hit->point + forward * pastTheCharacter, forward, infinity, layerToDamage);
    if (hit) checkObjectToGrab(hit->collider, Layers::ignoreRaycast);
}

// Returns null when the list has no usable point. On a tie the earlier point wins, and nothing
// reserves a point, so several objects can share one.
Ref<Transform> grabObjectsPowerSystem::nearestCarryPoint(const List<Ref<Transform>>& points, Vec3 position) {
    Ref<Transform> nearest;
    float best = infinity;
    for (const Ref<Transform>& point : points) {
        if (!point) continue;
        const float measured = distance(point->position(), position);
        if (measured < best) {
            best = measured;
            nearest = point;
        }
    }
    return nearest;
}

// Lifts one object if its tag is listed and it has a Rigidbody; otherwise it leaves the object
// untouched. The tag, layer, parent, gravity, icon and placing state changed here are handled
// again in dropObject, so a new change made here needs its counterpart there.
void grabObjectsPowerSystem::checkObjectToGrab(Ref<Collider> collider, int ignoreRaycastLayerIndex) {
    if (!collider || !ableToGrabTags.contains(collider->object().tag())) return;
    SceneObject& lifted = collider->object();
    const Ref<Rigidbody> body = lifted.getComponent<Rigidbody>();
    if (!body) return;
    // Carrying works by velocity and throwing by force, so the body has to be dynamic.
    body->setKinematic(false);

    // Tag and layer must be copied before they are overwritten below, because dropObject restores
    // them from this record.
    grabbedObject record{.objectToMove = Ref(lifted),
                         .objectTag = lifted.tag(),
                         .objectLayer = lifted.layer(),
                         .mainRigidbody = body,
                         .objectCollider = collider};
    if (useRemoteEventOnObjectsFound)
        heldObjects::callRemoteEvents(record.objectToMove, remoteEventNameListOnGrabObject);
    lifted.setTag("Untagged");
    lifted.setLayer(ignoreRaycastLayerIndex);
    body->setUseGravity(false);
    // Without this, objects drawn in toward the carry points would push against the character.
    if (mainPlayerCollider) Physics::ignoreCollision(*collider, *mainPlayerCollider);

    const Vec3 position = lifted.transform().position();
    closestCarryObjecsTransformFirstPerson = nearestCarryPoint(carryObjectsTransformFirstPersonList, position);
    record.objectToFollowFirstPerson = closestCarryObjecsTransformFirstPerson;
    if (closestCarryObjecsTransformFirstPerson) lifted.transform().setParent(closestCarryObjecsTransformFirstPerson);
    closestCarryObjecsTransformThirdPerson = nearestCarryPoint(carryObjectsTransformThirdPersonList, position);
    record.objectToFollowThirdPerson = closestCarryObjecsTransformThirdPerson;
    if (closestCarryObjecsTransformThirdPerson) lifted.transform().setParent(closestCarryObjecsTransformThirdPerson);

    if (const Ref<artificialObjectGravity> gravity = lifted.getComponent<artificialObjectGravity>())
        gravity->active = false;
    if (const Ref<grabObjectProperties> properties = lifted.getComponent<grabObjectProperties>())
        properties->checkEventsOnGrabObject();
    // An object let go inside a zero gravity room keeps its mark, so a second lift reuses it
    // instead of adding another.
    Ref<grabbedObjectState> mark = lifted.getComponent<grabbedObjectState>();
    if (!mark) mark = Ref(lifted.addComponent<grabbedObjectState>());
    if (const Ref<objectToPlaceSystem> placing = lifted.getComponent<objectToPlaceSystem>())
        placing->setObjectInGrabbedState(true);
    if (const Ref<pickUpObject> pickUp = lifted.getComponent<pickUpObject>()) pickUp->activateObjectTrigger();
    if (const Ref<deviceStringAction> device = lifted.getComponentInChildren<deviceStringAction>())
        device->iconEnabled = false;
    mark->setCurrentHolder(Ref<SceneObject>(object()));
    mark->setGrabbedState(true);
    grabbedObjectList.add(record);
}

// Charge and release.

void grabObjectsPowerSystem::inputHoldToLaunchObjects() {
    if (!playerCurrentlyBusy && carryingObjects && canMove) addForceToLaunchObjects();
}

void grabObjectsPowerSystem::addForceToLaunchObjects() {
    // No charge builds during the wait after a lift, so the press that lifted the objects doesn't
    // also start a throw.
    if (Time::now() <= lastTimeObjectsGrabbed + waitTimeToDropObjects) return;
    if (currentForceToLaunchObjects >= maxForceToLaunchObjects) return;
    // The limit is tested before adding, so the last step can pass it. At 1200 a second, a step of
    // 0.02 s adds 24, and from zero the charge ends at 3504 with a maximum of 3500.
    currentForceToLaunchObjects += Time::delta() * addForceToLaunchObjectsSpeed;
    // Up to the minimum the slider and cursor stay as they are, since a release now would only let
    // the objects fall. At 300 and 1200 a second that lasts a quarter of a second.
    if (currentForceToLaunchObjects <= minForceToLaunchObjects) return;
    if (slider) slider->setValue(currentForceToLaunchObjects);
    if (mainOtherPowers) mainOtherPowers->enableOrDisablePowerCursor(true);
}

void grabObjectsPowerSystem::inputReleaseToLaunchObjects() {
    if (playerCurrentlyBusy || !carryingObjects || !canMove) return;
    // With a wait of 1 second, a release 0.4 seconds after the lift is ignored and the objects
    // stay held.
    if (Time::now() <= lastTimeObjectsGrabbed + waitTimeToDropObjects) return;
    dropObjects();
}

Vec3 grabObjectsPowerSystem::aimPoint() {
    if (!mainCameraTransform) return Vec3::zero;
    const Vec3 forward = mainCameraTransform->forward();
    std::optional<RayHit> hit = Physics::castRay(mainCameraTransform->position(), forward, infinity, layerToDamage);
    if (hit && mainPlayerCollider && hit->collider == mainPlayerCollider)
        hit = Physics::castRay(hit->point + forward * pastTheCharacter, forward, infinity, layerToDamage);
    // Zero stands for no hit, and dropObject then throws along the camera's view.
    return hit ? hit->point : Vec3::zero;
}

void grabObjectsPowerSystem::dropObjects() {
    // Aimed once, before any object gets its own layer back, so that a released object can't catch
    // the ray and all of them fly at the same point.
    const Vec3 target = aimPoint();
    for (grabbedObject& record : grabbedObjectList)
        if (record.objectToMove) dropObject(record, target);
    carryingObjects = false;
    grabbedObjectList.clear();
    if (mainOtherPowers) mainOtherPowers->enableOrDisablePowerCursor(false);
    if (slider) {
        slider->setValue(0);
        slider->object().setActive(false);
    }
    if (!useEventsOnThrowObjects) return;
    // A charge exactly at the minimum counts as a drop.
    if (currentForceToLaunchObjects > minForceToLaunchObjects)
        eventOnThrowObjects();
    else
        eventOnDropObjects();
}

void grabObjectsPowerSystem::dropObject(grabbedObject& record, Vec3 target) {
    SceneObject& dropped = *record.objectToMove;
    if (useRemoteEventOnObjectsFound)
        heldObjects::callRemoteEvents(record.objectToMove, remoteEventNameListOnDropObject);
    dropped.transform().setParent(nullptr);
    dropped.setTag(record.objectTag);
    dropped.setLayer(record.objectLayer);

    // An object that is let fall can touch the character again at once. For a thrown one the pair
    // isn't restored here; the character's collider is handed to heldObjects::launch instead.
    if (currentForceToLaunchObjects < minForceToLaunchObjects) {
        if (record.objectCollider && mainPlayerCollider)
            Physics::ignoreCollision(*record.objectCollider, *mainPlayerCollider, false);
    } else if (currentForceToLaunchObjects > minForceToLaunchObjects && record.mainRigidbody) {
        heldObjects::launch(Ref(dropped), Ref<SceneObject>(object()), mainPlayerCollider);
        const Vec3 direction = target == Vec3::zero && mainCameraTransform
                                   ? mainCameraTransform->forward()
                                   : (target - dropped.transform().position()).normalized();
        // Multiplying by the mass cancels it out, so light and heavy objects leave equally fast.
        // With a physics step of 0.02 s, a charge of 3000 adds 60 m/s.
        record.mainRigidbody->addForce(direction * currentForceToLaunchObjects * record.mainRigidbody->mass(),
                                       ForceMode::Force);
    }

    const Ref<artificialObjectGravity> gravity = dropped.getComponent<artificialObjectGravity>();
    if (gravity) gravity->active = true;
    if (const Ref<grabObjectProperties> properties = dropped.getComponent<grabObjectProperties>())
        properties->checkEventsOnDropObject();
    if (const Ref<deviceStringAction> device = dropped.getComponentInChildren<deviceStringAction>())
        device->iconEnabled = true;
    if (const Ref<objectToPlaceSystem> placing = dropped.getComponent<objectToPlaceSystem>())
        placing->setObjectInGrabbedState(false);
    if (const Ref<grabbedObjectState> mark = dropped.getComponent<grabbedObjectState>()) {
        // Brings the room state up to date before it is asked for below.
        mark->checkGravityRoomState();
        mark->setGrabbedState(false);
        // Inside a zero gravity room the mark stays and the body's gravity remains off, as the
        // lift left it. Elsewhere both end here.
        if (!mark->isInsideZeroGravityRoom()) {
            destroy(mark);
            if (record.mainRigidbody) record.mainRigidbody->setUseGravity(true);
        }
    }
    // Has to come last: an object with artificialObjectGravity must end with the body's own
    // gravity off, even if the block above has just switched it on.
    if (gravity && record.mainRigidbody) record.mainRigidbody->setUseGravity(false);
}

void grabObjectsPowerSystem::checkIfDropObject(Ref<SceneObject> droppedObject) {
    for (grabbedObject& record : grabbedObjectList) {
        if (record.objectToMove != droppedObject) continue;
        dropObject(record, Vec3::zero);
        // Only cleared, not removed, because the list is being walked. The physics step drops the
        // empty record later and ends carrying once none are left.
        record.objectToMove = nullptr;
        return;
    }
}

}  // namespace Velmora
