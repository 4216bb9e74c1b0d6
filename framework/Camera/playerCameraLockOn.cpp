// Locking on to targets: the search, the choice, switching by dragging the camera, the outline, the icon and the
// events on the target.
#include <algorithm>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/cameraAxis.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/weakSpot.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/pointToLook.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// Below this length of the camera axes a drag has ended, and the next switch may come.
constexpr float dragReleasedBelow = 0.09f;
/// The locked-view visibility rays leave from this far above the feet of both ends.
constexpr float lockedViewRayHeight = 0.5f;

// Null passes through as null, so callers can chain it with no check of their own.
Ref<SceneObject> objectOf(Ref<Transform> transform) {
    return transform ? Ref(transform->object()) : nullptr;
}

void setActiveIfDifferent(Ref<SceneObject> object, bool state) {
    if (object && object->active() != state) object->setActive(state);
}

}  // namespace

// Screen positions.

Vec2 playerCamera::getScreenCenter() {
    // The camera may draw into only part of the screen. On a 1920 by 1080 screen with a camera
    // rect at x 960 and width 960, part.x and start.x are both 0.5, so the centre is 960 * 0.5 +
    // 0.5 * 1920 = 1440, the middle of the right half.
    const Rect pixels = mainCamera->pixelRect();
    const Vec2 screen = VLM_Utils::getScreenResolution();
    const float halfWidth = std::floor(screen.x / 2);
    const float halfHeight = std::floor(screen.y / 2);
    if (!usingScreenSpaceCamera) return {halfWidth, halfHeight};
    const Vec2 part = {pixels.width / screen.x, pixels.height / screen.y};
    const Vec2 start = {pixels.x / screen.x, pixels.y / screen.y};
    return {halfWidth * part.x + start.x * screen.x, part.y * halfHeight + start.y * screen.y};
}

// The point comes back in viewport units (0 to 1) with a screen space camera and in pixels without
// one, so callers must branch on usingScreenSpaceCamera before using it. It is written even when
// the result is false. A z of zero or less means the point is not in front of the camera, and
// points exactly on an edge count as outside.
bool playerCamera::isOnScreen(Vec3 worldPosition, Vec3& pointOnScreen) const {
    const Vec2 screen = VLM_Utils::getScreenResolution();
    if (usingScreenSpaceCamera) {
        pointOnScreen = mainCamera->worldToViewport(worldPosition);
        return pointOnScreen.z > 0 && pointOnScreen.x > 0 && pointOnScreen.x < 1 && pointOnScreen.y > 0 &&
               pointOnScreen.y < 1;
    }
    pointOnScreen = mainCamera->worldToScreen(worldPosition);
    return pointOnScreen.z > 0 && pointOnScreen.x > 0 && pointOnScreen.x < screen.x && pointOnScreen.y > 0 &&
           pointOnScreen.y < screen.y;
}

float playerCamera::screenScoreOf(Vec3 worldPosition) const {
    const Vec3 pixel = mainCamera->worldToScreen(worldPosition);
    // The cast is needed because getScreenCenter is not declared const; it only reads members.
    const Vec2 centre = const_cast<playerCamera*>(this)->getScreenCenter();
    return distance(pixel, Vec3{centre.x, centre.y, 0});
}

// The candidate must not be null, because its own position is the fallback when it has no place to
// shoot.
Vec3 playerCamera::aimPointOf(Ref<Transform> candidate) const {
    const Ref<Transform> place = applyDamage::getPlaceToShoot(objectOf(candidate));
    return place ? place->position() : candidate->position();
}

// Beginning and ending.

