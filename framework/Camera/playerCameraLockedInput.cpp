// The locked views each frame: turning, moving and zooming the locked camera by input, the movement reference of the
// controller, and the aim point with its cursor.
#include "engine/Input/Input.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/cameraAxis.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Movement above this means the character still walks on the old camera's axes.
constexpr float movingAfterZoneChange = 0.6f;
/// Seconds after the aim starts before a 2.5D aim point moves.
constexpr float aimSettleTime = 0.01f;
/// Speed of the turn of the 2.5D aim's direction transform.
constexpr float lookDirectionTurnSpeed = 5;
/// How far ahead of the character a fresh aim point starts, in metres.
constexpr float topDownAimAhead = 4;
// Used by startLockedScreenAim when the ray ahead of the character hits nothing or hits a point
// off the screen.
constexpr float lockedAimAhead = 3;
/// Top-down limits of the cursor when it is shown without aiming.
constexpr Vec2 cursorModeLimitsX{-9, 9};
constexpr Vec2 cursorModeLimitsZ{-7, 7};
/// Distance to the screen centre beyond which manual aim ignores a target, in pixels.
constexpr float manualAimMaxDistanceToCenter = 100;

// Drops pitch and roll, so a transform given this rotation stays level and its forward can serve
// as a walking direction.
Quat yawOnly(Quat rotation) {
    return Quat::euler({0, rotation.eulerAngles().y, 0});
}

