/*
 * Runs a cut from start to finish for a component that carries its own placement. A cut first
 * copies a placement into the current* fields, then queries a box there and passes the object of
 * each collider found to processObject, which lets sliceCutter decide between cutting and mere
 * damage or push. What is to be cut goes on to sliceCurrentObject, which splits a plain mesh or
 * hands a dead body over at once, but leaves a living character to a routine that resumes at the
 * end of the frame. That routine kills the character and sends one body part back through
 * processObject. The placement fields, hits and currentSurfaceToSlice are shared by these steps,
 * so the placement must be filled before an object is processed.
 */
#include "framework/Weapons/Slice/sliceSystem.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds after a cut within which the next one still counts as started from outside, when the first was.
constexpr float externalCutSpan = 0.7f;

}  // namespace

void sliceSystem::activateCut() {
    // The span slides, because every cut renews the time at its end. With the flag set and cuts at
    // 10.0, 10.5 and 11.1 s, the flag stays; a next cut at 11.9 s is later than 11.1 + 0.7 and
    // clears it. A time of 0 means that no cut is being remembered.
    if (lastTimeSliceActivated > 0 && Time::now() > lastTimeSliceActivated + externalCutSpan) {
        currentSliceActivatedExternally = false;
        lastTimeSliceActivated = 0;
    }
    objectsDetectedOnLastSlice = false;
    // A placement given from outside serves one cut. Clearing the flag here sends the following
    // cut back to the component's own transforms.
    if (usingCustomCutValues)
        usingCustomCutValues = false;
    else
        takeOwnCutValues();
    // For points (0,0,0), (3,0,0) and (0,0,3) the mean is (1,0,1).
    positionInWorldSpace = (currentPlaneDefiner1 + currentPlaneDefiner2 + currentPlaneDefiner3) / 3;
    // The order of the points sets the side the normal points to. The same three points give
    // (0,-9,0), whose length is twice the triangle's area; points on one line give a zero vector.
    normalInWorldSpace =
        cross(currentPlaneDefiner2 - currentPlaneDefiner1, currentPlaneDefiner3 - currentPlaneDefiner1);

    // The result stays in the member after the cut: getLastCollidersListDetected reads it, and the
    // end-of-frame routine compares its own query with it.
    hits = Physics::overlapBox(currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer);
    // A snapshot: cutting an object may change what the next cut finds.
    const List<Ref<Collider>> found = hits;
    // An object with several colliders comes up once for each of them. The bounds point nearest
    // the cut serves as the place of the hit on a dead body.
    for (const Ref<Collider>& hit : found)
        if (hit) processObject(Ref(hit->object()), hit, hit->closestPointOnBounds(currentCutPosition));
    // Arms the one-time hand-out of this cut's objects again.
    collidersListSent = false;
    lastTimeSliceActivated = Time::now();
}

void sliceSystem::activateCutExternally() {
    currentSliceActivatedExternally = true;
    activateCut();
}

// The five transforms must be set, since they are dereferenced here.
void sliceSystem::takeOwnCutValues() {
    takeCutValues(cutOverlapBoxSize, *cutPositionTransform, *cutDirectionTransform, *planeDefiner1, *planeDefiner2,
                  *planeDefiner3);
}

// Copies positions and axes rather than keeping the transforms, so the routine that wakes at the
// end of the frame queries the place where the cut was made even if the weapon has moved on. The
// next cut overwrites the same fields.
void sliceSystem::takeCutValues(Vec3 boxSize, const Transform& position, const Transform& direction,
                                const Transform& plane1, const Transform& plane2, const Transform& plane3) {
    currentCutPosition = position.position();
    currentCutRotation = position.rotation();
    currentCutUp = position.up();
    currentCutForward = position.forward();
    currentCutDirection = direction.right();
    currentPlaneDefiner1 = plane1.position();
    currentPlaneDefiner2 = plane2.position();
    currentPlaneDefiner3 = plane3.position();
    currentCutOverlapBoxSize = boxSize;
}

void sliceSystem::setCustomCutTransformValues(Vec3 newCutOverlapBoxSize, Ref<Transform> newcutPositionTransform,
                                              Ref<Transform> newCutDirectionTransform, Ref<Transform> newPlaneDefiner1,
                                              Ref<Transform> newPlaneDefiner2, Ref<Transform> newPlaneDefiner3) {
    takeCutValues(newCutOverlapBoxSize, *newcutPositionTransform, *newCutDirectionTransform, *newPlaneDefiner1,
                  *newPlaneDefiner2, *newPlaneDefiner3);
    // Without the flag, activateCut would replace these values with the component's own. Of two
    // calls before a cut, the later one counts.
    usingCustomCutValues = true;
}

// The first entry with the name decides: if it is disabled the search ends without a cut, even if
// a later entry has the same name. An unknown name does nothing.
void sliceSystem::setCustomSliceTransformValues(const std::string& sliceInfoName) {
    for (const sliceTransformValuesInfo& info : sliceTransformValuesInfoList) {
        if (info.Name != sliceInfoName) continue;
        Log::info("{}", info.Name);
        if (!info.sliceInfoEnabled) return;
        setCustomCutTransformValues(info.cutOverlapBoxSize, info.cutPositionTransform, info.cutDirectionTransform,
                                    info.planeDefiner1, info.planeDefiner2, info.planeDefiner3);
        activateCut();
        return;
    }
}

List<Ref<SceneObject>> sliceSystem::getLastCollidersListDetected() {
    // Cleared before the test, so a second call between two cuts returns an empty list and not the
    // old one. Objects with several colliders are not filtered out here.
    hitsGameObjectList.clear();
    if (!collidersListSent)
        for (const Ref<Collider>& hit : hits)
            if (hit) hitsGameObjectList.add(Ref(hit->object()));
    collidersListSent = true;
    return hitsGameObjectList;
}

