/*
 * Cuts what enters the blade's trigger. A contact first copies the blade's transforms into the
 * currentCut fields, then processObject filters repeats and lets sliceCutter decide whether the
 * object is cut or treated otherwise. Plain objects and dead bodies are cut at once. A living
 * character goes to a routine that waits for the end of the frame, kills it and sends the body
 * parts it finds back through processObject. objectsDetected and lastTimeSlice carry the limits on
 * repeated cuts from one contact to the next.
 */
#include "framework/Weapons/Slice/sliceObject.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float fixedSwitchOffDelay = 0.5f;  ///< Seconds before the switch-off's own time starts.

}  // namespace

void sliceObject::setSliceActiveState(bool state) {
    sliceActive = state;
    // Stops a pending switch-off first; otherwise a timer from an earlier contact could turn off a
    // blade that has just been switched on again.
    stopDisableSliceActiveWithDelay();
    if (state) {
        if (mainCollider) mainCollider->setEnabled(false);
        if (triggerCollider) triggerCollider->setEnabled(true);
    } else {
        disableIgnoreCollisionList();
    }
}

void sliceObject::disableSliceActiveWithDelay() {
    restart(disableSliceRoutine, disableSliceAfterDelay());
}

void sliceObject::stopDisableSliceActiveWithDelay() {
    disableSliceRoutine.stop();
}

void sliceObject::disableIgnoreCollisionList() {
    if (triggerCollider) triggerCollider->setEnabled(false);
    objectsDetected.clear();
}

Routine sliceObject::disableSliceAfterDelay() {
    // The two waits add up: with disableTimeAfterCollision at 1, the blade stops 1.5 s after the
    // contact that last started the routine. It goes on cutting meanwhile, as sliceActive falls
    // only after both.
    co_await seconds(fixedSwitchOffDelay);
    co_await seconds(disableTimeAfterCollision);
    if (mainCollider) mainCollider->setEnabled(true);
    sliceActive = false;
    disableIgnoreCollisionList();
}

void sliceObject::onTriggerEnter(Collider& other) {
    if (!sliceActive) return;
    currentColliderFound = Ref(other);
    checkObjectDetected(currentColliderFound);
    // Runs for any collider that enters, even one on a layer that checkObjectDetected turns away,
    // and each further contact starts the delay anew.
    if (disableSliceAfterFirstCutEnabled) disableSliceActiveWithDelay();
}

void sliceObject::checkObjectDetected(Ref<Collider> col) {
    if (!col || !targetToDamageLayer.contains(col->object().layer())) return;
    setCurrentCutTransformValues();
    const Ref<SceneObject> obj(col->object());
    processObject(obj, obj->getComponent<Collider>(), currentCutPosition);
}

// Copies the transforms' state at the moment of contact, so that later steps work from stored
// values. A transform that is not set leaves its fields at their previous values.
void sliceObject::setCurrentCutTransformValues() {
    const Ref<Transform> source = cutPositionTransform ? cutPositionTransform : cutDirectionTransform;
    if (source) {
        currentCutPosition = source->position();
        currentCutRotation = source->rotation();
        currentCutUp = source->up();
        currentCutForward = source->forward();
    }
    if (cutDirectionTransform) currentCutDirection = cutDirectionTransform->right();
    if (planeDefiner1) currentPlaneDefiner1 = planeDefiner1->position();
    if (planeDefiner2) currentPlaneDefiner2 = planeDefiner2->position();
    if (planeDefiner3) currentPlaneDefiner3 = planeDefiner3->position();
    currentCutOverlapBoxSize = cutOverlapBoxSize;
    positionInWorldSpace = (currentPlaneDefiner1 + currentPlaneDefiner2 + currentPlaneDefiner3) / 3;
    // The order of the three points decides which way the normal faces. Points (0,0,0), (1,0,0)
    // and (0,0,1) give (0,-1,0); swapping the last two gives (0,1,0).
    normalInWorldSpace =
        cross(currentPlaneDefiner2 - currentPlaneDefiner1, currentPlaneDefiner3 - currentPlaneDefiner1);
}

void sliceObject::processObject(Ref<SceneObject> obj, Ref<Collider> objectCollider, Vec3 slicePosition) {
    if (!obj) return;
    // Keeps a piece that is still touching the blade from being cut again, as long as the list is
    // not cleared by a switch-off.
    if (cutMultipleTimesActive && !ignoreObjectsAlreadySlice && objectsDetected.contains(obj)) return;
    // A lastTimeSlice of 0 means no cut yet, so the first one never waits. With a wait of 0.4 and
    // a cut at 10 s, objects met before 10.4 s are dropped. Body parts sent by the character
    // routine pass this test too.
    if (minWaitTimeToActivateSlice > 0 && lastTimeSlice != 0 &&
        Time::now() < lastTimeSlice + minWaitTimeToActivateSlice)
        return;

    const sliceCutSettings settings = cutSettings();
    // A true result must come with currentSurfaceToSlice filled in, as the next line dereferences
    // it. The placement is handed over as a function, so it is worked out only if the callee asks
    // for it.
    if (!sliceCutter::cutOrTreat(obj, settings, currentSurfaceToSlice, [this] { return cutPlacement(); })) return;
    sliceCurrentObject(obj, objectCollider, sliceCutter::cutMaterial(*currentSurfaceToSlice, settings), slicePosition);
}