// The result lies above -180 and up to 180. fmod keeps the sign and leaves a value within one
// turn, so a single correction is enough: 270 becomes -90, 395 becomes 35, and -180 becomes 180.
float wrapTo180(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace

// Does nothing when there is no cursor, so the aim methods can compute a point and call this
// without checking first.
void playerCamera::placeLockedCursorAt(Vec2 pixel) {
    if (!currentLockedCameraCursor) return;
    currentLockedCameraCursor->transform().setPosition({pixel.x, pixel.y, 0});
}

// Dereferences the cursor without a check. Callers must first make sure that
// currentLockedCameraCursor is set.
Vec2 playerCamera::lockedCursorPixel() const {
    const Vec3 position = currentLockedCameraCursor->transform().position();
    return {position.x, position.y};
}

// Runs once per frame and does nothing outside a locked zone. The movement reference comes first
// because it may set lockedCameraCanFollow, which lookAtPlayerOnLockedCamera reads in the same
// frame.
void playerCamera::updateLockedCamera() {
    if (!currentLockedCameraAxisInfo) return;
    const cameraAxis& zone = *currentLockedCameraAxisInfo;
    const float deltaTime = getCurrentDeltaTime();
    updateLockedMovementReference(zone);
    // While the camera is travelling, the input steps are left out so that they don't write to the
    // same transforms. The aim point below is still updated.
    if (!lockedCameraMoving) {
        lookAtPlayerOnLockedCamera(zone, deltaTime);
        rotateLockedCameraByInput(zone, deltaTime);
        moveLockedCameraByInput(zone, deltaTime);
        checkEventOnMoveCamera(axisValues);
        turnLockedCameraHorizontally(zone, deltaTime);
        zoomLockedCamera(zone, deltaTime);
    }
    // The two branches hand over through setLookDirection. The aiming branch sets it after placing
    // a fresh aim point, and the other branch sees it set on the first frame after aiming, resets
    // the aim transforms and clears it.
    if (playerAiming)
        updateLockedAimPoint(zone, deltaTime);
    else
        updateLockedAimPointNotAiming(zone);
}

// After a change of zone the controller keeps walking on the old axes until the player lets go.
// Otherwise a held stick would suddenly mean another direction and could send the character back
// through the zone border.
void playerCamera::updateLockedMovementReference(const cameraAxis& zone) {
    if (!lockedCameraChanged) return;
    // Back on the axis already used as the reference, so there is nothing to swap and the pending
    // change is dropped.
    if (zone.axis == previousLockedCameraAxisTransform) {
        lockedCameraChanged = false;
        return;
    }
    const bool usingInput = playerControllerManager && playerControllerManager->isPlayerUsingInput();
    const bool moving = playerControllerManager && playerControllerManager->isPlayerMoving(movingAfterZoneChange);
    // A latch: it remembers across frames that there was a moment with no input and no movement
    // above the threshold. Without a controller both tests are false, so it is set at once.
    if (!moving && !usingInput) inputNotPressed = true;
    const bool stopped = !playerControllerManager || !playerControllerManager->isPlayerMoving(0);
    // With the stick held through the change, the latch stays off and the old axes stay. After a
    // release, the new axes apply once the character has stopped or input begins again. A zone
    // without changeLockedCameraDirectionOnInputReleased switches on the first frame.
    if ((inputNotPressed && (usingInput || stopped)) || !zone.changeLockedCameraDirectionOnInputReleased) {
        // Only the yaw is copied, so a camera looking down at the character doesn't tilt the
        // movement axes into the ground.
        lockedMainCameraTransform->setPose(lockedCameraAxis->position(), yawOnly(lockedCameraAxis->rotation()));
        previousLockedCameraAxisTransform = zone.axis;
        lockedCameraChanged = false;
        inputNotPressed = false;
        lockedCameraCanFollow = true;
    }
}

// Pitch goes to lockedCameraPosition and yaw to lockedCameraAxis. Keeping them on separate
// transforms stops the two turns from mixing into a roll.
void playerCamera::lookAtPlayerOnLockedCamera(const cameraAxis& zone, float deltaTime) {
    if (!zone.lookAtPlayerPosition) return;
    calculateLockedCameraLookAtPlayerPosition();
    const float share = deltaTime * zone.lookAtPlayerPositionSpeed;
    lockedCameraPosition->setLocalRotation(
        slerp(lockedCameraPosition->localRotation(), Quat::euler({currentLockedLimitLookAngle.x, 0, 0}), share));
    lockedCameraAxis->setLocalRotation(
        slerp(lockedCameraAxis->localRotation(), Quat::euler({0, currentLockedLimitLookAngle.y, 0}), share));
    // Turns the movement reference along with the view, but only after
    // updateLockedMovementReference has switched to this zone. Before that, it would bend the old
    // axes under a held stick.
    if (lockedCameraCanFollow) lockedMainCameraTransform->setRotation(yawOnly(lockedCameraAxis->rotation()));
}

// Builds up yaw and pitch offsets from the input, clamps them, and adds them to the zone's
// original angles. Aiming suspends this, because the same input then moves the aim point.
void playerCamera::rotateLockedCameraByInput(const cameraAxis& zone, float deltaTime) {
    if (!zone.cameraCanRotate || !cameraCanBeUsed || playerAiming) return;
    // Horizontal input is a turn about the Y axis, hence rangeAngleY for the x offset and
    // rangeAngleX for the y offset below.
    currentLockedLoonAngle.x = std::clamp(currentLockedLoonAngle.x + axisValues.x * thirdPersonHorizontalRotationSpeed,
                                          zone.rangeAngleY.x, zone.rangeAngleY.y);
    currentLockedLoonAngle.y = std::clamp(currentLockedLoonAngle.y - axisValues.y * thirdPersonVerticalRotationSpeed,
                                          zone.rangeAngleX.x, zone.rangeAngleX.y);
    // The offsets are relative to the zone: an original pitch of 30 with an offset of -10 gives
    // 20.
    currentLockedCameraRotation = Quat::euler({currentLockedLoonAngle.y + zone.originalCameraRotationX, 0, 0});
    currentLockedPivotRotation = Quat::euler({0, zone.originalPivotRotationY + currentLockedLoonAngle.x, 0});
    if (zone.useSpringRotation) {
        // Any input restarts the wait. Once springRotationDelay has passed without input, the
        // targets return to the original angles. The offsets must be cleared as well, or the next
        // input would jump back to the old view.
        if (axisValues != Vec2()) {
            lastTimeLockedSpringRotation = Time::now();
        } else if (Time::now() > lastTimeLockedSpringRotation + zone.springRotationDelay) {
            currentLockedCameraRotation = Quat::euler({zone.originalCameraRotationX, 0, 0});
            currentLockedPivotRotation = Quat::euler({0, zone.originalPivotRotationY, 0});
            currentLockedLoonAngle = Vec2();
        }
    }
    if (zone.smoothRotation) {
        // A share of the turn that is left, not of the whole turn, so the camera slows as it
        // arrives. With rotationSpeed 5 and a frame of 0.02 s, it covers a tenth of the rest.
        const float share = deltaTime * zone.rotationSpeed;
        lockedCameraPosition->setLocalRotation(
            slerp(lockedCameraPosition->localRotation(), currentLockedCameraRotation, share));
        lockedCameraAxis->setLocalRotation(slerp(lockedCameraAxis->localRotation(), currentLockedPivotRotation, share));
    } else {
        lockedCameraPosition->setLocalRotation(currentLockedCameraRotation);
        lockedCameraAxis->setLocalRotation(currentLockedPivotRotation);
    }
}

// Slides the camera axis instead of turning it. The offset is accumulated and clamped per axis,
// then added to the original local position. Depth is left unchanged.
void playerCamera::moveLockedCameraByInput(const cameraAxis& zone, float deltaTime) {
    if (!zone.canMoveCamera || !cameraCanBeUsed || playerAiming) return;
    currentLockedMoveCameraPosition.x =
        std::clamp(currentLockedMoveCameraPosition.x + axisValues.x * zone.moveCameraSpeed, zone.moveCameraLimitsX.x,
                   zone.moveCameraLimitsX.y);
    currentLockedMoveCameraPosition.y =
        std::clamp(currentLockedMoveCameraPosition.y + axisValues.y * zone.moveCameraSpeed, zone.moveCameraLimitsY.x,
                   zone.moveCameraLimitsY.y);
    currentLockedCameraMovementPosition = zone.originalCameraAxisLocalPosition +
                                          Vec3{currentLockedMoveCameraPosition.x, currentLockedMoveCameraPosition.y, 0};
    // The direct mode ends here, so the spring return below applies only to smooth movement.
    if (!zone.smoothCameraMovement) {
        lockedCameraAxis->setLocalPosition(currentLockedCameraMovementPosition);
        return;
    }
    if (zone.useSpringMovement) {
        if (axisValues != Vec2()) {
            lastTimeLockedSpringMovement = Time::now();
        } else if (Time::now() > lastTimeLockedSpringMovement + zone.springMovementDelay) {
            // Both the target of this frame and the stored offset are reset. With only the target
            // reset, the next frame would compute the old target again from the offset.
            currentLockedCameraMovementPosition = zone.originalCameraAxisLocalPosition;
            currentLockedMoveCameraPosition = Vec2();
        }
    }
    // Moves at a constant speed and stops exactly on the target, unlike the eased rotation in
    // rotateLockedCameraByInput.
    lockedCameraAxis->setLocalPosition(moveTowards(
        lockedCameraAxis->localPosition(), currentLockedCameraMovementPosition, zone.smoothCameraSpeed * deltaTime));
}

void playerCamera::turnLockedCameraHorizontally(const cameraAxis& zone, float deltaTime) {
    if (!cameraCanBeUsed || !zone.canRotateCameraHorizontally) return;
    // rotateLockedCameraFixedRotationAmount is writing to the same two transforms every frame, so
    // a turn added here would disturb it.
    if (zone.useFixedRotationAmount && rotatingLockedCameraFixedRotationAmountActive) return;
    float degrees = 0;
    // Mouse turning takes precedence over the buttons. It can be asked for by the zone or by the
    // member that turnTopDownYawWithoutCursor switches. Aiming silences the mouse, but not the
    // held buttons.
    if (zone.useMouseInputToRotateCameraHorizontally || useMouseInputToRotateCameraHorizontally)
        degrees = deltaTime * zone.horizontalCameraRotationSpeed * (playerAiming ? 0 : axisValues.x);
    else if (rotatingLockedCameraToLeft || rotatingLockedCameraToRight)
        degrees = deltaTime * zone.horizontalCameraRotationSpeed * lockedCameraRotationDirection;
    if (degrees == 0) return;
    // The movement reference and the pivot turn by the same angle, so walking directions stay in
    // line with what the camera shows.
    lockedMainCameraTransform->rotate(lockedMainCameraTransform->up(), degrees, Space::World);
    lockedCameraPivot->rotate(lockedCameraPivot->up(), degrees, Space::World);
}

// Two independent ways to move the camera closer or farther: by the distance to a transform, and
// by the player's zoom value. Both ease from the current position towards one derived from the
// original position, so errors don't build up over frames.
void playerCamera::zoomLockedCamera(const cameraAxis& zone, float deltaTime) {
    if (zone.useDistanceToTransformToMoveCameraCloserOrFarther && zone.transformToCalculateDistance) {
        // For example, a distance of 10 with a multiplier of 0.5 gives 5. A backward clamp of 4
        // cuts it to 4, and with useDistanceDirectlyProportional the offset becomes 4 backwards.
        float distanceToTarget = distance(zone.transformToCalculateDistance->position(), targetToFollow->position()) *
                                 zone.cameraDistanceMultiplier;
        if (zone.useClampCameraBackwardDirection)
            distanceToTarget = std::clamp(distanceToTarget, 0.0f, zone.clampCameraBackwardDirection);
        Vec3 offset = Vec3::forward * distanceToTarget;
        if (zone.useDistanceDirectlyProportional) offset = -offset;
        // Refuses any offset that would take the camera forward of its original place, leaving
        // only the backward ones.
        if (zone.useClampCameraForwardDirection && offset.z > 0) offset = Vec3::zero;
        lockedCameraPosition->setLocalPosition(lerp(lockedCameraPosition->localPosition(),
                                                    zone.originalCameraLocalPosition + offset,
                                                    clamp01(deltaTime * zone.moveCameraCloserOrFartherSpeed)));
    }
    if (zone.useZoomByMovingCamera && zone.canUseZoom) {
        // inputMoveLockedCameraZoom adds to this value without limits. The clamped value is stored
        // back, so extra presses at the end of the range are forgotten and the first press the
        // other way takes effect.
        lockedCameraZoomMovingCameraValue =
            std::clamp(lockedCameraZoomMovingCameraValue, zone.zoomCameraOffsets.x, zone.zoomCameraOffsets.y);
        const float along = zone.zoomByMovingCameraDirectlyProportional ? -lockedCameraZoomMovingCameraValue
                                                                        : lockedCameraZoomMovingCameraValue;
        lockedCameraPosition->setLocalPosition(
            lerp(lockedCameraPosition->localPosition(),
                 zone.originalCameraLocalPosition + zone.originalCameraForward * along,
                 clamp01(deltaTime * zone.zoomByMovingCameraSpeed)));
    }
}

// The aim point.

void playerCamera::updateLockedAimPointNotAiming(const cameraAxis& zone) {
    // True only on the first frame after aiming, when the state left by the aim has to be undone
    // once.
    if (setLookDirection) {
        if (using2_5ViewActive) {
            lookCameraDirection->setLocalPosition(Vec3::zero);
            playerCameraTransform->setRotation(targetToFollow->rotation());
        } else if (useTopDownView) {
            if (zone.showCameraCursorWhenNotAiming) {
                returnToCursorMode();
            } else {
                // Only the horizontal offset is cleared. The height of the aim point is kept,
                // because the top-down methods read it back whenever they place the point.
                Vec3 local = lookCameraDirection->localPosition();
                local.x = 0;
                local.z = 0;
                lookCameraDirection->setLocalPosition(local);
            }
        }
        currentCameraMovementPosition = Vec2();
        setLookDirection = false;
    }
    if (!lockedCameraMoving) {
        if (using2_5ViewActive) {
            playerCameraTransform->setRotation(targetToFollow->rotation());
        } else if (useTopDownView) {
            if (zone.showCameraCursorWhenNotAiming && currentLockedCameraCursor)
                moveTopDownCursorWithoutAiming(zone);
            else
                turnTopDownYawWithoutCursor(zone);
        }
    }
    // Stored only while not aiming, so during an aim it holds the last direction faced beforehand.
    // startTopDownAim places its first point along it.
    targetToFollowForward = targetToFollow->forward();
}

void playerCamera::moveTopDownCursorWithoutAiming(const cameraAxis& zone) {
    // Turns the aim parent with the camera axis, so the limits applied to the local position below
    // are measured along the view of the camera and not along the world axes.
    lookCameraParent->setLocalRotation(lockedCameraAxis->localRotation());
    if (targetToLook) {
        Vec3 above = targetToLook->position();
        // Takes the target's position on the ground plane but keeps the height of the aim point.
        // The later top-down aiming code does the same.
        above.y = lookCameraDirection->position().y;
        lookCameraDirection->setPosition(above);
    } else {
        lookCameraDirection->translate(
            (Vec3::right * axisValues.x + Vec3::forward * axisValues.y) * zone.moveCameraCursorSpeed, Space::Local);
    }
    // The limits also apply when following a target, so the point stops at the edge when the
    // target goes beyond it.
    Vec3 local = lookCameraDirection->localPosition();
    local.x = std::clamp(local.x, moveCameraLimitsXTopDown.x, moveCameraLimitsXTopDown.y);
    local.z = std::clamp(local.z, moveCameraLimitsYTopDown.x, moveCameraLimitsYTopDown.y);
    lookCameraDirection->setLocalPosition(local);
    pointTargetPosition = lookCameraDirection->position();
    const Vec3 pixel = mainCamera->worldToScreen(pointTargetPosition);
    placeLockedCursorAt({pixel.x, pixel.y});
    // Must come last: it casts through the cursor just placed and may replace the
    // pointTargetPosition set above.
    checkPossibleTargetsBelowCursor(zone);
}

// Casts a ray through the cursor and, if something under it has a place to shoot, aims there. The
// cursor itself isn't moved, only the world point.
void playerCamera::checkPossibleTargetsBelowCursor(const cameraAxis& zone) {
    if (!zone.checkPossibleTargetsBelowCursor || !currentLockedCameraCursor) return;
    const auto hit =
        Physics::castRay(mainCamera->screenRay(lockedCursorPixel()), infinity, layerToCheckPossibleTargetsBelowCursor);
    const Ref<SceneObject> surface = hit ? Ref(hit->collider->object()) : nullptr;
    // The lookup runs only when the object under the cursor changes, and its result is kept in
    // currentTargetToAim for the following frames. Its position is still read every frame, so a
    // moving target is followed.
    if (surface != currentDetectedSurface) {
        currentDetectedSurface = surface;
        currentTargetDetected = surface;
        currentTargetToAim = applyDamage::getPlaceToShoot(surface);
    }
    if (currentTargetToAim) pointTargetPosition = currentTargetToAim->position();
}

// Decides what the player camera's yaw follows when no cursor is shown. A melee strafe uses the
// locked view, or tracks the target if there is one. Otherwise the yaw follows the character,
// except with a non-melee weapon that is looking at a target, where it is left alone.
void playerCamera::turnTopDownYawWithoutCursor(const cameraAxis& zone) {
    const bool melee = playerControllerManager && playerControllerManager->isPlayerUsingMeleeWeapons();
    const bool strafe = playerControllerManager && playerControllerManager->isStrafeModeActive();
    if (melee && strafe) {
        if (!zone.showCameraCursorWhenNotAiming) {
            if (lookingAtTarget && targetToLook) {
                // The look direction comes from the target now, so the mouse must not turn the
                // view too. turnLockedCameraHorizontally has already run in this frame and sees
                // the change in the next one.
                useMouseInputToRotateCameraHorizontally = false;
                Vec3 above = targetToLook->position();
                above.y = lookCameraDirection->position().y;
                lookCameraDirection->setPosition(above);
                return;
            }
            useMouseInputToRotateCameraHorizontally = true;
        }
        playerCameraTransform->setRotation(lockedMainCameraTransform->rotation());
        return;
    }
    if (melee || !lookingAtTarget) playerCameraTransform->setRotation(targetToFollow->rotation());
}

void playerCamera::updateLockedAimPoint(const cameraAxis& zone, float deltaTime) {
    const bool inputUsable = cameraCanBeUsed && !lookingAtFixedTarget;
    // Input is zeroed instead of returning early, so the limits, the cursor and the tracking of a
    // target still run while the player has no control.
    const Vec2 input = inputUsable ? axisValues : Vec2();
    if (using2_5ViewActive) {
        if (Time::now() > lastTimeAiming + aimSettleTime) aim2_5d(zone, input);
    } else if (useTopDownView) {
        aimTopDown(zone, input, deltaTime);
    } else {
        aimOnLockedScreen(zone, input);
    }
}

void playerCamera::aim2_5d(const cameraAxis& zone, Vec2 input) {
    // In 2.5D the character moves along one axis only, X or Z. The sign of the dot product tells
    // which way it faces along it, and exactly sideways counts as forward.
    const Vec3 scrollingAxis = moveInXAxisOn2_5d ? lockedCameraPivot->right() : lockedCameraPivot->forward();
    const bool facingForward = dot(targetToFollow->forward(), scrollingAxis) >= 0;
    const bool withTarget = lookingAtTarget && targetToLook;
    // First frame of an aim: takes the limits from the zone and starts the point at the edge of
    // the range on the side the character faces, so the aim begins straight ahead.
    if (!setLookDirection) {
        moveCameraLimitsX2_5d = zone.moveCameraLimitsX2_5d;
        moveCameraLimitsY2_5d = zone.moveCameraLimitsY2_5d;
        useCircleCameraLimit2_5d = zone.useCircleCameraLimit2_5d;
        circleCameraLimit2_5d = zone.circleCameraLimit2_5d;
        originalCircleCameraLimit2_5d = zone.circleCameraLimit2_5d;
        Vec3 local = lookCameraDirection->localPosition();
        (moveInXAxisOn2_5d ? local.x : local.z) = facingForward ? moveCameraLimitsX2_5d.y : moveCameraLimitsX2_5d.x;
        lookCameraDirection->setLocalPosition(local);
        if (withTarget) placeLookDirectionAbove2_5d(targetToLook->position());
        pivotCameraTransform->setLocalRotation(Quat());
        playerCameraTransform->setRotation(targetToFollow->rotation());
        lookDirectionTransform->setRotation(
            Quat::euler(getLookDirectionTransformRotationValue(playerCameraTransform->forward())));
        // The snapped point starts on top of the free one, so the two agree before the first
        // clamping.
        clampAimDirectionTransform->setLocalPosition(lookCameraDirection->localPosition());
        setLookDirection = true;
        lookAngle = Vec2();
    }
    if (withTarget) {
        placeLookDirectionAbove2_5d(targetToLook->position());
    } else {
        // Reversing affects only the scrolling axis. Up stays up.
        const float sign = zone.reverseMovementDirection ? -1.0f : 1.0f;
        const Vec3 along = moveInXAxisOn2_5d ? Vec3::right : Vec3::forward;
        lookCameraDirection->translate(
            along * (input.x * zone.moveCameraCursorSpeed * sign) + Vec3::up * (input.y * zone.moveCameraCursorSpeed),
            Space::World);
    }
    // A locked target gives an exact point, so it isn't snapped to a fixed direction.
    const bool clamping = clampAimDirections && !withTarget;
    if (clamping) clampAimDirection2_5d(facingForward);
    limitLookDirection2_5d(zone);

    // The cursor shows the snapped point, while lookCameraDirection keeps moving freely
    // underneath. If the snapped position were written back, small inputs could never build up
    // enough to reach the next direction.
    const Ref<Transform> shown = clamping ? clampAimDirectionTransform : lookCameraDirection;
    pointTargetPosition = shown->position();
    const Vec3 pixel = mainCamera->worldToScreen(pointTargetPosition);
    placeLockedCursorAt({pixel.x, pixel.y});
    const Quat turned = Quat::euler(
        getLookDirectionTransformRotationValue(lookCameraDirection->position() - lookDirectionTransform->position()));
    lookDirectionTransform->setLocalRotation(
        lerp(lookDirectionTransform->localRotation(), turned, getCurrentDeltaTime() * lookDirectionTurnSpeed));
}

// Changes the scrolling axis and the height only. The depth coordinate is kept, so the point stays
// in its plane even if the target stands off it.
void playerCamera::placeLookDirectionAbove2_5d(Vec3 target) {
    Vec3 position = lookCameraDirection->position();
    (moveInXAxisOn2_5d ? position.x : position.z) = moveInXAxisOn2_5d ? target.x : target.z;
    position.y = target.y;
    lookCameraDirection->setPosition(position);
}

// Snaps the aim to one of numberOfAimDirections, measured as the angle between the free point and
// the direction faced. The result is a corner or an edge of the aim limits.
void playerCamera::clampAimDirection2_5d(bool facingForward) {
    const Vec3 offset = lookCameraDirection->position() - lookDirectionTransform->position();
    Vec3 facing = (moveInXAxisOn2_5d ? Vec3::right : Vec3::forward) * (facingForward ? 1.0f : -1.0f);
    const Vec3 about = moveInXAxisOn2_5d ? Vec3::forward : Vec3::right;
    float m = signedAngle(offset, facing, about);
    if (!moveInXAxisOn2_5d) m = -m;
    // Measured about an axis that turns round with the character, so aiming up stays up when it faces back.
    if (!facingForward) m = -m;
    // So close to the centre, a tiny movement swings the angle widely. The aim then stays straight
    // ahead.
    const bool near = lookCameraDirection->localPosition().length() < minDistanceToCenterClampAim;
    const float side = facingForward ? moveCameraLimitsX2_5d.y : moveCameraLimitsX2_5d.x;
    // After the sign changes above, a positive angle takes the lower end of the vertical limits
    // and a negative one the upper end.
    const float vertical = m > 0 ? moveCameraLimitsY2_5d.x : moveCameraLimitsY2_5d.y;
    const float magnitude = std::abs(m);
    // Straight ahead is the default, and it also applies when numberOfAimDirections is neither 4
    // nor 8.
    float horizontal = side;
    float height = 0;
    if (numberOfAimDirections == 4) {
        // With four directions, 30 degrees stays ahead and 50 goes fully up or down.
        if (!(magnitude < 45 || near)) {
            horizontal = 0;
            height = vertical;
        }
    } else if (numberOfAimDirections == 8) {
        if (!(magnitude < 30 || near)) {
            height = vertical;
            // With eight directions, 20 degrees stays ahead, 45 gives the diagonal with both side
            // and height, and 75 drops the side and goes fully up or down.
            horizontal = magnitude > 30 && magnitude < 60 ? side : 0;
        }
    }
    const Vec3 look = lookCameraDirection->localPosition();
    clampAimDirectionTransform->setLocalPosition(moveInXAxisOn2_5d ? Vec3{horizontal, height, look.z}
                                                                   : Vec3{look.x, height, horizontal});
}

void playerCamera::limitLookDirection2_5d(const cameraAxis& zone) {
    Vec3 local = lookCameraDirection->localPosition();
    if (useCircleCameraLimit2_5d) {
        float radius = circleCameraLimit2_5d;
        if (zone.scaleCircleCameraLimitWithDistanceToCamera2_5d) {
            // Half of the zoom value is added to the radius: an original radius of 3 with a zoom
            // value of 2 gives 4. A clamp of zero in both parts means that no clamp is wanted.
            radius = originalCircleCameraLimit2_5d + lockedCameraZoomMovingCameraValue * 0.5f;
            if (zone.circleCameraLimitScaleClamp2_5d != Vec2())
                radius =
                    std::clamp(radius, zone.circleCameraLimitScaleClamp2_5d.x, zone.circleCameraLimitScaleClamp2_5d.y);
        }
        // In the fixed mode the reticle is pushed out to the circle as well as pulled in, so input
        // only changes its direction. Otherwise it moves freely inside and is stopped at the rim.
        if (zone.moveReticleInFixedCircleRotation2_5d)
            local = local.normalized() * radius;
        else if (local.length() > radius)
            local = local.normalized() * radius;
    } else {
        float& scrolling = moveInXAxisOn2_5d ? local.x : local.z;
        scrolling = std::clamp(scrolling, moveCameraLimitsX2_5d.x, moveCameraLimitsX2_5d.y);
        local.y = std::clamp(local.y, moveCameraLimitsY2_5d.x, moveCameraLimitsY2_5d.y);
    }
    lookCameraDirection->setLocalPosition(local);
}

// Moves the aim point over the ground plane by input or onto the target, limits it, then derives
// the world aim point and the cursor from it. The pivot height and the parent's rotation are set
// first because the point's placement is worked out after them.
void playerCamera::aimTopDown(const cameraAxis& zone, Vec2 input, float deltaTime) {
    if (zone.useCustomPivotHeightOffset) {
        customPivotOffset = zone.customPivotOffset;
        float offset = customPivotOffset;
        if (zone.useOldSchoolAim && playerControllerManager) {
            const float vertical = playerControllerManager->getRawAxisValues().y;
            // Holding up or down shifts the pivot towards its own offset, and letting go brings it
            // back to 0. extraPivotOffset lasts across frames, so the change is gradual.
            const float target = vertical > 0 ? zone.aimOffsetUp : vertical < 0 ? zone.aimOffsetDown : 0;
            extraPivotOffset = lerp(extraPivotOffset, target, clamp01(deltaTime * zone.aimOffsetChangeSpeed));
            offset += extraPivotOffset;
        }
        lookCameraPivot->setLocalPosition({0, offset, 0});
    }
    lookCameraParent->setLocalRotation(lockedCameraAxis->localRotation());
    const bool withTarget = lookingAtTarget && targetToLook;
    if (!setLookDirection) startTopDownAim(zone, withTarget);
    if (withTarget) {
        Vec3 above = targetToLook->position();
        above.y = lookCameraDirection->position().y;
        lookCameraDirection->setPosition(above);
    } else {
        lookCameraDirection->translate((Vec3::right * input.x + Vec3::forward * input.y) * zone.moveCameraCursorSpeed,
                                       Space::Local);
    }
    limitLookDirectionTopDown(zone);
    pointTargetPosition = lookCameraDirection->position();
    // Lowers only the reported aim point and the cursor. lookCameraDirection keeps its height, or
    // the offset would be subtracted again every frame.
    if (zone.reticleOffset > 0) pointTargetPosition -= Vec3::up * zone.reticleOffset;
    const Vec3 pixel = mainCamera->worldToScreen(pointTargetPosition);
    placeLockedCursorAt({pixel.x, pixel.y});
    checkPossibleTargetsBelowCursor(zone);
}

void playerCamera::startTopDownAim(const cameraAxis& zone, bool withTarget) {
    // Replaces limits left from elsewhere, such as the wider cursor limits set by
    // activateShowCameraCursorWhenNotAimingState.
    moveCameraLimitsXTopDown = zone.moveCameraLimitsXTopDown;
    moveCameraLimitsYTopDown = zone.moveCameraLimitsYTopDown;
    useCircleCameraLimitTopDown = zone.useCircleCameraLimitTopDown;
    circleCameraLimitTopDown = zone.circleCameraLimitTopDown;
    originalCircleCameraLimitTopDown = zone.circleCameraLimitTopDown;
    playerCameraTransform->setRotation(targetToFollow->rotation());
    if (withTarget && currentLockedCameraCursor) {
        // Starts from the ground point under the cursor, so the aim doesn't jump away from where
        // the player was pointing. If the ray misses, the point stays where it is.
        if (const auto hit = Physics::castRay(mainCamera->screenRay(lockedCursorPixel()), infinity, layerToLook)) {
            Vec3 under = hit->point;
            under.y = lookCameraDirection->position().y;
            lookCameraDirection->setPosition(under);
        }
    } else if (zone.use8DiagonalAim) {
        // The sign tells the side and the size tells how far from straight up the screen: 350
        // degrees with an extra rotation of 45 wraps to 35, slightly to the positive side.
        const float a = wrapTo180(targetToFollow->eulerAngles().y + zone.extraTopDownYRotation);
        const float magnitude = std::abs(a);
        const float side = a > 0 ? moveCameraLimitsXTopDown.y : moveCameraLimitsXTopDown.x;
        Vec2 aim;
        // For example, 10 degrees gives only the far limit, 30 adds the side for a diagonal, 90
        // gives only the side, 150 a backward diagonal and 170 straight back.
        if (magnitude < 45)
            aim = {magnitude > 22.5f ? side : 0, moveCameraLimitsYTopDown.y};
        else if (magnitude < 135)
            aim = {side, 0};
        else
            aim = {magnitude < 157.5f ? side : 0, moveCameraLimitsYTopDown.x};
        const Vec3 local = lookCameraDirection->localPosition();
        // Halfway to the limits, which leaves room to move the aim outwards: limits of 9 and 7
        // start the point at 4.5 and 3.5.
        lookCameraDirection->setLocalPosition({aim.x / 2, local.y, aim.y / 2});
    } else {
        Vec3 ahead = targetToFollow->position() + targetToFollowForward * topDownAimAhead;
        ahead.y = lookCameraDirection->position().y;
        lookCameraDirection->setPosition(ahead);
    }
    setLookDirection = true;
}

// Keeps the aim point inside either a circle or a rectangle around its parent. Only x and z are
// written, so the height of the point survives.
void playerCamera::limitLookDirectionTopDown(const cameraAxis& zone) {
    Vec3 local = lookCameraDirection->localPosition();
    if (useCircleCameraLimitTopDown) {
        float radius = circleCameraLimitTopDown;
        if (zone.scaleCircleCameraLimitWithDistanceToCamera) {
            radius = originalCircleCameraLimitTopDown + lockedCameraZoomMovingCameraValue * 0.5f;
            if (zone.circleCameraLimitScaleClamp != Vec2())
                radius = std::clamp(radius, zone.circleCameraLimitScaleClamp.x, zone.circleCameraLimitScaleClamp.y);
        }
        if (zone.moveReticleInFixedCircleRotationTopDown) {
            const Vec3 flat = Vec3{local.x, 0, local.z}.normalized() * originalCircleCameraLimitTopDown;
            local.x = flat.x;
            local.z = flat.z;
        } else if (local.length() > radius) {
            const float scale = radius / local.length();
            local.x *= scale;
            local.z *= scale;
        }
    } else {
        local.x = std::clamp(local.x, moveCameraLimitsXTopDown.x, moveCameraLimitsXTopDown.y);
        local.z = std::clamp(local.z, moveCameraLimitsYTopDown.x, moveCameraLimitsYTopDown.y);
    }
    lookCameraDirection->setLocalPosition(local);
}

void playerCamera::aimOnLockedScreen(const cameraAxis& zone, Vec2 input) {
    // This mode works in screen pixels, with the cursor as its only state, so without one there is
    // nothing to aim with.
    if (!currentLockedCameraCursor) return;
    // With navigation by pointing, the cursor jumps to the pointer. Otherwise the input shifts it
    // from where it was on the previous frame.
    if (playerNavMeshEnabled && cameraCanBeUsed) {
        placeCursorAtTouches();
    } else {
        if (!setLookDirection) startLockedScreenAim();
        const Vec2 pixel = lockedCursorPixel() + input * zone.moveCameraCursorSpeed;
        placeLockedCursorAt(pixel);
    }
    const Vec2 screen = VLM_Utils::getScreenResolution();
    Vec2 pixel = lockedCursorPixel();
    // Keeps the cursor its own size away from each edge: 40 pixels wide on a screen of 1920, it
    // stays between 40 and 1880. The clamped pixel is also the one used for the ray, so the aim
    // matches what is shown.
    pixel.x = std::clamp(pixel.x, currentLockedCameraCursorSize.x, screen.x - currentLockedCameraCursorSize.x);
    pixel.y = std::clamp(pixel.y, currentLockedCameraCursorSize.y, screen.y - currentLockedCameraCursorSize.y);
    placeLockedCursorAt(pixel);
    // If nothing in layerToLook is hit, pointTargetPosition keeps its last value.
    if (const auto hit = Physics::castRay(mainCamera->screenRay(pixel), infinity, layerToLook))
        pointTargetPosition = hit->point;
    else
        Log::debug("look at screen point in work position");
}

// Puts the cursor over what the character faces, so an aim starts in its direction. With a target
// the cursor is left where it is.
void playerCamera::startLockedScreenAim() {
    playerCameraTransform->setRotation(targetToFollow->rotation());
    if (!(lookingAtTarget && targetToLook)) {
        // The ray starts one unit above the character's origin so that it doesn't begin at ground
        // level.
        const Vec3 from = targetToFollow->position() + targetToFollow->up();
        Vec3 aimed = targetToFollow->position() + targetToFollow->forward() * lockedAimAhead;
        Vec3 onScreen;
        if (const auto hit = Physics::castRay(from, targetToFollow->forward(), infinity, layerToLook))
            if (isOnScreen(hit->point, onScreen)) aimed = hit->point;
        const Vec3 pixel = mainCamera->worldToScreen(aimed);
        placeLockedCursorAt({pixel.x, pixel.y});
    }
    pivotCameraTransform->setLocalRotation(Quat());
    lookAngle = Vec2();
    setLookDirection = true;
}

void playerCamera::placeCursorAtTouches() {
    if (!touchPlatform) {
        placeLockedCursorAt(Input::mousePosition());
        return;
    }
    // Only the start of a touch moves the cursor; dragging the finger doesn't. If several touches
    // begin in one frame, the last in the list wins.
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) placeLockedCursorAt(touch.position);
}