bool sliceSystem::anyObjectDetectedOnLastSlice() const {
    return objectsDetectedOnLastSlice;
}

void sliceSystem::processObject(Ref<SceneObject> obj, Ref<Collider> objectCollider, Vec3 slicePosition) {
    if (!obj) return;
    if (useObjectsToIgnoreList && objectsToIgnoreList.contains(obj)) return;

    const sliceCutSettings settings = cutSettings();
    // cutOrTreat writes currentSurfaceToSlice and returns true just when that surface is set,
    // enabled and ready, which is why it can be dereferenced below. The placement goes in as a
    // function so that it is built only if damage or a push needs it.
    if (!sliceCutter::cutOrTreat(obj, settings, currentSurfaceToSlice, [this] { return cutPlacement(); })) return;
    sliceCurrentObject(obj, objectCollider, sliceCutter::cutMaterial(*currentSurfaceToSlice, settings), slicePosition);
    // A living character counts too, although its cut is still waiting for the end of the frame.
    objectsDetectedOnLastSlice = true;
}

void sliceSystem::sliceCurrentObject(Ref<SceneObject> obj, Ref<Collider> objectCollider,
                                     Shared<Material> crossSectionMaterial, Vec3 slicePosition) {
    // The local copy keeps this call on its surface if something called from here sets the member
    // anew.
    const Ref<surfaceToSlice> surface = currentSurfaceToSlice;
    if (!surface) return;
    if (surface->objectIsCharacter) {
        const bool isCharacter = static_cast<bool>(applyDamage::getCharacterOrVehicle(obj));
        const bool isDead = applyDamage::checkIfDead(obj);
        // A living character is not cut directly. Once it is dead, its body part comes through
        // here again and takes the dead body path below.
        if (isCharacter && !isDead) {
            processCharacter(obj);
            return;
        }
        if (showDebugPrint)
            Log::debug("SLICING {} is character {} is dead {}", obj->name(), isCharacter ? "True" : "False",
                       isDead ? "True" : "False");
        sliceCutter::cutDeadBody(*surface, obj, objectCollider, slicePosition, cutSettings(), cutPlacement(),
                                 currentSliceActivatedExternally || !ignoreTimeBulletOnRegularSlice);
        return;
    }
    sliceCutter::cutObject(*surface, obj, std::move(crossSectionMaterial), cutSettings(), cutPlacement(), nullptr);
}

// Goes straight to push, so neither applyForcesOnObjectsDetected nor the layer and tag filter is
// consulted.
void sliceSystem::checkForceToApplyOnObject(Ref<SceneObject> objectToDamage) {
    sliceCutter::push(objectToDamage, cutSettings(), currentCutDirection);
}

void sliceSystem::processCharacter(Ref<SceneObject> currentCharacter) {
    // Returns without waiting for the routine, so the other objects of the cut are handled before
    // the character is killed.
    start(processCharacterAtEndOfFrame(currentCharacter));
}

Routine sliceSystem::processCharacterAtEndOfFrame(Ref<SceneObject> currentCharacter) {
    // Getting up is paused here, so both early exits below must resume it.
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(currentCharacter);
    co_await endOfFrame();

    // What the cut met before the character fell: its body parts are what the box meets now and did not then.
    const List<Ref<Collider>> before = hits;
    const List<Ref<Collider>> now =
        Physics::overlapBox(currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer);
    if (showDebugPrint) {
        Log::debug("activating ragdoll on {}", currentCharacter ? currentCharacter->name() : std::string());
        Log::debug("\n\n");
    }
    List<Ref<Collider>> fresh;
    for (const Ref<Collider>& hit : now) {
        if (!hit) continue;
        const std::string& name = hit->object().name();
        // If the cut met only collider C and the box now holds C, an arm and a hand, the arm and
        // the hand are kept as fresh.
        if (before.contains(hit)) {
            if (showDebugPrint) Log::debug("{} already on temporal hist list", name);
            continue;
        }
        if (showDebugPrint) {
            Log::debug("checking {}", name);
            Log::debug("{} body part when killing", name);
        }
        fresh.add(hit);
    }
    const Ref<Collider> winner = sliceCutter::nearestBodyPart(fresh, currentCutPosition);
    if (!winner) {
        // Nothing of it lies in the cut: it is not killed, so it must be let up again.
        applyDamage::resumeCharacterGetUp(currentCharacter);
        co_return;
    }
    if (currentCharacter) {
        applyDamage::killCharacter(currentCharacter);
        // A kill that does not take would hand the body part straight back to this routine, frame after frame.
        if (!applyDamage::checkIfDead(currentCharacter)) {
            applyDamage::resumeCharacterGetUp(currentCharacter);
            co_return;
        }
    }
    // The part finds the character's surface through its parents or its owner, and is checked for
    // readiness once more before it is cut.
    processObject(Ref(winner->object()), winner, currentCutPosition);
}

sliceCutSettings sliceSystem::cutSettings() {
    sliceCutSettings settings = sliceCutter::settingsOf(*this);
    settings.projectile = Ref(object());
    settings.owner = playerGameObject;
    settings.forceRadius = forceRadius;
    settings.forceUp = forceUp;
    // The whole object is destroyed once its pieces stand in its place.
    settings.destroyCutObject = true;
    settings.showDebugPrint = showDebugPrint;
    return settings;
}

sliceCutPlacement sliceSystem::cutPlacement() const {
    return sliceCutter::placementOf(*this);
}

}  // namespace Velmora
