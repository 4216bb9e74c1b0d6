/*
 * Turns mouse wheel steps into changes of the camera's z offset, which is clamped to zero or
 * below. Without bands the depth slides, and the view switches to first person close to the player
 * and back on the way out. With bands the new distance is matched against a list of ranges, and
 * entering one fires its event and may select a named camera state. The offset in lerpState is
 * written before any view or band change, so those steps start from the new depth.
 */
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GrabObjects/grabObjects.h"

// The camera distance by mouse wheel: a slide with a switch to first person, or a walk through distance bands.

namespace Velmora {

using namespace engine;

void playerCamera::inputMoveCameraCloserOrFartherFromPlayer(bool movingDirection) {
    if (cameraActionsInputEnabled) moveCameraCloserOrFartherFromPlayer(movingDirection);
}

void playerCamera::moveCameraCloserOrFartherFromPlayer(bool movingDirection) {
    if (!moveCameraPositionWithMouseWheelActive || !cameraPositionMouseWheelEnabled) return;
    if (!isCameraTypeFree() || !cameraCanBeUsed) return;

    if (grabObjectsManager) {
        // With the pause flag off, a wheel step drops the object and still moves the camera. With
        // it on, a grabbed object that isn't carried physically blocks the step.
        if (!grabObjectsManager->pauseCameraMouseWheelWhileObjectGrabbed) {
            grabObjectsManager->dropObject();
        } else if (grabObjectsManager->isGrabbedObject() && !grabObjectsManager->carryingPhysicalObject) {
            return;
        }
    }

    const bool away = movingDirection != reverseMouseWheelDirectionEnabled;
    float depth = lerpState.camPositionOffset.z;
    const float authoredDepth = lerpState.originalCamPositionOffset.z;
    // An authored depth of -3 with 2 extra ends the range at -5. Both limits must stay at or below
    // 0, the upper bound of the clamps.
    const float farthest = authoredDepth - maxExtraDistanceOnThirdPerson;

    if (!useCameraMouseWheelStates) {
        if (away) {
            depth = std::clamp(depth - moveCameraPositionBackwardWithMouseWheelSpeed, farthest, 0.0f);
            lerpState.camPositionOffset.z = depth;
            if (firstPersonActive) changeCameraToThirdOrFirstView(false);
        } else {
            // Going in, the authored depth is the first stop.
            depth = std::clamp(depth + moveCameraPositionForwardWithMouseWheelSpeed, authoredDepth, 0.0f);
            // From -5 with a step of 0.5, the clamp lifts -4.5 straight to an authored -3; the
            // next steps give -2.5, then -2.
            lerpState.camPositionOffset.z = depth;
            if (!firstPersonActive && isChangeCameraViewEnabled() &&
                std::abs(depth) <= minDistanceToChangeToFirstPerson)
                changeCameraToThirdOrFirstView(true);
        }
        return;
    }

    const float speed =
        away ? -moveCameraPositionBackwardWithMouseWheelSpeed : moveCameraPositionForwardWithMouseWheelSpeed;
    depth = std::clamp(depth + speed, farthest, 0.0f);
    lerpState.camPositionOffset.z = depth;
    const float distance = std::abs(depth);

    int chosen = -1;
    bool changed = false;
    for (int index = 0; index < cameraMouseWheelStatesList.count() && chosen < 0; index++) {
        cameraMouseWheelStates& band = cameraMouseWheelStatesList[index];
        const bool inside = distance >= band.cameraDistanceRange.x && distance <= band.cameraDistanceRange.y;
        if (inside && !band.isCurrentCameraState) {
            if (updateCurrentMousWheelCameraState(index)) {
                chosen = index;
                changed = true;
            }
        } else if (inside && band.changeCameraIfDistanceChanged && distance >= band.minCameraDistanceToChange) {
            // The distance is still inside this band but has reached its threshold, so a neighbour
            // is entered early: from index 1, "above" means 0 and otherwise 2.
            const int next = band.changeToAboveCameraState ? index - 1 : index + 1;
            // The last band has no next one to go to, nor the first one a previous.
            const bool entered =
                next >= 0 && next < cameraMouseWheelStatesList.count() && updateCurrentMousWheelCameraState(next);
            if (entered || changed) {
                cameraMouseWheelStatesList[index].isCurrentCameraState = false;
                if (entered) chosen = next;
            } else {
                changed = false;
            }
        } else if (!inside) {
            if (changed) {
                band.isCurrentCameraState = false;
            } else {
                changed = false;
            }
        }
    }
    if (chosen >= 0) cameraMouseWheelStatesList[chosen].isCurrentCameraState = true;
}

bool playerCamera::updateCurrentMousWheelCameraState(int newIndex) {
    cameraMouseWheelStates& band = cameraMouseWheelStatesList[newIndex];
    // Refusing before the events run leaves the index and the marks as they were.
    if (band.isFirstPerson && !isChangeCameraViewEnabled()) return false;

    // Compared before the index is updated; entering the same index again counts as coming from
    // above.
    const bool fromBelow = newIndex < currentMouseWheelStateIndex;
    if (fromBelow) {
        band.eventFromBelowCameraState();
    } else {
        band.eventFromAboveCameraState();
    }
    if ((!fromBelow && band.changeCameraFromAboveStateWithName) ||
        (fromBelow && band.changeCameraFromBelowStateWithName)) {
        // Selecting a state re-marks the bands by distance; keep the entered band's name in hand.
        const std::string stateName = band.Name;
        setCameraState(stateName);
    }
    // Set after the state selection, which can re-mark the bands, so the entered band has the last
    // word.
    cameraMouseWheelStatesList[newIndex].isCurrentCameraState = true;
    currentMouseWheelStateIndex = newIndex;
    return true;
}

void playerCamera::updateCurrentMouseWheelCameraStateByDistance() {
    const float distance = std::abs(lerpState.camPositionOffset.z);
    for (int index = 0; index < cameraMouseWheelStatesList.count(); index++) {
        cameraMouseWheelStates& band = cameraMouseWheelStatesList[index];
        band.isCurrentCameraState = distance >= band.cameraDistanceRange.x && distance <= band.cameraDistanceRange.y;
        // Range ends are inclusive: at distance 2, bands of 0 to 2 and 2 to 4 are both marked and
        // the later index is kept. With no match the index stays unchanged.
        if (band.isCurrentCameraState) currentMouseWheelStateIndex = index;
    }
}

}  // namespace Velmora