// The cursor and the aim modes.

void playerCamera::setCurrentLockedCameraCursor(Ref<Widget> currentCursor) {
    // The size and limits are measured once, when the cursor is set, so a cursor that is resized
    // later has to be set again.
    if (currentCursor) {
        currentLockedCameraCursor = currentCursor;
        currentLockedCameraCursorSize = currentCursor->size();
        const Vec2 screen = VLM_Utils::getScreenResolution();
        horizontaLimit = screen.x - currentLockedCameraCursorSize.x;
        verticalLimit = screen.y - currentLockedCameraCursorSize.y;
        return;
    }
    if (currentLockedCameraCursor) {
        // The offset is reset before the reference is dropped, because afterwards the widget can't
        // be reached from here.
        currentLockedCameraCursor->setOffset(Vec2());
        currentLockedCameraCursor = nullptr;
    }
}

void playerCamera::activateShowCameraCursorWhenNotAimingState() {
    activateIconWhenNotAiming = true;
    if (weaponsManager) setCurrentLockedCameraCursor(weaponsManager->cursorRectTransform);
    searchingToTargetOnLockedCamera = true;
    setLookAtTargetState(true, nullptr);
    // These hold while the cursor is moved without aiming. startTopDownAim overwrites them with
    // the limits of the zone.
    moveCameraLimitsXTopDown = cursorModeLimitsX;
    moveCameraLimitsYTopDown = cursorModeLimitsZ;
}

