/*
 * Runs a socket from trigger contact to placement and removal. An accepted object that enters is
 * placed at once, or tried on each update while limits or the counter hold it back.
 * checkIfCanBePlaced starts the routine that takes the object from its holder and slides it onto
 * the place point. removeObject undoes this and ends in resetPlacedObjectValues. The stages share
 * currentObjectPlaced, currentObjectToPlaceSystem and the flags, so code that still needs the
 * object after a removal must copy its reference first.
 */
#include "framework/GrabObjects/putObjectSystem.h"

#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/GrabObjects/objectToPlaceSystem.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float longestSlide = 3;  ///< Seconds after which a slide that cannot reach its point ends.
constexpr float placedDistance = 0.01f;  ///< Metres from the point within which the slide is done.
constexpr float placedAngle = 0.2f;  ///< Degrees from the point's rotation within which the slide is done.
constexpr float dropPush = 10;  ///< Impulse along the place point's forward of an object dropped out.

}  // namespace

// Sockets.

void putObjectSystem::onCreate() {
    // A main source replaces the source of both elements; without one they keep their own.
    for (Audio::AudioElement* element : {&onObjectPlacedAudioElement, &onObjectRemovedAudioElement}) {
        if (mainAudioSource) element->audioSource = mainAudioSource;
    }
    if (soundEffectOnObjectPlaced) onObjectPlacedAudioElement.clip = soundEffectOnObjectPlaced;
    if (soundEffectOnObjectRemoved) onObjectRemovedAudioElement.clip = soundEffectOnObjectRemoved;
}

void putObjectSystem::onTriggerEnter(Collider& other) {
    checkTriggerInfo(true, Ref(other.object()));
}

void putObjectSystem::onTriggerExit(Collider& other) {
    checkTriggerInfo(false, Ref(other.object()));
}

Ref<SceneObject> putObjectSystem::canBeDragged(Ref<SceneObject> candidate) {
    if (!candidate) return nullptr;
    if (useCertainObjectToPlace) {
        if (!certainObjectToPlace) return nullptr;
        const bool ours = candidate == certainObjectToPlace ||
                          candidate->transform().isWithin(Ref(certainObjectToPlace->transform()));
        // A collider below the object also counts, but the object itself is returned, so the whole
        // of it gets placed.
        return ours ? certainObjectToPlace : nullptr;
    }
    // Kept in the field rather than a local, because placement and removal read it from there.
    currentObjectToPlaceSystem = candidate->getComponent<objectToPlaceSystem>();
    if (!currentObjectToPlaceSystem) return nullptr;
    const std::string& kind = currentObjectToPlaceSystem->getObjectName();
    const bool accepted = useObjectNameListToPlace ? objectNameListToPlace.contains(kind) : kind == objectNameToPlace;
    return accepted ? candidate : nullptr;
}

void putObjectSystem::checkTriggerInfo(bool isEnter, Ref<SceneObject> candidate) {
    // While an object is placed, exits are ignored too; removal then goes through removeObject.
    if (!putObjectSystemEnabled || objectPlaced) return;
    if (isEnter) {
        const Ref<SceneObject> accepted = canBeDragged(candidate);
        if (!accepted) return;
        // The wait counts from the last accepted exit: with 0.7 s and an exit at 10.0 s, the same
        // object is refused until 10.7 s, while a different one is taken at once.
        if (accepted == lastObjectPlaced && Time::now() < lastTimeObjectRemoved + minWaitToPutSameObjectAgain) {
            Log::info("same object to soon, pausing");
            if (updateTriggerStateAfterWait) pausePutObject();
            return;
        }
        currentObjectPlaced = accepted;
        // canBeDragged returns before its component lookup in this mode, so the field is filled
        // here.
        if (useCertainObjectToPlace) currentObjectToPlaceSystem = accepted->getComponent<objectToPlaceSystem>();
        if (!useRotationLimit && !usePositionLimit) checkIfCanBePlaced(false);
        objectInsideTrigger = true;
        lastObjectPlaced = currentObjectPlaced;
        // A placement refused just above has already cleared the state, but the inside flag was
        // set again since, so it is cleared once more.
        if (cancelPlaceObjectActive) resetPlacedObjectValues();
        cancelPlaceObjectActive = false;
        return;
    }
    if (!canBeDragged(candidate)) return;
    currentObjectPlaced = nullptr;
    objectInsideTrigger = false;
    lastTimeObjectRemoved = Time::now();
    Log::info("updating last time");
}

