/*
 * Pulls nearby tagged bodies to a point, holds them there and then drops or launches them
 * together. The grab input starts a short delay, after which a sphere search fills
 * `grabbedObjectList`; each physics step then steers the listed bodies. Holding the launch input
 * builds up one charge shared by the whole group, and releasing it decides between a drop and a
 * throw. `attractionActive` and `carryingObjects` must both be set for the bodies to be steered.
 */
#include "framework/Weapons/NewWeaponBehaviors/attrackObjectsSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Slider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float attractionStartDelay = 0.05f;  ///< Game seconds between the input and the search.
constexpr float inputGrace = 0.5f;  ///< Charge and release inputs count only this long after the start.
constexpr float sliderShownCharge = 300;  ///< The slider follows the charge once past it.

}  // namespace

// Falls back to this component's own object, so the camera and the player have a value before
// `initializeComponents` looks for the real ones.
void attrackObjectsSystem::onCreate() {
    if (!mainCameraTransform) mainCameraTransform = Ref(transform());
    if (!playerGameObject) playerGameObject = Ref(object());
}

heldObjectSettings attrackObjectsSystem::holdSettings() const {
    heldObjectSettings settings;
    settings.maxThrowCharge = maxThrowForce;
    settings.chargeSpeed = increaseThrowForceSpeed;
    return settings;
}

void attrackObjectsSystem::initializeComponents() {
    if (componentsInitialized) return;
    // Set before the lookups, so they are tried only once. If one fails, the fields it would have
    // filled keep their earlier values.
    componentsInitialized = true;
    if (!mainPlayerWeaponSystem || !mainPlayerWeaponSystem->getPlayerWeaponsManger()) return;
    playerGameObject = Ref(mainPlayerWeaponSystem->getPlayerWeaponsManger()->object());
    const Ref<playerComponentsManager> hub = playerGameObject->getComponent<playerComponentsManager>();
    if (!hub) return;
    if (const Ref<playerController> controller = hub->getPlayerController())
        playerCollider = controller->getMainCollider();
    if (const Ref<playerCamera> camera = hub->getPlayerCamera()) mainCameraTransform = camera->getCameraTransform();
}

// Taking objects.

void attrackObjectsSystem::inputGrabObjects() {
    // Pressing again during the delay starts the wait over.
    restart(grabRoutine, checkGrabObject());
}

Routine attrackObjectsSystem::checkGrabObject() {
    co_await seconds(attractionStartDelay);
    // Tested after the wait, so a change made during the delay still counts.
    if (!attractionEnabled || carryingObjects) co_return;
    lastTimeActivateAttraction = Time::now();
    initializeComponents();
    // Set before the search because `grabCloseObjects` turns it off again when it finds nothing.
    attractionActive = true;
    grabCloseObjects();
    if (!grabbedObjectList.empty()) eventsOnActivateAttraction();
}

void attrackObjectsSystem::grabCloseObjects() {
    if (!grabbedObjectList.empty()) return;
    const heldObjectSettings settings = holdSettings();
    const Vec3 centre = (attractionPosition ? attractionPosition : Ref(transform()))->position();

    // One record for each object, however many of its colliders are found: a second record would hold the tag
    // and layer of the first grab and put them back last.
    for (const Ref<Collider>& collider : Physics::overlapSphere(centre, attractionRadius, layerToSearch)) {
        const Ref<SceneObject> found = Ref(collider->object());
        if (!tagToLocate.contains(found->tag())) continue;
        const Ref<Rigidbody> body = found->getComponent<Rigidbody>();
        if (!body) continue;
        const bool listed = std::ranges::any_of(
            grabbedObjectList, [&](const grabbedObject& record) { return record.objectToMove == found; });
        if (listed) continue;

        // A kinematic body ignores forces, so it has to be made dynamic before it can be pulled.
        if (body->isKinematic()) body->setKinematic(false);
        grabbedObject record;
        record.objectToMove = found;
        record.mainRigidbody = body;
        record.objectCollider = collider;
        if (useRemoteEventOnObjectsFound) heldObjects::callRemoteEvents(found, remoteEventNameListOnGrabObject);
        // The original tag and layer are stored in the record before being replaced, and
        // `dropObject` puts them back from there. The tag test above has to see the original tag,
        // so it comes first.
        heldObjects::storeAndSetTagAndLayer(record, settings);
        body->setUseGravity(false);
        // Keeps the held objects from pushing against the character while they hover close by.
        ignoreCharacterCollisions(found, true);
        heldObjects::setPartsHeldState(found, true, settings);
        heldObjects::markHeld(found, Ref(object()));
        grabbedObjectList.add(record);
    }

    if (grabbedObjectList.empty())
        attractionActive = false;
    else
        carryingObjects = true;
    if (powerSlider) powerSlider->maxValue = maxThrowForce;
    currentForceToLaunchObjects = 0;
}

// Holding and charging.