void playerCamera::setManualAimState(bool state) {
    if (state) {
        if (weaponsManager) setCurrentLockedCameraCursor(weaponsManager->cursorRectTransform);
    } else {
        setCurrentLockedCameraCursor(nullptr);
    }
    useMaxDistanceToCameraCenter = true;
    maxDistanceToCameraCenter = manualAimMaxDistanceToCenter;
    // On a free camera the search isn't started; only the look-at state is switched.
    if (state && !isCameraTypeFree()) searchingToTargetOnLockedCamera = true;
    setLookAtTargetState(state, nullptr);
    if (playerControllerManager) playerControllerManager->enableOrDisableAiminig(state);
}

void playerCamera::setManualAimStateOnLockedCamera(bool state) {
    if (!isCameraTypeFree()) setManualAimState(state);
}

// Moves the movement reference to another transform at once, without the wait of
// updateLockedMovementReference. newValues must not be null.
void playerCamera::setCurrentAxisTransformValues(Ref<Transform> newValues) {
    lockedMainCameraTransform->setPose(newValues->position(), yawOnly(newValues->rotation()));
}

// Turns the input of each frame into start, keep and stop events. For input of none, some, some,
// none it raises nothing, then start and keep, then keep, then stop.
void playerCamera::checkEventOnMoveCamera(Vec2 axes) {
    if (!useEventOnMovingLockedCamera) return;
    if (isCameraTypeFree() && !useEventOnFreeCamereToo) return;
    movingCameraState = axes != Vec2();
    if (movingCameraState) {
        if (!movingCameraPrevioslyState) eventOnStartMovingLockedCamera();
        eventOnKeepMovingLockedCamera();
    } else if (movingCameraPrevioslyState) {
        eventOnStopMovingLockedCamera();
    }
    // Must come last, since the comparisons above need the state of the previous call.
    movingCameraPrevioslyState = movingCameraState;
}

