/*
 * Offers a carriable object to the characters that enter its trigger and alters its physics for
 * the length of a carry. Trigger messages end in checkTriggerInfo, which keeps grabObjectsList and
 * registers the object with the grabbers it accepts. A grab runs through grabObject, which stores
 * the pose, hands the grabber a packed info and withdraws the offer from the others; dropObject
 * puts masses, layers, trigger and collider back. Both rely on objectGrabed, which silences the
 * trigger logic during a carry, and on three parallel body lists that setRigidbodyList must fill
 * before any mass or layer changes.
 */
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/heldObjects.h"
#include "framework/Player/ragdollActivator.h"

namespace Velmora {

using namespace engine;

namespace {

const char* const noRaycastLayerName = "Ignore Raycast";

}  // namespace

void grabPhysicalObjectSystem::onStart() {
    fillObjectToGrabParent();
}

// Methods that use the parent call this first, so they also work before onStart has run or after
// setObjectToGrabParent was given null. A parent that is already set stays.
void grabPhysicalObjectSystem::fillObjectToGrabParent() {
    if (!objectToGrabParent) objectToGrabParent = Ref<SceneObject>(object());
}

void grabPhysicalObjectSystem::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other, true);
}

void grabPhysicalObjectSystem::onTriggerExit(Collider& other) {
    checkTriggerInfo(other, false);
}

void grabPhysicalObjectSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    // During a carry both entries and exits are ignored, so this method leaves grabObjectsList as
    // it was at the grab.
    if (objectGrabed) return;
    SceneObject& user = other.object();
    if (!layerForUsers.contains(user.layer())) return;
    const Ref<grabObjects> grabber = user.getComponent<grabObjects>();
    if (!grabber) return;
    currentGrabObjectDetected = grabber;
    fillObjectToGrabParent();

    // The exit is handled before the enabled checks below, so a grabber still loses the offer when
    // grabbing was switched off after it entered. One exit removes one list entry: a grabber added
    // twice stays in the list once.
    if (!isEnter) {
        if (objectToGrabParent) grabber->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
        const int index = grabObjectsList.indexOf(grabber);
        if (index >= 0) grabObjectsList.removeAt(index);
        return;
    }
    if (!grabber->grabObjectsPhysicallyEnabled) return;
    // Set even when the object is not on offer, because the self-check below,
    // disableGrabPhysicalObject and the remote events all read it.
    currentUser = Ref(user);
    if (!grabObjectPhysically) return;
    // A character's body is not offered to that same character.
    if (objectIsCharacter && character && character == currentUser) return;
    grabObjectsList.add(grabber);
    grabber->addCurrentPhysicalObjectToGrabFound(objectToGrabParent);
}

// Takes the same path as a real trigger entry, so the layer filter and the enabled flags apply
// here too. A player without a collider changes nothing.
void grabPhysicalObjectSystem::setCurrentPlayer(Ref<SceneObject> newPlayer) {
    if (!newPlayer) return;
    const Ref<Collider> collider = newPlayer->getComponent<Collider>();
    if (collider) checkTriggerInfo(*collider, true);
}