void attrackObjectsSystem::onPhysicsStep() {
    if (!attractionActive || !carryingObjects) return;
    const Transform& point = attractionPosition ? *attractionPosition : transform();
    const Vec3 target = point.position();
    for (const grabbedObject& record : grabbedObjectList) {
        if (!record.objectToMove || !record.mainRigidbody) continue;
        Rigidbody& body = *record.mainRigidbody;
        // The force includes the mass, so under a mode that divides by mass, heavy and light
        // bodies are pulled alike. The other branch aims one unit ahead of the point and slows
        // down on approach: 2 units away with a factor of 5 gives a speed of 10, and 0.1 away
        // gives 0.5.
        if (attractionApplyForce)
            body.addForce((target - body.position()).normalized() * attractionForce * body.mass() * Time::delta(),
                          forceMode);
        else
            body.setVelocity(((target + point.forward()) - body.position()) * attractionVelocity);
    }
}

void attrackObjectsSystem::ignoreCharacterCollisions(Ref<SceneObject> held, bool ignore) {
    if (!playerCollider) return;
    for (const Ref<Collider>& collider : held->getComponents<Collider>())
        Physics::ignoreCollision(*collider, *playerCollider, ignore);
}

// An attraction started at time 10 accepts charge and release only after 10.5, so the press that
// grabbed the objects cannot throw them at once.
bool attrackObjectsSystem::inputsAccepted() const {
    return attractionEnabled && carryingObjects && Time::now() > lastTimeActivateAttraction + inputGrace;
}

void attrackObjectsSystem::inputHoldToLaunchObject() {
    if (inputsAccepted()) addForceToLaunchObjects();
}

void attrackObjectsSystem::addForceToLaunchObjects() {
    if (currentForceToLaunchObjects >= maxThrowForce) return;
    currentForceToLaunchObjects = heldObjects::chargedThrow(currentForceToLaunchObjects, Time::delta(), holdSettings());
    // A charge of exactly 300 does not move the slider yet; anything above it does.
    if (currentForceToLaunchObjects > sliderShownCharge && powerSlider)
        powerSlider->setValue(currentForceToLaunchObjects);
}

// Release.

void attrackObjectsSystem::inputReleaseToLaunchObject() {
    // A release that comes too early is ignored, and the objects stay held until a later one.
    if (!inputsAccepted()) return;
    dropObjects();
    attractionActive = false;
    eventOnDeactivateAttraction();
}

void attrackObjectsSystem::dropObjects() {
    const Transform& camera = *mainCameraTransform;
    // One aim point is found for the whole group, so objects thrown from different places converge
    // on it. A zero vector stands for no point found, and `dropObject` then throws along the
    // camera's view.
    const Vec3 launchPoint =
        heldObjects::aimPointAlongView(camera.position(), camera.forward(), layerToDamage, playerCollider, 1)
            .value_or(Vec3::zero);
    for (grabbedObject& record : grabbedObjectList) dropObject(record, launchPoint);
    carryingObjects = false;
    grabbedObjectList.clear();
    if (powerSlider) powerSlider->setValue(0);
}

// Ends the hold on one object: it is detached, its tag and layer are restored, and the shared
// charge decides whether it falls or flies. It leaves the record in the list, so removing or
// blanking it is up to the caller.
void attrackObjectsSystem::dropObject(grabbedObject& record, Vec3 launchPoint) {
    const Ref<SceneObject> held = record.objectToMove;
    if (!held) return;
    const heldObjectSettings settings = holdSettings();
    if (useRemoteEventOnObjectsFound) heldObjects::callRemoteEvents(held, remoteEventNameListOnDropObject);
    held->transform().setParent(nullptr);
    heldObjects::restoreTagAndLayer(record);

    // A charge at the threshold falls like one below it, and so collides with the character again.
    if (!heldObjects::throwsAt(currentForceToLaunchObjects, settings)) {
        ignoreCharacterCollisions(held, false);
    } else {
        heldObjects::launch(held, playerGameObject, playerCollider);
        const Vec3 direction = launchPoint == Vec3::zero ? mainCameraTransform->forward()
                                                         : (launchPoint - held->transform().position()).normalized();
        // Scaling by mass lets one charge throw light and heavy bodies alike, as long as the force
        // is divided by mass when applied.
        if (record.mainRigidbody)
            record.mainRigidbody->addForce(direction * currentForceToLaunchObjects * record.mainRigidbody->mass());
    }

    heldObjects::setPartsHeldState(held, false, settings);
    const bool insideRoom = heldObjects::clearHeldMark(held);
    // Gravity was switched off at the grab. It comes back here unless `clearHeldMark` reports that
    // the object is inside a room.
    if (!insideRoom && record.mainRigidbody) record.mainRigidbody->setUseGravity(true);
}

// Lets go of one object while the others stay held. Its record remains with an empty object, which
// `onPhysicsStep` and `dropObject` skip. With no aim point passed, a charge strong enough to throw
// sends it along the camera's view.
void attrackObjectsSystem::checkIfDropObject(Ref<SceneObject> objectToCheck) {
    for (grabbedObject& record : grabbedObjectList) {
        if (record.objectToMove != objectToCheck) continue;
        dropObject(record, Vec3::zero);
        record.objectToMove = nullptr;
        return;
    }
}

}  // namespace Velmora