// Gives one of two yaws, for facing along the scrolling axis or against it: 90 or -90 when moving
// in X, 0 or -180 when moving in Z. Height doesn't matter, so aiming up or down doesn't tilt the
// transform.
Vec3 playerCamera::getLookDirectionTransformRotationValue(Vec3 direction) {
    const Vec3 reference = moveInXAxisOn2_5d ? lookCameraDirection->right() : lookCameraDirection->forward();
    if (dot(direction, reference) < 0) return Vec3::up * (moveInXAxisOn2_5d ? -90.0f : -180.0f);
    return moveInXAxisOn2_5d ? Vec3::up * 90 : Vec3::zero;
}

Vec2 playerCamera::getIconPosition(Vec3 worldPosition) {
    const Vec3 viewport = mainCamera->worldToViewport(worldPosition);
    iconPositionViewPoint = {viewport.x, viewport.y};
    // Moves the origin from the corner to the centre of the canvas. On a canvas of 1920 by 1080
    // with halves of 960 and 540, a viewport point of 0.75, 0.5 gives 480, 0.
    iconPosition2d =
        Vec2{viewport.x * mainCanvasSizeDelta.x, viewport.y * mainCanvasSizeDelta.y} - halfMainCanvasSizeDelta;
    return iconPosition2d;
}