void grabPhysicalObjectSystem::grabObject(Ref<SceneObject> currentPlayer) {
    if (objectGrabed) return;
    // Raised before the other steps, so that a trigger message or a second grabObject call arising
    // from them returns at once.
    objectGrabed = true;

    // Has to be set before setRigidbodyList runs, which asks this grabber for the layer the object
    // had before the grab. currentPlayer must not be null; a player without a grabObjects
    // component is tolerated by the checks further down.
    grabObjectsManager = currentPlayer->getComponent<grabObjects>();
    setGrabObjectTriggerState(false);
    fillObjectToGrabParent();
    lastPositionBeforeGrabbed = objectToGrabParent->transform().position();
    lastRotationBeforeGrabbed = objectToGrabParent->transform().rotation();

    // The layers that the bodies go back to are those from before the grab, not the grabber's grab layer, which it
    // has already given the object by now.
    if (setRigidbodyMassValue) setRigidbodyList();

    const Shared<grabPhysicalObjectInfo> info = makeShared<grabPhysicalObjectInfo>(grabPhysicalObjectInfo{
        .objectToGrab = objectToGrabParent,
        .IKSystemEnabled = IKSystemEnabled,
        .changeAnimationSpeed = changeAnimationSpeed,
        .animationSpeed = animationSpeed,
        .setNewMovementTreeID = setNewMovementTreeID,
        .newMovementTreeID = newMovementTreeID,
        .applyAnimatorVelocityWithoutMoving = applyAnimatorVelocityWithoutMoving,
        .disableJumpOnGrabbedObject = disableJumpOnGrabbedObject,
        .disableRunOnGrabbedObject = disableRunOnGrabbedObject,
        .disableCrouchOnGrabbedObjet = disableCrouchOnGrabbedObjet,
        .rightHandPosition = rightHandPosition,
        .lefHandPosition = lefHandPosition,
        .useRightHand = useRightHand,
        .useLeftHand = useLeftHand,
        .useRightElbow = useRightElbow,
        .useLeftElbow = useLeftElbow,
        .rightElbowPosition = rightElbowPosition,
        .lefElbowPosition = lefElbowPosition,
        .useRightHandForObjectParent = useRightHandForObjectParent,
        .useAnimationGrabbingHand = useAnimationGrabbingHand,
        .rightGrabbingHandID = rightGrabbingHandID,
        .leftGrabbingHandID = leftGrabbingHandID,
    });
    if (grabObjectsManager) grabObjectsManager->grabPhysicalObject(info);

    // Loops over a copy, so changes to grabObjectsList during these calls cannot disturb the
    // iteration. The carrier itself is skipped.
    for (const Ref<grabObjects>& other : List<Ref<grabObjects>>(grabObjectsList))
        if (other && other != grabObjectsManager) other->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);

    // With rigidbodyMassValue at 1, a body of mass 40 weighs 1 while carried and gets its 40 back
    // from rigidbodyMassList in dropObject.
    if (setRigidbodyMassValue) {
        const int noRaycast = Layers::named(noRaycastLayerName);
        for (const Ref<Rigidbody>& body : rigidbodyList) {
            if (!body) continue;
            body->setMass(rigidbodyMassValue);
            body->object().setLayer(noRaycast);
        }
    }
    if (setExtraListKinematic)
        for (const Ref<Rigidbody>& body : extraListKinematic)
            if (body) body->setKinematic(true);
    if (objectIsCharacter && character)
        if (const Ref<ragdollActivator> ragdoll = character->getComponent<ragdollActivator>())
            ragdoll->setCheckGetUpPausedState(true);

    // Listeners run after the hand-over and the body changes, but before the main collider is
    // switched off.
    checkEventsOnGrabDrop(true);
    checkRemoteEventOnStart();
    if (disableObjectColliderWhileGrabbed) setMainColliderEnabledState(false);
}

void grabPhysicalObjectSystem::dropObject() {
    // Cleared before the trigger is enabled again, since checkTriggerInfo would otherwise discard
    // the entries that follow.
    objectGrabed = false;
    fillObjectToGrabParent();
    // Read before the grabber lets go, so this is the pose the object had while still carried.
    lastPositionBeforeDropped = objectToGrabParent->transform().position();
    lastRotationBeforeDropped = objectToGrabParent->transform().rotation();

    if (grabObjectsManager) grabObjectsManager->dropPhysicalObject();
    grabObjectsManager = nullptr;
    setGrabObjectTriggerState(true);

    if (setExtraListKinematic)
        for (const Ref<Rigidbody>& body : extraListKinematic)
            if (body) body->setKinematic(false);
    // The lists match by index and hold the values from when they were filled, so every drop
    // restores the same masses and layers. This runs after dropPhysicalObject and therefore has
    // the last word on the layers of these bodies.
    if (setRigidbodyMassValue)
        for (int index = 0; index < rigidbodyList.count(); ++index) {
            const Ref<Rigidbody>& body = rigidbodyList[index];
            if (!body) continue;
            body->setMass(rigidbodyMassList[index]);
            body->object().setLayer(layerMaskList[index]);
        }

    if (objectIsCharacter) {
        if (const Ref<ragdollActivator> ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr) {
            ragdoll->setCheckGetUpPausedState(false);
            if (!characterBody && ragdoll->characterBody) characterBody = Ref(ragdoll->characterBody->transform());
        }
        // The body moves to the carried part first and becomes its parent afterwards. In the other
        // order, moving the body would drag the part along with it.
        if (characterBody) characterBody->setPosition(objectToGrabParent->transform().position());
        objectToGrabParent->transform().setParent(characterBody);
    }

    checkEventsOnGrabDrop(false);
    checkRemoteEventOnEnd();
    if (disableObjectColliderWhileGrabbed) setMainColliderEnabledState(true);
    // Cleared after the events, so drop listeners can still read the keep state and the hand
    // parent.
    keepGrabbedObjectState = false;
    currentObjectParent = nullptr;
}