void playerCamera::setLookAtTargetState(bool state, Ref<Transform> objectToLook) {
    if (!lookAtTargetEnabled) return;
    // The look transform takes over the present view direction first, so the turn to a target
    // starts from where the camera already looks.
    lookAtTargetTransform->setRotation(Quat::lookRotation(mainCameraTransform->forward(), playerCameraTransform->up()));
    lookingAtTarget = state;
    lastTimeAimAsisst = Time::now();
    if (state && isCameraTypeFree()) {
        startLockOnInFreeCamera(objectToLook);
        // When the free search found nothing, the nested call with false has already finished the
        // change. This second pass sends no further end events, because the first one emptied
        // previousTargetToLook.
        finishLockOnChange();
        return;
    }
    if (!state) {
        searchingToTargetOnLockedCamera = false;
        lookingAtPoint = false;
        if (!isCameraTypeFree()) lookintAtTargetByInput = false;
    } else {
        // Looking at a point is the starting assumption in a locked view; chooseLockedViewTarget
        // lowers the flag when a target is to be followed.
        lookingAtPoint = true;
        lookintAtTargetByInput = true;
    }
    // False means that a requested lock found no target and has already been undone, so the
    // finishing step is skipped.
    if (chooseLockedViewTarget(objectToLook)) finishLockOnChange();
}

void playerCamera::startLockOnInFreeCamera(Ref<Transform> objectToLook) {
    lookingAtPoint = false;
    if (objectToLook) {
        targetToLook = objectToLook;
        setOutlineOn(objectOf(objectToLook));
    } else if (!getClosestTargetToLook()) {
        // The search can fail after it has set targetToLook and sent the start events, when the
        // chosen target lies too far from the screen centre. The nested call sends the matching
        // end events, and the target is cleared after it.
        setLookAtTargetState(false, nullptr);
        targetToLook = nullptr;
        setOutlineOn(nullptr);
    }
}

// Decides between following a target and looking at a point when the camera is not free, and also
// runs when a lock is ended. Without a search in progress and without
// activeLookAtTargetOnLockedCamera it only clears the fixed target and the outline. Otherwise it
// goes on to the given object or to aim assist.
bool playerCamera::chooseLockedViewTarget(Ref<Transform> objectToLook) {
    if (searchingToTargetOnLockedCamera) {
        lookingAtFixedTarget = activeLookAtTargetOnLockedCamera;
        if (lookingAtFixedTarget) lookingAtPoint = false;
    } else if (!activeLookAtTargetOnLockedCamera) {
        lookingAtFixedTarget = false;
        setOutlineOn(nullptr);
        return true;
    } else {
        lookingAtPoint = false;
        lookingAtFixedTarget = true;
    }

    if (objectToLook) {
        targetToLook = objectToLook;
        setOutlineOn(objectOf(objectToLook));
        // The aim moves to the place to shoot, while the outline stays on the object itself.
        if (const Ref<Transform> place = applyDamage::getPlaceToShoot(objectOf(objectToLook))) targetToLook = place;
    } else {
        setOutlineOn(nullptr);
    }

    if (currentLockedCameraAxisInfo && currentLockedCameraAxisInfo->useAimAssist) {
        // A given object cuts the search short. This matters to cycleLockedViewTarget, since a
        // search would clear the list it is stepping through and set its index back to 0.
        const bool found = objectToLook || getClosestTargetToLookOnLockedCamera();
        // While returnToCursorMode holds this flag up, even a found target is refused and the view
        // does not lock on to it.
        if (found && !settingShowCameraCursorWhenNotAimingBackToActive) {
            placeLockedCursorOnTarget();
            return true;
        }
        if (activeLookAtTargetOnLockedCamera) {
            lookingAtTarget = false;
            lookingAtPoint = false;
            targetToLook = nullptr;
            setOutlineOn(nullptr);
            lookingAtFixedTarget = false;
            lookintAtTargetByInput = false;
            activeLookAtTargetOnLockedCamera = false;
            return false;
        }
    }
    // No target is kept on this path: either the zone has no aim assist, or aim assist gave none
    // while activeLookAtTargetOnLockedCamera was down. A target set further up is dropped here
    // too.
    lookingAtFixedTarget = false;
    lookingAtPoint = true;
    targetToLook = nullptr;
    setOutlineOn(nullptr);
    return true;
}

void playerCamera::placeLockedCursorOnTarget() {
    if (!currentLockedCameraCursor || !targetToLook) return;
    const Vec3 pixel = mainCamera->worldToScreen(targetToLook->position());
    placeLockedCursorAt({pixel.x, pixel.y});
}