// Turning a locked camera by buttons.

void playerCamera::setLockedCameraRotationActiveToRight(bool holdingButton) {
    holdLockedCameraTurn(true, holdingButton);
}

void playerCamera::setLockedCameraRotationActiveToLeft(bool holdingButton) {
    holdLockedCameraTurn(false, holdingButton);
}

void playerCamera::holdLockedCameraTurn(bool toRight, bool holdingButton) {
    if (currentLockedCameraAxisInfo && currentLockedCameraAxisInfo->useFixedRotationAmount) {
        // A press during a running turn is ignored. Restarting would measure the new target from a
        // half-turned camera and leave it at an odd angle.
        if (!rotatingLockedCameraFixedRotationAmountActive)
            restart(rotateLockedCameraFixedRotationAmountCoroutine, rotateLockedCameraFixedRotationAmount(toRight));
        return;
    }
    (toRight ? rotatingLockedCameraToRight : rotatingLockedCameraToLeft) = holdingButton;
    // The last button pressed decides the direction. If right is pressed while left is held, the
    // camera turns right, and when right is released it goes back to turning left.
    if (holdingButton)
        lockedCameraRotationDirection = toRight ? 1 : -1;
    else if (toRight ? rotatingLockedCameraToLeft : rotatingLockedCameraToRight)
        lockedCameraRotationDirection = toRight ? -1 : 1;
}