void putObjectSystem::onUpdate() {
    if (!objectInsideTrigger || !currentObjectPlaced) return;
    if (objectPlaced) {
        // Reached after a grab with the distance check on. With a limit of 0.5 m, an object
        // carried 0.6 m away is removed, while one let go at 0.3 m slides back without a second
        // placed event.
        if (checkingIfObjectIsRemoved && placeToPutObject) {
            if (distance(currentObjectPlaced->transform().position(), placeToPutObject->position()) >
                minDistanceToRemoveObject)
                removeObject();
            else if (currentObjectToPlaceSystem && !currentObjectToPlaceSystem->isObjectInGrabbedState())
                checkIfCanBePlaced(true);
        }
        if (destroyObjectOncePlaced && objectAdjustedToPlacePosition) {
            // Copied first, because removeObject clears currentObjectPlaced.
            const Ref<SceneObject> placed = currentObjectPlaced;
            removeObject();
            if (placed) destroy(placed);
        }
        return;
    }
    checkObjectLimits();
}

void putObjectSystem::checkObjectLimits() {
    const Transform& held = currentObjectPlaced->transform();
    const Transform& socket = transform();
    // Stays true when no limit is used, so an object waiting for the counter is tried again on
    // each update.
    bool limitsMet = true;
    if (useRotationLimit) {
        const float forwardAngle = signedAngle(socket.forward(), held.forward(), socket.up());
        const float upAngle = signedAngle(socket.up(), held.up(), socket.forward());
        // The sign of the angle does not matter: with a limit of 30, both 25 and -25 pass and 40
        // fails. Both axes must pass.
        objectInCorrectRotation =
            std::abs(forwardAngle) <= maxForwardRotationAngle && std::abs(upAngle) <= maxUpRotationAngle;
        limitsMet = objectInCorrectRotation;
    }
    if (usePositionLimit) {
        // Measured to the socket's own transform, not to the place point.
        objectInCorrectPosition = distance(held.position(), socket.position()) <= maxPositionDistance;
        limitsMet = limitsMet && objectInCorrectPosition;
    }
    if (limitsMet) checkIfCanBePlaced(false);
}

void putObjectSystem::checkIfCanBePlaced(bool objectPlacedPreviously) {
    // An exact match, not a minimum: with 2 required, a count of 1 or 3 blocks the placement.
    if (needsOtherObjectPlacedBefore && currentNumberObjectsPlaced != numberOfObjectsToPlaceBefore) return;
    if (!currentObjectPlaced) return;
    if (const Ref<Rigidbody> body = currentObjectPlaced->getComponent<Rigidbody>()) body->setKinematic(true);
    // Ends an earlier slide, so that two routines never move the object at once.
    moveObjectRoutine.stop();
    pauseRoutine.stop();
    // Cleared before the start, because the routine raises it on a refusal; the check below then
    // leaves objectPlaced false.
    cancelPlaceObjectActive = false;
    moveObjectRoutine = start(placeObjectIntoPosition(objectPlacedPreviously));
    if (cancelPlaceObjectActive) return;
    objectPlaced = true;
    checkingIfObjectIsRemoved = false;
}