void playerCamera::finishLockOnChange() {
    if (!lookingAtTarget) {
        // A lock may run with other centre limits, so the original ones return when it ends.
        useMaxDistanceToCameraCenter = originalUsemaxDistanceToCameraCenterValue;
        maxDistanceToCameraCenter = originalMaxDistanceToCameraCenterValue;
        fireLockOnEndRemoteEvents();
    }
    if (useLookTargetIcon) {
        setActiveIfDifferent(lookAtTargetIcon, lookingAtTarget);
        setActiveIfDifferent(lookAtTargetRegularIconGameObject, !activateIconWhenNotAiming);
        setActiveIfDifferent(lookAtTargetIconWhenNotAiming, activateIconWhenNotAiming);
    }
    // The flag holds for one change only, so whoever wants the other icon must raise it again
    // before each change.
    activateIconWhenNotAiming = false;
}

void playerCamera::setLookAtTargetStateInput(bool state) {
    // During a locked view search a press steps to the next target, and the value of state is not
    // used.
    if (searchingToTargetOnLockedCamera) {
        cycleLockedViewTarget();
        return;
    }
    setLookAtTargetState(state, nullptr);
    lookintAtTargetByInput = state;
}

void playerCamera::cycleLockedViewTarget() {
    currentTargetToLookIndex++;
    // Destroyed targets leave the list before the index is checked, so the wrap uses the shortened
    // count. With three live entries, index 2 becomes 3 and wraps to 0.
    targetsListToLookTransform.removeWhere([](const Ref<Transform>& entry) { return !entry; });
    if (currentTargetToLookIndex >= targetsListToLookTransform.count()) currentTargetToLookIndex = 0;
    if (targetsListToLookTransform.empty()) {
        // With nothing left to step to, a call without an object lets a fresh search fill the
        // list.
        setLookAtTargetState(true, nullptr);
        return;
    }
    const Ref<Transform> next = targetsListToLookTransform[currentTargetToLookIndex];
    Log::debug("new {}", next->object().name());
    setLookAtTargetState(true, next);
}

void playerCamera::setLookAtTargetStateManual(bool state, Ref<Transform> objectToLook) {
    setLookAtTargetState(state, objectToLook);
    lookintAtTargetByInput = state;
}

// Nothing here tests the target. In a zone that shows the cursor when not aiming, the view returns
// to the cursor and state is ignored; elsewhere state is passed on as an ordinary request without
// an object.
void playerCamera::checkIfPlayerIsLookingAtDeadTarget(bool state) {
    if (!isCameraTypeFree() && currentLockedCameraAxisInfo &&
        currentLockedCameraAxisInfo->showCameraCursorWhenNotAiming) {
        returnToCursorMode();
        return;
    }
    setLookAtTargetState(state, nullptr);
    lookintAtTargetByInput = state;
}

void playerCamera::returnToCursorMode() {
    // The flag must be up only during the call below, because chooseLockedViewTarget refuses
    // targets as long as it is set.
    settingShowCameraCursorWhenNotAimingBackToActive = true;
    activateShowCameraCursorWhenNotAimingState();
    settingShowCameraCursorWhenNotAimingBackToActive = false;
}

