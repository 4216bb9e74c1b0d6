#include <array>
#include <cmath>

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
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

// The death view: the points above and behind the body that it tries, lowest and nearest first, and what it frames.
constexpr std::array<float, 6> deathViewHeights{1.5f, 2.5f, 3.5f, 4.5f, 6.0f, 8.0f};
constexpr std::array<float, 4> deathViewDistances{2.5f, 3.5f, 5.0f, 7.0f};
/// Degrees about the body from straight behind it, away from the killer.
constexpr std::array<float, 8> deathViewTurns{0, 45, -45, 90, -90, 135, -135, 180};
/// Height above a lying body's feet of its middle, and above a standing killer's feet of his head.
constexpr float lyingBodyHeight = 0.3f;
constexpr float killerHeadHeight = 1.6f;
/// How far from the feet a body that falls lies.
constexpr float bodyLength = 0.6f;
/// Share of half the field of view that the body and the killer keep inside, off the picture's edges.
constexpr float deathViewMargin = 0.6f;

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
    if (!state && deathViewPlaced && mainCameraTransform && pivotCameraTransform) {
        // The revived player looks as he did before he fell, not down from above onto where his body lay.
        lookAngle = lookAngleBeforeDeathView;
        pivotCameraTransform->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
        mainCameraTransform->setLocalPose(cameraPositionBeforeDeathView, Quat());
        deathViewPlaced = false;
    }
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

void playerCamera::frameDeathView(Ref<SceneObject> killer) {
    const Ref<Transform> character = characterTransform();
    if (firstPersonActive || !character || !pivotCameraTransform || !mainCameraTransform) return;

    const Vec3 body = character->position() + Vec3::up * lyingBodyHeight;
    // The body may still be falling, on its face or on its back: the view sees where it will lie too.
    const Vec3 fallReach = character->forward() * bodyLength;
    const bool killerSeen = killer && killer != playerControllerGameObject;
    const Vec3 killerHead = killerSeen ? killer->transform().position() + Vec3::up * killerHeadHeight : body;
    // From behind the body as the killer sees it, or, with no killer, from behind as the camera looks now.
    Vec3 away = killerSeen ? body - killerHead : -playerCameraTransform->forward();
    away.y = 0;
    away = away.normalized();
    if (away == Vec3::zero) away = -character->forward();
    // Framed at the state's own field of view, not that of an aim that the death cut short.
    const float halfHeight = std::tan(currentState.initialFovValue / 2 * degreesToRadians) * deathViewMargin;
    const float halfWidth = halfHeight * (mainCamera ? mainCamera->aspect() : 1.0f);
    const auto inView = [&](Vec3 look, Vec3 toward) {
        const Vec3 right = cross(Vec3::up, look).normalized();
        const float ahead = dot(toward, look);
        if (right == Vec3::zero || ahead <= 0) return false;
        return std::abs(dot(toward, right)) <= halfWidth * ahead &&
               std::abs(dot(toward, cross(look, right))) <= halfHeight * ahead;
    };

    // The camera gets there through open air, straight up from the body and then across, so that no wall or bank
    // stands between them; from there it sees the body and the killer.
    const auto open = [&](Vec3 from, Vec3 to) {
        return !Physics::castSphere(from, maxCheckDist, to - from, distance(from, to), settings.layer,
                                    Triggers::Ignore);
    };
    // The killer's own colliders, his weapon's among them, hide nothing of him.
    const auto seesKiller = [&](Vec3 from) {
        const Transform& killerRoot = killer->transform().root();
        return !Physics::castRay(from, killerHead - from, distance(from, killerHead), settings.layer, Triggers::Ignore,
                                 [&](const RayHit& hit) { return &hit.transform()->root() != &killerRoot; });
    };
    for (const float height : deathViewHeights) {
        const Vec3 above = body + Vec3::up * height;
        if (!open(body, above)) continue;
        for (const float turn : deathViewTurns) {
            const Vec3 side = Quat::angleAxis(turn, Vec3::up) * away;
            for (const float back : deathViewDistances) {
                const Vec3 point = above + side * back;
                const Vec3 toBody = (body - point).normalized();
                const Vec3 look = killerSeen ? (toBody + (killerHead - point).normalized()).normalized() : toBody;
                if (look == Vec3::zero) continue;
                if (!inView(look, body - point)) continue;
                if (killerSeen && !inView(look, killerHead - point)) continue;
                if (!open(above, point) || !open(point, body)) continue;
                if (!open(point, body + fallReach) || !open(point, body - fallReach)) continue;
                if (killerSeen && !seesKiller(point)) continue;
                placeDeathView(point, look);
                return;
            }
        }
    }
}

void playerCamera::placeDeathView(Vec3 point, Vec3 look) {
    if (!deathViewPlaced) {
        lookAngleBeforeDeathView = {0, lookAngle.y};
        cameraPositionBeforeDeathView = mainCameraTransform->localPosition();
    }
    Vec3 flat = look;
    flat.y = 0;
    if (flat.normalized() != Vec3::zero) playerCameraTransform->setRotation(Quat::lookRotation(flat));
    // The pivot takes the pitch, within its limits, and keeps it; the camera under it makes up the rest.
    const float pitch = std::asin(std::clamp(-look.y, -1.0f, 1.0f)) * radiansToDegrees;
    lookAngle = {0, std::clamp(pitch, currentState.yLimits.x, currentState.yLimits.y)};
    pivotCameraTransform->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
    if (mainCamera) mainCamera->fieldOfView = currentState.initialFovValue;
    mainCameraTransform->setPosition(point);
    mainCameraTransform->setRotation(Quat::lookRotation(look));
    deathViewPlaced = true;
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