Routine putObjectSystem::placeObjectIntoPosition(bool objectPlacedPreviously) {
    objectAdjustedToPlacePosition = false;
    // A local reference outlives a reset of currentObjectPlaced by an event handler during the
    // slide.
    const Ref<SceneObject> placed = currentObjectPlaced;
    const Ref<grabbedObjectState> mark = placed->getComponent<grabbedObjectState>();
    // Only an object with a grabbed state has a holder to ask; others go straight on.
    if (mark && !VLM_Utils::checkIfObjectCanBePlaced(mark->getCurrentHolder(), placed)) {
        cancelPlaceObjectActive = true;
        resetPlacedObjectValues();
        co_return;
    }
    const bool allowsEvents = !currentObjectToPlaceSystem || currentObjectToPlaceSystem->canObjectCanCallPlacedEvent();
    // Sliding back after a short lift is no new placement, so it stays silent.
    const bool firstPlacement = !objectPlacedPreviously && allowsEvents;
    if (firstPlacement) playSound(true);

    if (mark) VLM_Utils::dropObject(mark->getCurrentHolder(), placed);
    if (!placed) co_return;
    // Set after the drop, so that the slide moves a kinematic body whatever the drop did to it.
    if (const Ref<Rigidbody> body = placed->getComponent<Rigidbody>()) body->setKinematic(true);
    if (currentObjectToPlaceSystem) {
        currentObjectToPlaceSystem->assignPutObjectSystem(Ref(*this));
        currentObjectToPlaceSystem->setObjectPlaceState(true);
        if (disableObjectOnceIsPlaced) {
            currentObjectToPlaceSystem->objectToPlacedEnabled = false;
            if (const Ref<grabPhysicalObjectSystem> carried = placed->getComponent<grabPhysicalObjectSystem>())
                carried->disableGrabPhysicalObject();
        }
    }
    if (firstPlacement && !waitToObjectPlacedToCallEvent) objectPlacedEvent();

    // Without a place point the routine ends here and objectAdjustedToPlacePosition stays false.
    if (!placeToPutObject) co_return;
    Transform& moved = placed->transform();
    moved.setParent(placeToPutObject);
    // An object 2 m away at speed 4 gets 0.5 s. At speed 0 the duration is infinite for an object
    // away from the point, t stays 0 and longestSlide ends the loop.
    const float duration = distance(moved.position(), placeToPutObject->position()) / placeObjectPositionSpeed;
    float t = 0;
    float elapsed = 0;
    while (placed) {
        t += Time::delta() / duration;
        // t is the longest step here and the blend share below, and it grows each pass, so the
        // slide speeds up. With a 0.5 s duration and 0.1 s frames the steps are 0.2, 0.4, 0.6 and
        // 0.8, which cover 2 m in four passes.
        moved.setLocalPosition(moveTowards(moved.localPosition(), Vec3::zero, t));
        moved.setLocalRotation(lerp(moved.localRotation(), Quat::identity, t));
        elapsed += Time::delta();
        const bool arrived = moved.localPosition().length() < placedDistance &&
                             angle(moved.localRotation(), Quat::identity) < placedAngle;
        // Running out of time counts as placed too, wherever the object then is.
        if (elapsed > longestSlide || arrived) break;
        co_await nextFrame();
    }
    if (firstPlacement && waitToObjectPlacedToCallEvent) objectPlacedEvent();
    objectAdjustedToPlacePosition = true;
}

void putObjectSystem::playSound(bool placed) {
    if (placed && useSoundEffectOnObjectPlaced)
        Audio::AudioPlayer::PlayOneShot(&onObjectPlacedAudioElement, Ref<SceneObject>(object()), 1);
    if (!placed && useSoundEffectOnObjectRemoved)
        Audio::AudioPlayer::PlayOneShot(&onObjectRemovedAudioElement, Ref<SceneObject>(object()), 1);
}

void putObjectSystem::removePlacedObject() {
    if (useLimitToCheckIfObjectRemoved)
        checkingIfObjectIsRemoved = true;
    else
        removeObject();
}

void putObjectSystem::removeObject() {
    // Without a placeable component on the object, nothing is removed or reset.
    if (!putObjectSystemEnabled || !currentObjectToPlaceSystem) return;
    const bool allowsEvents = currentObjectToPlaceSystem->canObjectCanCallRemovedEvent();
    if (allowsEvents) playSound(false);
    moveObjectRoutine.stop();
    // Cleared before the event, so handlers find the socket free, while currentObjectPlaced stays
    // readable until the reset below.
    objectPlaced = false;
    if (allowsEvents) objectRemovedEvent();
    // A new holder may have parented the object elsewhere already; that parent is kept.
    if (currentObjectPlaced && currentObjectPlaced->transform().isWithin(placeToPutObject))
        currentObjectPlaced->transform().setParent(nullptr);
    resetPlacedObjectValues();
}