void playerCamera::inputLookAtTarget() {
    if (!cameraActionsInputEnabled || !lookAtTargetEnabled || !canActivateLookAtTargetEnabled || !cameraCanBeUsed)
        return;
    // A free camera simply toggles. The locked view rules further down depend on the zone, on
    // whether a search is running and on whether a target is held.
    if (isCameraTypeFree()) {
        setLookAtTargetStateInput(!lookingAtTarget);
        return;
    }
    if (!canActiveLookAtTargetOnLockedCamera || using2_5ViewActive || !currentLockedCameraAxisInfo ||
        !currentLockedCameraAxisInfo->canUseManualLockOn)
        return;
    const bool cursorWhenNotAiming = currentLockedCameraAxisInfo->showCameraCursorWhenNotAiming;
    if (searchingToTargetOnLockedCamera) {
        // With a target already held in a cursor zone, this press means letting go of it.
        if (targetToLook && cursorWhenNotAiming) {
            returnToCursorMode();
            return;
        }
        // The search flag is still up here, so this call goes to cycleLockedViewTarget. The flag
        // may only be lowered afterwards.
        setLookAtTargetStateInput(true);
        if (canActiveLookAtTargetOnLockedCamera) searchingToTargetOnLockedCamera = false;
        // In a cursor zone the search flag goes up again if a target was found, so that the next
        // press takes the release branch above. With no target the cursor comes back at once.
        if (cursorWhenNotAiming) {
            if (!targetToLook)
                returnToCursorMode();
            else
                searchingToTargetOnLockedCamera = true;
        }
        return;
    }
    // Remembered before cycling, because cycling can itself set targetToLook and the later tests
    // need the state from before the press.
    const bool hadTarget = static_cast<bool>(targetToLook);
    activeLookAtTargetOnLockedCamera = !hadTarget;
    if (cursorWhenNotAiming) {
        if (!hadTarget) cycleLockedViewTarget();
        // The flag only had to be up while cycleLockedViewTarget chose a target. The cursor then
        // returns if none was found, or if the press was meant to release one.
        activeLookAtTargetOnLockedCamera = false;
        if (!targetToLook || hadTarget) returnToCursorMode();
        return;
    }
    if (hadTarget) {
        targetToLook = nullptr;
        setOutlineOn(nullptr);
        return;
    }
    setLookAtTargetStateInput(!lookingAtTarget);
}

// The searches.

void playerCamera::collectLockOnCandidates(List<Ref<Transform>>& candidates, List<Ref<Transform>>& markedPoints) {
    // Fills both lists with raw candidates, by layer or by tag. With layers there is one entry for
    // each collider returned, so an object with several colliders can appear more than once.
    const Vec3 centre = playerCameraTransform->position();
    if (useLayerToSearchTargets) {
        for (const Ref<Collider>& collider : Physics::overlapSphere(centre, maxDistanceToFindTarget, layerToLook))
            candidates.add(Ref(collider->transform()));
    } else {
        for (const std::string& tag : tagToLookList)
            for (const Ref<SceneObject>& tagged : findObjectsWithTag(tag))
                if (distance(tagged->transform().position(), centre) < maxDistanceToFindTarget)
                    candidates.add(Ref(tagged->transform()));
    }
    if (playerControllerGameObject) candidates.remove(Ref(playerControllerGameObject->transform()));

    if (!searchPointToLookComponents) return;
    for (const Ref<Collider>& collider :
         Physics::overlapSphere(centre, maxDistanceToFindTarget, pointToLookComponentsLayer, Triggers::Hit)) {
        // The query includes triggers, and solid colliders are then left out, so a point to look
        // counts only through a trigger collider.
        if (!collider->isTrigger()) continue;
        const Ref<pointToLook> point = collider->getComponent<pointToLook>();
        if (!point || !point->isPointToLookEnabled()) continue;
        const Ref<Transform> marked = point->getPointToLookTransform();
        // Marked points go into both lists: the first makes them candidates, the second lets
        // isLockOnCandidate accept them without a listed tag.
        candidates.add(marked);
        markedPoints.add(marked);
    }
}

bool playerCamera::isLockOnCandidate(Ref<Transform> candidate, const List<Ref<Transform>>& markedPoints) const {
    if (!candidate) return false;
    // The tag is also checked for candidates found by layer, so being on the right layer alone is
    // not enough.
    return tagToLookList.contains(candidate->object().tag()) || markedPoints.contains(candidate);
}

