/*
 * Rolls the camera for a lean by moving the camera pivot under a pair of lean transforms and
 * turning the upper one a little each update. The enable methods set the side flags and hang the
 * pivot there through setLeanState, while updateLean picks the angle, shortens it near a wall and
 * applies it. Ending a lean only raises checkToRemoveMainCameraPivotFromLeanPivot. The pivot goes
 * back to playerCameraTransform once updateLean has brought the roll to identity, so updateLean
 * has to keep running after the lean has ended.
 */
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"

// Leaning the camera round a corner.

namespace Velmora {

using namespace engine;

void playerCamera::enableOrDisableRightLean(bool state) {
    if (state && !currentState.leanEnabled) return;
    // Passing false ends a lean to either side, since leanActive is shared and both side flags end
    // up false.
    leanActive = state;
    leanToRightActive = state;
    leanToLeftActive = false;
    if (state) {
        setLeanState();
    } else {
        checkToRemoveMainCameraPivotFromLeanPivot = true;
    }
}

void playerCamera::enableOrDisableLeftLean(bool state) {
    if (state && !currentState.leanEnabled) return;
    leanActive = state;
    leanToLeftActive = state;
    leanToRightActive = false;
    if (state) {
        setLeanState();
    } else {
        checkToRemoveMainCameraPivotFromLeanPivot = true;
    }
}

void playerCamera::disableLean() {
    leanActive = false;
    checkToRemoveMainCameraPivotFromLeanPivot = true;
}

void playerCamera::inputEnableOrDisableRightLean(bool state) {
    if (cameraActionsInputEnabled && leanInputEnabled) enableOrDisableRightLean(state);
}

void playerCamera::inputEnableOrDisableLeftLean(bool state) {
    if (cameraActionsInputEnabled && leanInputEnabled) enableOrDisableLeftLean(state);
}

void playerCamera::setLeanState() {
    if (!pivotLeanTransform || !pivotLeanChildTransform || !pivotCameraTransform) return;
    pivotLeanTransform->setLocalPosition({0, lerpState.leanHeight, 0});
    // The child cancels the height of its parent, so at zero roll it sits at the origin of the
    // parent's own space. With a roll it swings about the point at leanHeight.
    pivotLeanChildTransform->setLocalPosition({0, -lerpState.leanHeight, 0});
    pivotCameraTransform->setParent(pivotLeanChildTransform);
    checkToRemoveMainCameraPivotFromLeanPivot = false;
}

void playerCamera::removeMainCameraPivotFromLeanPivot() {
    if (pivotCameraTransform) pivotCameraTransform->setParent(playerCameraTransform);
}

void playerCamera::updateLean() {
    if (!isCameraTypeFree() || !pivotLeanTransform) return;
    if (!leanActive && !checkToRemoveMainCameraPivotFromLeanPivot) return;
    // A state without lean may only bring a roll back; it never starts one.
    if (!currentState.leanEnabled && leanActive) return;

    // The speed of the lean state stays for the way back from a state that has none.
    if (currentState.leanEnabled) currentLeanSpeed = currentState.leanSpeed;
    // Rebuilt from zero on each update, so an ended lean has 0 as its goal. With maxLeanAngle 20
    // the goal is -20 to the right and 20 to the left; a wall with leanAngleOnSurfaceFound 5 makes
    // it -5 or 5.
    currentLeanAmount = 0;
    if (leanActive && leanToRightActive) currentLeanAmount = -currentState.maxLeanAngle;
    if (leanActive && leanToLeftActive) currentLeanAmount = currentState.maxLeanAngle;

    if (currentLeanAmount != 0 && mainCameraTransform) {
        const Vec3 origin = playerCameraTransform->position() + currentState.pivotPositionOffset;
        const Vec3 side = leanToRightActive ? mainCameraTransform->right() : -mainCameraTransform->right();
        if (Physics::castRay(origin, side, currentState.leanRaycastDistance, settings.layer)) {
            currentLeanAmount =
                leanToRightActive ? -currentState.leanAngleOnSurfaceFound : currentState.leanAngleOnSurfaceFound;
        }
    }

    // Each update covers a share of the remaining angle: a step of 0.02 s at speed 5 gives a tenth
    // of it.
    pivotLeanTransform->setLocalRotation(lerp(pivotLeanTransform->localRotation(), Quat::euler(0, 0, currentLeanAmount),
                                              currentUpdateDeltaTime * currentLeanSpeed));

    if (!leanActive && checkToRemoveMainCameraPivotFromLeanPivot &&
        pivotLeanTransform->localRotation() == Quat::identity) {
        // The roll is set to exact identity before the pivot changes parent, so no remainder is
        // left on the lean transform for the next lean.
        pivotLeanTransform->setLocalRotation(Quat::identity);
        removeMainCameraPivotFromLeanPivot();
        checkToRemoveMainCameraPivotFromLeanPivot = false;
    }
}

}  // namespace Velmora