void putObjectSystem::destroyCurrentObjectPlaced() {
    // Does nothing until the slide has ended.
    if (!objectAdjustedToPlacePosition) return;
    const Ref<SceneObject> placed = currentObjectPlaced;
    removeObject();
    if (placed) destroy(placed);
}

void putObjectSystem::dropCurrentObjectPlaced(bool reactivateObjectToUseOnPlaceSystem) {
    if (!putObjectSystemEnabled || !currentObjectToPlaceSystem) return;
    const Ref<SceneObject> placed = currentObjectPlaced;
    // Done before removeObject, which clears the component reference.
    if (reactivateObjectToUseOnPlaceSystem) {
        currentObjectToPlaceSystem->objectToPlacedEnabled = true;
        currentObjectToPlaceSystem->objectPlaced = false;
    }
    if (placed)
        if (const Ref<grabPhysicalObjectSystem> carried = placed->getComponent<grabPhysicalObjectSystem>())
            carried->setGrabObjectPhysicallyEnabledState(true);
    removeObject();
    if (!placed) return;
    if (const Ref<Rigidbody> body = placed->getComponent<Rigidbody>()) {
        // Forces have no effect on a kinematic body, so this comes before the push. An impulse of
        // 10 gives a 2 kg body 5 m/s.
        body->setKinematic(false);
        const Vec3 along = placeToPutObject ? placeToPutObject->forward() : transform().forward();
        body->addForce(along * dropPush, ForceMode::Impulse);
    }
}

void putObjectSystem::disableObjectPlacedFromGrab() {
    if (currentObjectPlaced) currentObjectPlaced->setTag("Untagged");
}

void putObjectSystem::increaseNumberObjectsPlaced() {
    ++currentNumberObjectsPlaced;
}

void putObjectSystem::decreaseNumberObjectsPlaced() {
    // Stops at 0, so surplus removals cannot make later counts fall short.
    currentNumberObjectsPlaced = std::max(currentNumberObjectsPlaced - 1, 0);
}

void putObjectSystem::resetNumberObjectsPlaced() {
    moveObjectRoutine.stop();
    currentNumberObjectsPlaced = 0;
    // currentObjectPlaced is kept, but with this flag false onUpdate does nothing until another
    // entry.
    objectInsideTrigger = false;
    objectPlaced = false;
    objectAdjustedToPlacePosition = false;
}

void putObjectSystem::pausePutObject() {
    // Only one wait is pending at a time; a new refusal starts it over.
    pauseRoutine.stop();
    pauseRoutine = start(pausePutObjectLater());
}

Routine putObjectSystem::pausePutObjectLater() {
    // Counted from the refused entry, so it ends after the lock: out at 10.0 s and in at 10.2 s,
    // the trigger restarts at 10.9 s, past 10.7 s.
    co_await seconds(minWaitToPutSameObjectAgain);
    const Ref<Collider> trigger = mainTrigger ? mainTrigger : object().getComponent<Collider>();
    if (!trigger) co_return;
    trigger->setEnabled(false);
    trigger->setEnabled(true);
}

void putObjectSystem::resetPlacedObjectValues() {
    // lastObjectPlaced and lastTimeObjectRemoved are left alone, since the wait for the same
    // object needs them after a removal.
    currentObjectPlaced = nullptr;
    currentObjectToPlaceSystem = nullptr;
    objectInsideTrigger = false;
    objectPlaced = false;
    checkingIfObjectIsRemoved = false;
    objectAdjustedToPlacePosition = false;
}

void putObjectSystem::stopMoveObjectToPlaceCoroutine() {
    // Ends only the movement: the object stays where it is and the flags keep their values.
    moveObjectRoutine.stop();
}

void putObjectSystem::stopPausePutObjectCoroutine() {
    pauseRoutine.stop();
}

}  // namespace Velmora