// Turns the camera by a set angle over several frames. The zone's values are all read before the
// first wait, so a change of zone during the turn doesn't alter its target or length.
Routine playerCamera::rotateLockedCameraFixedRotationAmount(bool rotateToRight) {
    constexpr float closeEnough = 0.2f;  // Degrees.
    constexpr float extraSeconds = 2;
    // Blocks both a second fixed turn and the free turning in turnLockedCameraHorizontally until
    // this one ends.
    rotatingLockedCameraFixedRotationAmountActive = true;
    const cameraAxis& zone = *currentLockedCameraAxisInfo;
    const float amount = rotateToRight ? zone.fixedRotationAmountToRight : zone.fixedRotationAmountToLeft;
    const Vec3 up = lockedMainCameraTransform->up();
    const Quat target = Quat::euler(lockedMainCameraTransform->eulerAngles() + up * amount);
    const Quat pivotTarget = Quat::euler(lockedCameraPivot->eulerAngles() + up * amount);
    // A turn of 90 degrees at a speed of 45 takes 2 seconds. A speed of 0 gives a duration of 0,
    // and the first step then goes the whole way.
    const float duration = zone.fixedRotationAmountSpeed > 0
                               ? angle(lockedMainCameraTransform->rotation(), target) / zone.fixedRotationAmountSpeed
                               : 0;
    float progress = 0;
    float elapsed = 0;
    // Ends when the angle is close enough. The time limit stops the loop if something else keeps
    // turning the transform away from the target.
    while (angle(lockedMainCameraTransform->rotation(), target) >= closeEnough && elapsed <= duration + extraSeconds) {
        const float step = getCurrentDeltaTime();
        elapsed += step;
        progress += duration > 0 ? step / duration : 1;
        // The growing share is applied to the angle still left, not to the one at the start, so
        // the turn speeds up and arrives before the full duration.
        lockedMainCameraTransform->setRotation(slerp(lockedMainCameraTransform->rotation(), target, progress));
        lockedCameraPivot->setRotation(slerp(lockedCameraPivot->rotation(), pivotTarget, progress));
        co_await nextFrame();
    }
    rotatingLockedCameraFixedRotationAmountActive = false;
}