// Works in two passes. The first fills targetsListToLookTransform with the candidates that pass
// the filters, and switchTargetTowardDrag later picks from that same list. The second finds the
// best score, which then may be refined to a body part or a place to shoot.
bool playerCamera::getClosestTargetToLook() {
    targetsListToLookTransform.clear();
    List<Ref<Transform>> candidates, markedPoints;
    collectLockOnCandidates(candidates, markedPoints);

    for (const Ref<Transform>& candidate : candidates) {
        if (!isLockOnCandidate(candidate, markedPoints)) continue;
        const Vec3 aim = aimPointOf(candidate);
        Vec3 onScreen;
        if (lookOnlyIfTargetOnScreen && !isOnScreen(aim, onScreen)) continue;
        if (checkObstaclesToTarget) {
            // The ray starts at the aim point and is as long as the gap to the camera, so things
            // behind the camera do not count as obstacles.
            const Vec3 toCamera = mainCameraTransform->position() - aim;
            if (const auto hit = Physics::castRay(aim, toCamera, toCamera.length(), layerToLook)) {
                if (showDebugPrint)
                    Log::debug("obstacle detected {} {}", hit->collider->object().name(), candidate->object().name());
                continue;
            }
        }
        targetsListToLookTransform.add(candidate);
    }

    Ref<Transform> best;
    float bestScore = infinity;
    // With body parts in use the limit waits until a part is known, since a part may lie nearer
    // the centre than the aim point of the whole target.
    const bool limitToCentre = useMaxDistanceToCameraCenter && !lookAtBodyPartsOnCharacters;
    for (const Ref<Transform>& candidate : targetsListToLookTransform) {
        const float score = getClosestToCameraCenter
                                ? screenScoreOf(aimPointOf(candidate))
                                : distance(candidate->position(), playerCameraTransform->position());
        // Only a smaller score replaces the best one, so the earlier of two equal candidates wins.
        if (score >= bestScore) continue;
        // With a limit of 200, scores of 250 and 120 leave the second candidate; if both were 250,
        // nothing would be chosen.
        if (getClosestToCameraCenter && limitToCentre && score >= maxDistanceToCameraCenter) continue;
        bestScore = score;
        best = candidate;
    }
    if (!best) return false;

    targetToLook = best;
    // Events and outline belong to the whole target, so they use best before targetToLook may move
    // to one of its parts.
    fireLockOnStartRemoteEvents(best);
    setOutlineOn(objectOf(best));

    if (lookAtBodyPartsOnCharacters) {
        if (const List<weakSpot>* spots = applyDamage::getCharacterWeakSpotList(objectOf(best))) {
            Ref<Transform> bestPart;
            float bestPartScore = infinity;
            for (const weakSpot& spot : *spots) {
                // Only spots whose name is in bodyPartsToLook take part. If none of them fits, the
                // code falls back to the place to shoot below.
                if (!spot.spotTransform || !bodyPartsToLook.contains(spot.name)) continue;
                const Vec3 point = spot.spotTransform->position();
                const float score = getClosestToCameraCenter ? screenScoreOf(point)
                                                             : distance(point, playerCameraTransform->position());
                if (score >= bestPartScore) continue;
                if (useMaxDistanceToCameraCenter && score >= maxDistanceToCameraCenter) continue;
                bestPartScore = score;
                bestPart = spot.spotTransform;
            }
            if (bestPart) {
                targetToLook = bestPart;
                return true;
            }
        }
    }
    if (const Ref<Transform> place = applyDamage::getPlaceToShoot(objectOf(best))) targetToLook = place;
    // This is the centre limit that was put off above, now tested on the fallback aim. The caller
    // must clean up after this false, as targetToLook is already set and the start events have
    // been requested.
    if (lookAtBodyPartsOnCharacters && useMaxDistanceToCameraCenter && getClosestToCameraCenter &&
        screenScoreOf(targetToLook->position()) > maxDistanceToCameraCenter)
        return false;
    return true;
}