void sliceObject::sliceCurrentObject(Ref<SceneObject> obj, Ref<Collider> objectCollider,
                                     Shared<Material> crossSectionMaterial, Vec3 slicePosition) {
    const Ref<surfaceToSlice> surface = currentSurfaceToSlice;
    if (!surface) return;
    if (surface->objectIsCharacter) {
        const bool isCharacter = static_cast<bool>(applyDamage::getCharacterOrVehicle(obj));
        const bool isDead = applyDamage::checkIfDead(obj);
        // Returns without touching lastTimeSlice, so this contact does not itself start the wait
        // that would block the cut following the kill.
        if (isCharacter && !isDead) {
            processCharacter(obj);
            return;
        }
        if (showDebugPrint)
            Log::debug("SLICING {} is character {} is dead{}", obj->name(), isCharacter ? "True" : "False",
                       isDead ? "True" : "False");
        sliceCutter::cutDeadBody(*surface, obj, objectCollider, slicePosition, cutSettings(), cutPlacement(),
                                 !ignoreTimeBulletOnRegularSlice);
        lastTimeSlice = Time::now();
        return;
    }

    sliceCutPlacement placement = cutPlacement();
    // Plain objects are cut through the blade's own position, facing the stored up axis; dead
    // bodies get the placement unaltered.
    placement.cutOrigin = transform().position();
    placement.cutNormal = currentCutUp;
    // The list is passed on only when pieces are to be remembered. A cut that fails leaves
    // lastTimeSlice alone and so starts no wait.
    if (sliceCutter::cutObject(*surface, obj, std::move(crossSectionMaterial), cutSettings(), placement,
                               cutMultipleTimesActive ? &objectsDetected : nullptr))
        lastTimeSlice = Time::now();
}

void sliceObject::checkForceToApplyOnObject(Ref<SceneObject> objectToDamage) {
    sliceCutter::push(objectToDamage, cutSettings(), currentCutDirection);
}

void sliceObject::processCharacter(Ref<SceneObject> currentCharacter) {
    start(processCharacterAtEndOfFrame(currentCharacter));
}

Routine sliceObject::processCharacterAtEndOfFrame(Ref<SceneObject> currentCharacter) {
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(currentCharacter);
    co_await endOfFrame();

    // Searches only after the frame's end, when the character has already been knocked down. The
    // size holds half extents, so the default of 5, 0.1, 5 covers a slab 10 by 0.2 by 10, turned
    // with the blade.
    const List<Ref<Collider>> hits =
        Physics::overlapBox(currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer);
    if (showDebugPrint) {
        Log::debug("activating ragdoll on {}", currentCharacter ? currentCharacter->name() : std::string());
        Log::debug("\n\n");
    }
    for (const Ref<Collider>& hit : hits) {
        if (!hit) continue;
        const Ref<SceneObject> part(hit->object());
        if (showDebugPrint) {
            Log::debug("checking {}", part->name());
            Log::debug("{} body part when killing", part->name());
        }
        if (currentCharacter) {
            applyDamage::killCharacter(currentCharacter);
            // A kill that does not take would hand the body part straight back to this routine, frame after frame.
            if (!applyDamage::checkIfDead(currentCharacter)) co_return;
        }
        // The character is dead by now, so a part with a character surface takes the dead-body
        // branch instead of starting this routine again.
        processObject(part, hit, currentCutPosition);
        // Ends the search once a processed part counts as a character; other hits let the loop go
        // on.
        if (applyDamage::isCharacter(part)) co_return;
    }
}

sliceCutSettings sliceObject::cutSettings() {
    const Ref<SceneObject> self(object());
    // The shared values are taken first, and the lines below then set those that are particular to
    // this blade, which is both projectile and owner.
    sliceCutSettings settings = sliceCutter::settingsOf(*this);
    settings.projectile = self;
    settings.owner = self;
    settings.forceRadius = forceRadius;
    settings.forceUp = forceUp;
    settings.addRigidbodyToBothSlicedObjects = false;
    settings.destroyCutObject = true;
    settings.showDebugPrint = showDebugPrint;
    return settings;
}

sliceCutPlacement sliceObject::cutPlacement() const {
    return sliceCutter::placementOf(*this);
}

}  // namespace Velmora