void playerCamera::stopRotateLockedCameraFixedRotationAmount() {
    rotateLockedCameraFixedRotationAmountCoroutine.stop();
    // A stopped routine doesn't reach its own last line, so the flag has to be cleared here. If it
    // stayed set, no further turn could start.
    rotatingLockedCameraFixedRotationAmountActive = false;
}

// Input actions.

void playerCamera::inputRotateLockedCameraToRight(bool state) {
    // The button actions work only on a locked camera and only while camera actions are enabled.
    if (cameraActionsInputEnabled && !isCameraTypeFree()) setLockedCameraRotationActiveToRight(state);
}

void playerCamera::inputRotateLockedCameraToLeft(bool state) {
    if (cameraActionsInputEnabled && !isCameraTypeFree()) setLockedCameraRotationActiveToLeft(state);
}

void playerCamera::inputMoveLockedCameraZoomOn() {
    inputMoveLockedCameraZoom(true);
}

void playerCamera::inputMoveLockedCameraZoomOff() {
    inputMoveLockedCameraZoom(false);
}

void playerCamera::inputMoveLockedCameraZoom(bool moveForward) {
    if (isCameraTypeFree() || !currentLockedCameraAxisInfo) return;
    const float amount = currentLockedCameraAxisInfo->zoomByMovingCameraAmount;
    // Only the wanted value changes here. zoomLockedCamera clamps it and eases the camera towards
    // it.
    lockedCameraZoomMovingCameraValue += moveForward ? amount : -amount;
}

void playerCamera::inputMoveSetRotateToLeftState(bool keyDown) {
    // Unlike the actions above, this pair works only on the free camera. Left gives 1, right gives
    // -1, and a release sets 0.
    if (isCameraTypeFree() && canRotateForwardOnZeroGravityModeOn) targetForwardRotationAngle = keyDown ? 1 : 0;
}

void playerCamera::inputMoveSetRotateToRightState(bool keyDown) {
    if (isCameraTypeFree() && canRotateForwardOnZeroGravityModeOn) targetForwardRotationAngle = keyDown ? -1 : 0;
}

}  // namespace Velmora