bool playerCamera::getClosestTargetToLookOnLockedCamera() {
    // The list is rebuilt in a new order, so an index from the old one would mean nothing.
    currentTargetToLookIndex = 0;
    targetsListToLookTransform.clear();
    List<Ref<Transform>> candidates, markedPoints;
    collectLockOnCandidates(candidates, markedPoints);
    const cameraAxis* zone = currentLockedCameraAxisInfo.get();
    const Vec3 from = playerCameraTransform->position() + playerCameraTransform->up() * lockedViewRayHeight;

    for (const Ref<Transform>& candidate : candidates) {
        if (!isLockOnCandidate(candidate, markedPoints)) continue;
        const Vec3 raised = candidate->position() + candidate->up() * lockedViewRayHeight;
        // A free line counts as reachable here. If something is hit, it must belong to the
        // candidate, else another object is in between.
        if (const auto hit = Physics::castLine(from, raised, layerToLook))
            if (!hit->collider->transform().isWithin(candidate)) continue;
        Vec3 onScreen;
        if (zone && zone->lookOnlyIfTargetOnScreen && !isOnScreen(candidate->position(), onScreen)) continue;
        if (zone && zone->lookOnlyIfTargetVisible) {
            const auto seen = Physics::castLine(mainCameraTransform->position(), raised, layerToLook);
            // This test is stricter than the one from the player: the line from the camera must
            // actually hit the candidate, so a line that hits nothing rejects it.
            if (!seen || !seen->collider->transform().isWithin(candidate)) continue;
        }
        targetsListToLookTransform.add(candidate);
    }
    if (targetsListToLookTransform.empty()) return false;

    const Vec3 centre = playerCameraTransform->position();
    // Nearest first, so entry 0 is the one chosen now and cycleLockedViewTarget moves outward from
    // it.
    std::stable_sort(targetsListToLookTransform.begin(), targetsListToLookTransform.end(),
                     [&](const Ref<Transform>& a, const Ref<Transform>& b) {
                         return distance(a->position(), centre) < distance(b->position(), centre);
                     });
    const Ref<Transform> nearest = targetsListToLookTransform[0];
    setOutlineOn(objectOf(nearest));
    const Ref<Transform> place = applyDamage::getPlaceToShoot(objectOf(nearest));
    targetToLook = place ? place : nearest;
    return true;
}

// Switching by dragging the camera.

void playerCamera::checkChangeCurrentTargetToLook() {
    if (!canChangeTargetToLookWithCameraAxis || !cameraCanBeUsed) return;
    // The rig stops reading the look input while it turns itself to the target, so the drag is read here.
    axisValues = playerInput ? playerInput->getPlayerMouseAxis() : Vec2();
    const Vec2 drag = axisValues;
    currentAxisValuesMagnitude = drag.length();

    // One drag gives one switch. With a minimum of 0.5 and a wait of 0.3 s, a drag of 0.7
    // switches, 0.4 then does nothing, and 0.05 frees the next switch once 0.3 s have passed. The
    // gap between the two limits keeps a wavering drag from switching again and again.
    if (currentAxisValuesMagnitude > minimumCameraDragToChangeTargetToLook && !selectingTargetToLookWithMouseActive) {
        switchTargetTowardDrag(drag);
        return;
    }
    if (selectingTargetToLookWithMouseActive && currentAxisValuesMagnitude < dragReleasedBelow &&
        Time::now() > lastTimeChangeCurrentTargetToLook + waitTimeToNextChangeTargetToLook)
        selectingTargetToLookWithMouseActive = false;
}