void grabPhysicalObjectSystem::setRigidbodyList() {
    // Filled once only. A refill during a carry would record the carry mass and "Ignore Raycast"
    // as the originals, and the drop would then restore those. If no body was found, the next call
    // searches again.
    if (!rigidbodyList.empty()) return;
    fillObjectToGrabParent();
    // The grabber gave the held object its grab layer before it handed the object over; what it had is the
    // grabber's to tell.
    const Ref<grabObjects> grabber = grabObjectsManager;
    const bool layerStored = grabber && grabber->grabbedObjectTagLayerStored && grabber->objectHeld;
    for (const Ref<Rigidbody>& body : objectToGrabParent->getComponentsInChildren<Rigidbody>()) {
        rigidbodyList.add(body);
        rigidbodyMassList.add(body->mass());
        // Only the object the grabber holds has a layer stored there; bodies on other child
        // objects report their own. If the held object was on layer 8 and the grabber moved it to
        // 12, 8 is recorded.
        const bool held = layerStored && grabber->objectHeld == Ref(body->object());
        layerMaskList.add(held ? grabber->originalGrabbedObjectLayer : body->object().layer());
    }
}

void grabPhysicalObjectSystem::setKeepOrCarryGrabbebObjectState(bool state) {
    if (!objectGrabed) return;
    keepGrabbedObjectState = state;
    // The melee component has its own copy of the flag, which is kept in step here.
    if (useMeleeAttackSystem && mainGrabPhysicalObjectMeleeAttackSystem)
        mainGrabPhysicalObjectMeleeAttackSystem->keepGrabbedObjectState = state;
}

void grabPhysicalObjectSystem::setGrabObjectTriggerState(bool state) {
    if (grabObjectTrigger) grabObjectTrigger->setEnabled(state);
}

void grabPhysicalObjectSystem::setMainColliderEnabledState(bool state) {
    if (mainCollider) mainCollider->setEnabled(state);
}

// Withdraws the offer from the last accepted user only; removeAllGrabObjectsFound is the method
// that goes through the whole list.
void grabPhysicalObjectSystem::disableGrabPhysicalObject() {
    grabObjectPhysically = false;
    if (!currentUser) return;
    fillObjectToGrabParent();
    if (const Ref<grabObjects> grabber = currentUser->getComponent<grabObjects>())
        grabber->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
}

void grabPhysicalObjectSystem::disableGrabPhysicalObjectComponent() {
    // Comes before the trigger is disabled, because a drop caused here can reach dropObject, which
    // enables the trigger again.
    removeAllGrabObjectsFound();
    setGrabObjectTriggerState(false);
    setActiveOrInactiveObjectState(false);
}

void grabPhysicalObjectSystem::removeAllGrabObjectsFound() {
    fillObjectToGrabParent();
    // Runs backwards and checks the index again around the calls, since a drop can shorten the
    // list. If three entries shrink to one while index 2 is handled, the removal is skipped, index
    // 1 is passed over and index 0 is still handled.
    for (int index = grabObjectsList.count() - 1; index >= 0; --index) {
        if (index >= grabObjectsList.count()) continue;
        const Ref<grabObjects> grabber = grabObjectsList[index];
        if (grabber) {
            if (grabber->carryingPhysicalObject && grabber->currentPhysicalObjectGrabbed == objectToGrabParent)
                grabber->dropObject();
            grabber->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
        }
        if (index < grabObjectsList.count()) grabObjectsList.removeAt(index);
    }
}

void grabPhysicalObjectSystem::setActiveOrInactiveObjectState(bool state) {
    fillObjectToGrabParent();
    // A reference, so the default tag is written into the field itself and later calls find it
    // there.
    std::string& tag = state ? tagForObjectWhenActive : tagForObjectWhenInactive;
    if (tag.empty()) tag = state ? "box" : "Untagged";
    objectToGrabParent->setTag(tag);
}

void grabPhysicalObjectSystem::activateReturnProjectilesOnContact() {
    if (objectGrabed && grabObjectsManager) grabObjectsManager->activateReturnProjectilesOnContact();
}

void grabPhysicalObjectSystem::checkEventsOnGrabDrop(bool state) {
    if (!useEventsOnGrabDrop) return;
    if (state)
        eventOnGrab();
    else
        eventOnDrop();
}

void grabPhysicalObjectSystem::checkRemoteEvents(bool state) {
    if (state)
        checkRemoteEventOnStart();
    else
        checkRemoteEventOnEnd();
}

// The receiver is the user checkTriggerInfo last stored; grabObject does not assign it, and
// dropObject leaves it set so that the end events still have a target.
void grabPhysicalObjectSystem::checkRemoteEventOnStart() {
    if (useRemoteEventOnObjectsFound && currentUser)
        heldObjects::callRemoteEvents(currentUser, remoteEventNameListOnStart);
}

void grabPhysicalObjectSystem::checkRemoteEventOnEnd() {
    if (useRemoteEventOnObjectsFound && currentUser)
        heldObjects::callRemoteEvents(currentUser, remoteEventNameListOnEnd);
}

}  // namespace Velmora
