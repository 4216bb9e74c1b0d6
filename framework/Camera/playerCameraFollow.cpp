#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Others/VLM_Utils.h"

// Moving the rig along with what it follows.

namespace Velmora {

using namespace engine;

namespace {

/// How far below the hips of a body on the ground the camera looks from.
constexpr float hipsDrop = 1.5f;
/// Running offsets below this length count as back at zero.
constexpr float offsetGone = 0.01f;

/// How far a box edge pair has to move so that [low, high] takes in [boundsLow, boundsHigh], the lower side first.
float shiftToTakeIn(float low, float high, float boundsLow, float boundsHigh) {
    if (boundsLow < low) return boundsLow - low;
    if (boundsHigh > high) return boundsHigh - high;
    return 0;
}

}  // namespace

// --- The focus area ---

FocusArea::FocusArea(const Bounds& targetBounds, float heightBoundTop, float widthBoundRight, float widthBoundLeft,
                     float depthBoundFront, float depthBoundBackward) {
    const Vec3 c = targetBounds.center;
    left = c.x - widthBoundLeft;
    right = c.x + widthBoundRight;
    bottom = c.y - targetBounds.extents.y;
    top = bottom + heightBoundTop;
    front = c.z + depthBoundFront;
    backward = c.z - depthBoundBackward;
    centre = {(left + right) / 2, (top + bottom) / 2, (front + backward) / 2};
    velocity = Vec3::zero;
}

void FocusArea::Update(const Bounds& targetBounds) {
    const Vec3 low = targetBounds.min();
    const Vec3 high = targetBounds.max();
    velocity = {shiftToTakeIn(left, right, low.x, high.x), shiftToTakeIn(bottom, top, low.y, high.y),
                shiftToTakeIn(backward, front, low.z, high.z)};
    left += velocity.x;
    right += velocity.x;
    bottom += velocity.y;
    top += velocity.y;
    backward += velocity.z;
    front += velocity.z;
    centre = {(left + right) / 2, (top + bottom) / 2, (front + backward) / 2};
}

bool playerCamera::regularPlacementSelected() const {
    return isCameraTypeFree() && !usedByAI && (!useSmoothCameraFollow || firstPersonActive);
}

void playerCamera::placeRigForThisPass(updatePass pass) {
    if (!regularPlacementSelected()) return;
    // Exactly one pass places the rig; the physics step wins over the one after the updates.
    updatePass selected = updatePass::eachFrame;
    if (updatePlayerCameraPositionOnFixedUpdateActiveState) {
        selected = updatePass::physicsStep;
    } else if (updatePlayerCameraPositionOnLateUpdateActiveState) {
        selected = updatePass::afterUpdates;
    }
    if (selected == pass) updateRegularPlayerCameraPosition();
}

void playerCamera::updateRegularPlayerCameraPosition() {
    if (!targetToFollow) return;
    const Vec3 offset = currentState.pivotParentPositionOffset;
    playerCameraTransform->setPosition(targetToFollow->position() + playerCameraTransform->right() * offset.x +
                                       playerCameraTransform->up() * offset.y +
                                       playerCameraTransform->forward() * offset.z);
    if (!cameraPositionOffsetActive) return;

    currentCameraPositionOffsetLerp = lerp(currentCameraPositionOffsetLerp, currentCameraPositionOffset,
                                           clamp01(currentCameraPositionOffsetLerpSpeed));
    const Vec3 extra = targetToFollow->right() * currentCameraPositionOffsetLerp.x +
                       targetToFollow->up() * currentCameraPositionOffsetLerp.y +
                       targetToFollow->forward() * currentCameraPositionOffsetLerp.z;
    playerCameraTransform->setPosition(playerCameraTransform->position() + extra);
    if (disableCameraPositionOffsetActive && currentCameraPositionOffsetLerp.length() < offsetGone)
        cameraPositionOffsetActive = false;
}

void playerCamera::updateSmoothPlayerCameraPosition() {
    if (!useSmoothCameraFollow || firstPersonActive || !targetToFollow || usedByAI) return;
    if (smoothFollow || smoothReturn) return;
    float smoothTime = playerAiming ? smoothCameraFollowSpeedOnAim : smoothCameraFollowSpeed;
    if (distance(playerCameraTransform->position(), targetToFollow->position()) > smoothCameraFollowMaxDistance)
        smoothTime *= smoothCameraFollowMaxDistanceSpeed;
    playerCameraTransform->setPosition(smoothDamp(playerCameraTransform->position(), targetToFollow->position(),
                                                  cameraVelocity, smoothTime, Time::delta()));
}

void playerCamera::setTargetToFollow(Ref<Transform> newTargetToFollow) {
    targetToFollow = newTargetToFollow;
    if (targetToFollow) playerCameraTransform->setPosition(targetToFollow->position());
}

void playerCamera::setOriginalTargetToFollow() {
    setTargetToFollow(characterTransform());
}

// --- Death ---

void playerCamera::death(bool state, bool followHips) {
    dead = state;
    if (headBobManager) headBobManager->playerAliveOrDead(state);
    if (firstPersonActive) return;
    if (state) {
        if (!followHips) return;
        smoothFollow = true;
        smoothGo = true;
        smoothReturn = false;
        targetToFollow = hipsTransform;
    } else {
        smoothFollow = false;
        smoothGo = false;
        smoothReturn = true;
        targetToFollow = characterTransform();
    }
}

void playerCamera::updateDeathFollow() {
    if (!targetToFollow) return;
    const Vec3 position = playerCameraTransform->position();
    if (smoothFollow) {
        const Vec3 goal = targetToFollow->position() - Vec3::up / hipsDrop;
        if (!smoothGo) {
            playerCameraTransform->setPosition(goal);
            return;
        }
        const float step = std::max(distance(position, goal), 1.0f) * currentUpdateDeltaTime;
        playerCameraTransform->setPosition(moveTowards(position, goal, step));
        if (playerCameraTransform->position() == goal) smoothGo = false;
        return;
    }
    const Vec3 goal = targetToFollow->position();
    const float step = std::max(distance(position, goal), 1.0f) * currentUpdateDeltaTime;
    playerCameraTransform->setPosition(moveTowards(position, goal, step));
    if (playerCameraTransform->position() == goal) smoothReturn = false;
}

void playerCamera::setHipsTransform(Ref<Transform> newHips) {
    hipsTransform = newHips;
    updateComponent();
}

// --- Timed smooth follow ---

void playerCamera::activateUseSmoothCameraFollowStateDuration(float duration) {
    smoothCameraFollowDurationCoroutine.stop();
    smoothCameraFollowSpeed = originalSmoothCameraFollowSpeed;
    smoothCameraFollowDurationCoroutine = start(activateUseSmoothCameraFollowStateDurationRoutine(duration));
}

Routine playerCamera::activateUseSmoothCameraFollowStateDurationRoutine(float duration) {
    useSmoothCameraFollow = true;
    co_await seconds(duration);
    while (smoothCameraFollowSpeed > 0) {
        smoothCameraFollowSpeed -= getCurrentDeltaTime();
        co_await nextFrame();
    }
    smoothCameraFollowSpeed = originalSmoothCameraFollowSpeed;
    setOriginalUseSmoothCameraFollowState();
}

// --- The extra offset ---

void playerCamera::setCameraPositionOffsetActiveState(bool state, Vec3 newOffset, float newSpeed) {
    if (state) {
        cameraPositionOffsetActive = true;
        disableCameraPositionOffsetActive = false;
        currentCameraPositionOffset = newOffset;
    } else {
        disableCameraPositionOffsetActive = true;
        currentCameraPositionOffset = Vec3::zero;
    }
    currentCameraPositionOffsetLerpSpeed = newSpeed;
    currentCameraPositionOffsetLerp = Vec3::zero;
}

// --- Parenting ---

void playerCamera::setPlayerAndCameraParent(Ref<Transform> newParent) {
    const Ref<Transform> character = characterTransform();
    if (character) character->setParent(newParent);
    playerCameraTransform->setParent(newParent);

    if (!newParent) {
        const Vec3 normal = gravityManager ? gravityManager->getCurrentNormal() : Vec3::up;
        if (normal == Vec3::up) {
            // Only the yaw survives the parent's tilt.
            if (character) character->setEulerAngles(character->eulerAngles() * normal);
            playerCameraTransform->setEulerAngles(playerCameraTransform->eulerAngles() * normal);
        }
    }
    if (!isCameraTypeFree()) parentLockedCameraPivot(newParent);
}

}  // namespace Velmora