void playerCamera::switchTargetTowardDrag(Vec2 drag) {
    // Each aim point stays paired with its candidate while they are sorted.
    struct Choice {
        Ref<Transform> aim;
        // Kept beside the aim because outline and events need the whole target, while the aim may
        // be another transform.
        Ref<Transform> candidate;
        Vec2 onScreen;
    };
    const Vec2 centre = getScreenCenter();
    List<Choice> choices;
    for (const Ref<Transform>& candidate : targetsListToLookTransform) {
        if (!candidate) continue;
        const Ref<Transform> place = applyDamage::getPlaceToShoot(objectOf(candidate));
        const Ref<Transform> aim = place ? place : candidate;
        // The current target is recognised by its aim, because targetToLook holds the place to
        // shoot where there is one.
        if (aim == targetToLook) continue;
        const Vec3 point = usingScreenSpaceCamera ? mainCamera->worldToViewport(aim->position())
                                                  : mainCamera->worldToScreen(aim->position());
        choices.add({aim, candidate, {point.x, point.y}});
    }
    // The centre must be in the same units as the projected points: viewport units with a screen
    // space camera, pixels otherwise.
    const Vec2 sortCentre = usingScreenSpaceCamera ? Vec2{0.5f, 0.5f} : centre;
    // Sorting by distance from the centre settles ties below: of two choices at an equal angle,
    // the one nearer the centre comes first and keeps the lead.
    std::stable_sort(choices.begin(), choices.end(), [&](const Choice& a, const Choice& b) {
        return distance(a.onScreen, sortCentre) < distance(b.onScreen, sortCentre);
    });

    int winner = -1;
    float bestScore = infinity;
    for (int index = 0; index < choices.count(); index++) {
        const Vec2 offset = choices[index].onScreen - sortCentre;
        float score = 0;
        if (useOnlyHorizontalCameraDragValue) {
            // A choice straight above or below the centre never matches here. With a drag to the
            // right and offsets of -40, 120 and 300, the first is skipped and 120 wins.
            const bool sameSide = (offset.x > 0 && drag.x > 0) || (offset.x < 0 && drag.x < 0);
            if (!sameSide) continue;
            score = std::abs(offset.x);
        } else {
            // Only the direction counts, not the distance. For a drag along (1, 0), an offset of
            // (100, 0) scores 0 degrees and beats (50, 50) at 45.
            score = angle(Vec3{drag.x, drag.y, 0}, Vec3{offset.x, offset.y, 0});
        }
        if (score < bestScore) {
            bestScore = score;
            winner = index;
        }
    }

    if (winner < 0) {
        // No choice lies toward the drag, so the lock is requested again without an object. The
        // flag below still goes up, so that the same drag does not repeat this every frame.
        setLookAtTargetState(true, nullptr);
        selectingTargetToLookWithMouseActive = true;
        return;
    }
    // The old target must get its end events first; this also empties previousTargetToLook before
    // the new target is recorded.
    fireLockOnEndRemoteEvents();
    currentTargetToLookIndex = winner;
    setOutlineOn(objectOf(choices[winner].candidate));
    // The call below would move the outline to the object of the aim, which may differ from the
    // candidate. The pause keeps the outline where it was just set.
    pauseOutlineShaderChecking = true;
    setLookAtTargetState(true, choices[winner].aim);
    pauseOutlineShaderChecking = false;
    lastTimeChangeCurrentTargetToLook = Time::now();
    fireLockOnStartRemoteEvents(choices[winner].candidate);
    selectingTargetToLookWithMouseActive = true;
}

// Each frame while locked on.

void playerCamera::lookAtTarget() {
    if (!targetToLook && !lookingAtPoint) {
        // The target was destroyed.
        setLookAtTargetState(false, nullptr);
        return;
    }
    // Turns the look transform toward the goal and places the icon. When following a target, the
    // transform is shifted by the sideways and upward camera offset, so the direction is taken
    // from near the camera's real place and not from its pivot.
    Vec3 lookPosition;
    if (lookingAtPoint) {
        lookPosition = pointTargetPosition;
        lookAtTargetTransform->setPosition(pivotCameraTransform->position());
    } else {
        lookPosition = targetToLook->position();
        lookAtTargetTransform->setPosition(pivotCameraTransform->position() +
                                           pivotCameraTransform->right() * currentState.camPositionOffset.x +
                                           pivotCameraTransform->up() * currentState.camPositionOffset.y);
    }
    lookTargetPosition = lookPosition;
    lookAtTargetTransform->lookAt(lookPosition, playerCameraTransform->up());
    // Despite its name, this holds a direction and not a position.
    navMeshCurrentLookPos = lookAtTargetTransform->forward();

    if (useLookTargetIcon) {
        Vec3 onScreen;
        targetOnScreen = isOnScreen(lookPosition, onScreen);
        screenPoint = onScreen;
        if (targetOnScreen && lookAtTargetIconRectTransform) {
            // Viewport units are scaled to the canvas and then measured from its middle. On a
            // canvas 1920 wide with a half size of 960, x = 0.75 gives 1440 - 960 = 480. Pixels
            // are used directly in the other case.
            if (usingScreenSpaceCamera)
                lookAtTargetIconRectTransform->setOffset(
                    Vec2{onScreen.x * mainCanvasSizeDelta.x, onScreen.y * mainCanvasSizeDelta.y} -
                    halfMainCanvasSizeDelta);
            else
                lookAtTargetIconRectTransform->transform().setPosition({onScreen.x, onScreen.y, 0});
        }
    }
}

