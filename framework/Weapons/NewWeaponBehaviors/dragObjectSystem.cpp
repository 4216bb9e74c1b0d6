/*
 * Drags one object along with a character in two phases that share the hold point in currentPoint.
 * A character has to be set before grabObject, which otherwise does nothing; the grab then starts
 * a routine that slides and turns the object into place. While that routine runs,
 * adjustingObjectPosition keeps the physics step idle, so the two never move the object together.
 * Afterwards each step recomputes the hold point and moves the object toward it, until dropObject
 * ends whichever phase is running.
 */
#include "framework/Weapons/NewWeaponBehaviors/dragObjectSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float holdSlack = 0.1f;  ///< The hold point gives this far toward where the body is, on each axis.
constexpr float reachedDistance = 0.01f;
constexpr float approachGrace = 1;  ///< Seconds past the approach's duration after which it counts as reached.

}  // namespace

// A null player clears both references, which makes grabObject and the physics step return early.
void dragObjectSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayerTransform = player ? Ref(player->transform()) : nullptr;
    playerInput = player ? player->getComponent<playerInputManager>() : nullptr;
}

// Needs both the character's and the object's transform; the callers check them first. Only x and
// z come from the character, while y stays the object's own, so dragging never lifts it. With the
// point at x = 5, a body at 5.3 gives a target of 5.1, while one at 5.04 is within the slack and
// is not pulled on that axis.
void dragObjectSystem::computeHoldPoint() {
    const Transform& player = *currentPlayerTransform;
    const Vec3 point = player.position() + player.forward().normalized() * distanceToPlayer;
    objectPosition = mainTransform->position();
    rigidbodyPosition = mainRigidbody ? mainRigidbody->position() : objectPosition;
    objectXPosition = std::clamp(rigidbodyPosition.x - point.x, -holdSlack, holdSlack);
    objectZPosition = std::clamp(rigidbodyPosition.z - point.z, -holdSlack, holdSlack);
    currentPoint = Vec3{point.x + objectXPosition, objectPosition.y, point.z + objectZPosition};
}

// Works on the size and puts the sign back at the end: -100 has size 100, snaps to 90 and returns
// -90.
float dragObjectSystem::snapToQuarterTurn(float signedAngle) {
    const float size = std::abs(signedAngle);
    float snapped = size;
    if (size < 45)
        snapped = 0;
    else if (size > 45 && size < 135)
        snapped = 90;
    else if (size > 135 && size < 235)
        snapped = 180;
    else if (size > 235)
        snapped = 270;
    return signedAngle > 0 ? snapped : -snapped;
}

// Taking hold.

void dragObjectSystem::grabObject() {
    if (!mainTransform) mainTransform = Ref(transform());
    if (!currentPlayerTransform) return;
    translateObjectToGrabPosition();
    objectGrabbed = true;
    // The physics step still waits until the approach has cleared adjustingObjectPosition.
    updateActive = true;
}

void dragObjectSystem::translateObjectToGrabPosition() {
    restart(approachRoutine, translateObjectToGrab());
}

void dragObjectSystem::stopTranslateObjectToGrabPosition() {
    approachRoutine.stop();
}

Routine dragObjectSystem::translateObjectToGrab() {
    const Transform& player = *currentPlayerTransform;
    Transform& moved = *mainTransform;
    const float duration = distance(moved.position(), player.position()) / adjustObjectPositionSpeed;
    adjustingObjectPosition = true;
    // The approach keeps this one target to its end, because the physics step, which also computes
    // the hold point, stands back meanwhile.
    computeHoldPoint();

    // Height is removed so that the angle is measured on the ground, from the line between
    // character and object to the object's forward.
    objectDirection = (moved.position() - player.position()).withY(0).normalized();
    const float angle = signedAngle(objectDirection, moved.forward(), Vec3::up);
    extraAngle = snapToQuarterTurn(angle);
    if (showDebugPrint)
        Log::debug("Drag direction {} {} {}, angle {}, turn {}", objectDirection.x, objectDirection.y,
                   objectDirection.z, angle, extraAngle);
    objectRotation = Quat::euler(player.eulerAngles() + moved.up() * extraAngle);

    float t = 0, movementTimer = 0;
    bool reached = false;
    while (true) {
        if (reached) {
            adjustingObjectPosition = false;
            if (playerDragPosition) playerDragPosition->setPosition(currentPlayerTransform->position());
            co_return;
        }
        // Multiplied by the duration, as the approach has always done.
        t += Time::delta() * duration;
        moved.setPosition(lerp(moved.position(), currentPoint, std::clamp(t, 0.f, 1.f)));
        moved.setRotation(slerp(moved.rotation(), objectRotation, t));
        movementTimer += Time::delta();
        // The time limit ends an approach that cannot get close enough. Starting 2 units away at
        // speed 5, the duration is 0.4, so it counts as reached after 1.4 seconds at the latest.
        reached =
            distance(moved.position(), currentPoint) < reachedDistance || movementTimer > duration + approachGrace;
        co_await nextFrame();
    }
}

void dragObjectSystem::dropObject() {
    objectGrabbed = false;
    // The routine clears this flag only when it arrives, so stopping it midway must clear the flag
    // here, or the next drag would depend on a stale one.
    if (adjustingObjectPosition) {
        stopTranslateObjectToGrabPosition();
        adjustingObjectPosition = false;
    }
    stopUpdateCoroutine();
}

void dragObjectSystem::stopUpdateCoroutine() {
    updateActive = false;
}

void dragObjectSystem::setObstacleFoundState(bool state) {
    obstacleFound = state;
    // A kinematic body is no longer pushed by forces while the obstacle lasts.
    if (mainRigidbody) mainRigidbody->setKinematic(state);
}

// Dragging.

void dragObjectSystem::onPhysicsStep() {
    if (!updateActive || !objectGrabbed || adjustingObjectPosition || !currentPlayerTransform || !mainTransform) return;
    const Transform& player = *currentPlayerTransform;
    const Vec2 axes = playerInput ? playerInput->getPlayerMovementAxis() : Vec2{};
    computeHoldPoint();

    // The input axes are turned into the character's frame, so the probe leads the object in the
    // direction walked. Without input it returns to its local origin.
    if (obstacleTrigger) {
        const Vec3 movement = player.rotation() * Vec3{axes.x, 0, axes.y};
        Transform& probe = obstacleTrigger->transform();
        if (movement != Vec3::zero)
            probe.setPosition(mainTransform->position() + movement.normalized() * checkObstacleRaycastDistance);
        else
            probe.setLocalPosition(Vec3::zero);
    }

    // At the default speed of 36 and a step of 0.02 seconds, the factor is 0.72, so 72 percent of
    // the gap closes in one step. The clamp prevents overshooting with larger products.
    const Vec3 next =
        lerp(mainTransform->position(), currentPoint, std::clamp(dragObjectSpeed * Time::physicsStep(), 0.f, 1.f));
    if (mainRigidbody)
        mainRigidbody->setPosition(next);
    else
        mainTransform->setPosition(next);
    // Only the yaw follows the character, offset by the quarter turn chosen at the grab; pitch and
    // roll stay the object's own.
    const Vec3 euler = mainTransform->eulerAngles();
    mainTransform->setEulerAngles({euler.x, player.eulerAngles().y + extraAngle, euler.z});

    if (playerDragPosition) {
        // Measured from the drag marker, not from the object. The callbacks are the whole
        // reaction: the object is not dropped here.
        playerDistance = distance(playerDragPosition->position(), player.position());
        if (playerDistance >= minDistanceToDropObject) eventOnFarFromObject();
    }
}

}  // namespace Velmora