// Strafing when nothing is locked.

void playerCamera::inputCheckActivateStrafeModeIfNoTargetsToLookFound() {
    if (!cameraActionsInputEnabled || !isCameraTypeFree() || firstPersonActive ||
        !activateStrafeModeIfNoTargetsToLookFound || !playerControllerManager)
        return;
    // The flag records that strafing was started here, so the next press ends it even if a target
    // has been found meanwhile.
    if (strafeModeActivateFromNoTargetsFoundActive) {
        playerControllerManager->activateOrDeactivateStrafeMode(false);
        strafeModeActivateFromNoTargetsFoundActive = false;
    } else if (!targetToLook) {
        playerControllerManager->activateOrDeactivateStrafeMode(true);
        strafeModeActivateFromNoTargetsFoundActive = true;
    }
}

// Events and outline.

void playerCamera::checkEventOnLockedOnStart() {
    if (useEventsOnLockOn) eventOnLockOnStart();
}

void playerCamera::checkEventOnLockOnEnd() {
    if (useEventsOnLockOn) eventOnLockOnEnd();
}

void playerCamera::fireLockOnStartRemoteEvents(Ref<Transform> newTarget) {
    if (!useRemoteEventsOnLockOn || !newTarget || newTarget == previousTargetToLook) return;
    // Recorded even if the target has no remoteEventSystem. A repeated call for the same target
    // sends nothing, so a renewed search does not repeat the start events.
    previousTargetToLook = newTarget;
    if (const Ref<remoteEventSystem> events = newTarget->getComponent<remoteEventSystem>())
        for (const std::string& name : remoteEventOnLockOnStart) events->callRemoteEvent(name);
}

void playerCamera::fireLockOnEndRemoteEvents() {
    if (!useRemoteEventsOnLockOn || !previousTargetToLook) return;
    if (const Ref<remoteEventSystem> events = previousTargetToLook->getComponent<remoteEventSystem>())
        for (const std::string& name : remoteEventOnLockOnEnd) events->callRemoteEvent(name);
    // Cleared after sending, which makes a second call harmless and lets the same target receive
    // start events again later.
    previousTargetToLook = nullptr;
}

void playerCamera::removeTargetOutline() {
    setOutlineOn(nullptr);
}

// Keeps at most one outline on: the old one goes off before the new one is looked up, and null
// only removes. While paused or with the shader option off, nothing changes, so an outline already
// shown stays.
void playerCamera::setOutlineOn(Ref<SceneObject> newTarget) {
    if (pauseOutlineShaderChecking || !useObjectToGrabFoundShader) return;
    if (currentOutlineObjectSystem) {
        currentOutlineObjectSystem->setOutlineState(false, objectToGrabFoundShader, shaderOutlineWidth,
                                                    shaderOutlineColor, playerControllerGameObject);
        currentOutlineObjectSystem = nullptr;
    }
    if (!newTarget) return;
    currentOutlineObjectSystem = newTarget->getComponentInChildren<outlineObjectSystem>();
    if (currentOutlineObjectSystem)
        currentOutlineObjectSystem->setOutlineState(true, objectToGrabFoundShader, shaderOutlineWidth,
                                                    shaderOutlineColor, playerControllerGameObject);
}

// Look-at permission for a while.

void playerCamera::setLookAtTargetEnabledStateDuration(bool currentState, float duration, bool nextState) {
    restart(lookAtTargetEnabledStateDurationCoroutine,
            setLookAtTargetEnabledStateDurationRoutine(currentState, duration, nextState));
}

// The parameter currentState hides the member of the same name inside this routine.
Routine playerCamera::setLookAtTargetEnabledStateDurationRoutine(bool currentState, float duration, bool nextState) {
    lookAtTargetEnabled = currentState;
    co_await seconds(duration);
    // Raised for a moment because setLookAtTargetState returns at once while this is false, and
    // the lock could then not be ended. The wanted value follows right after.
    lookAtTargetEnabled = true;
    setLookAtTargetStateInput(false);
    lookAtTargetEnabled = nextState;
    if (nextState) setOriginallookAtTargetSpeedValue();
}

}  // namespace Velmora
