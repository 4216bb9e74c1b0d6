/*
 * Turns the view in update and places the camera in late update. The update blends originRotation
 * towards the mode's axes, turns viewAngles by the input or by autofollow, and writes the product
 * of the two to the avatar. The late update reads that look back from the avatar, pulls the camera
 * in front of walls and fades the avatar's body. Collision, Mode and the controllable avatar have
 * to be set first, because the root, the orbit centre and the input come from them.
 */
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraViewController.h"

#include "engine/Physics/ConstantForce.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraCollisionController.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/PlayerCameraController.h"

using namespace engine;

namespace Fundamentals {

namespace {

/// Steering of less than this length lets the autofollow countdown run on.
constexpr float steeringDeadZoneSquared = 0.01f;
/// A root that moved less than this far in a frame keeps the direction of travel that it had.
constexpr float travelSquared = 0.01f;
constexpr float castRadius = 0.1f;  ///< Metres of room that the camera keeps from walls.
constexpr float offsetDecay = 0.3f;  ///< The part of the offsets that fades in each frame.

}  // namespace

void CameraViewController::onStart() {
    cameras = getComponentsInChildren<Camera>(Inactive::Include);
    playerCamera = getComponent<PlayerCameraController>();
    originRotation = avatarRoot().rotation();
    oldParentRotation = parentRotation();
    lastAvatarLocalPosition = avatarRoot().localPosition();
    // Until the root first moves far enough, autofollow takes this as the direction of travel.
    avatarVelocity = avatarRoot().forward();
}

Transform& CameraViewController::avatarRoot() const {
    return Collision->transform();
}

AvatarOverallInput& CameraViewController::avatar() const {
    return *playerCamera->ControllableAvatar();
}

Quat CameraViewController::parentRotation() const {
    const Ref<Transform> parent = avatarRoot().parent();
    return parent ? parent->rotation() : Quat::identity;
}

Vec3 CameraViewController::upAxis() const {
    switch (Mode.OriginUpSource) {
        case UpAxisSource::GlobalUp: return Vec3::up;
        // A zero vector stands for no up; UpdateOriginRotation then leaves the origin's rotation
        // as it is.
        case UpAxisSource::NegativeConstantForce: return constantForce ? -constantForce->force.normalized() : Vec3();
        case UpAxisSource::AvatarUp: return avatarRoot().up();
        case UpAxisSource::NegativePhysicsGravity: return -Physics::gravity().normalized();
        case UpAxisSource::OriginUp: return Mode.Origin->up();
    }
    return Vec3::up;
}

// Has to agree with upAxis about when a force or gravity gives no direction. The angle limits are
// measured against an up, so onUpdate lets the view turn without limits while this is false.
bool CameraViewController::hasAxisUp() const {
    switch (Mode.OriginUpSource) {
        case UpAxisSource::NegativeConstantForce: return constantForce && constantForce->force.normalized() != Vec3();
        case UpAxisSource::NegativePhysicsGravity: return Physics::gravity().normalized() != Vec3();
        default: return true;
    }
}

Vec3 CameraViewController::forwardAxis() const {
    switch (Mode.OriginForwardSource) {
        case ForwardAxisSource::GlobalForward: return Vec3::forward;
        case ForwardAxisSource::TrackParentDelta:
            // Applies the parent's turn since the last frame to the origin's present forward: a
            // parent that went from 10 to 15 degrees of yaw turns it by 5.
            return parentRotation() * oldParentRotation.inverse() * originRotation * Vec3::forward;
        case ForwardAxisSource::AvatarForward: return avatarRoot().forward();
        case ForwardAxisSource::AvatarParentForward: {
            const Ref<Transform> parent = avatarRoot().parent();
            return parent ? parent->forward() : Vec3::forward;
        }
        case ForwardAxisSource::OriginForward: return Mode.Origin->forward();
    }
    return Vec3::forward;
}

void CameraViewController::onUpdate() {
    Transform& root = avatarRoot();
    // A new parent must not turn the view by the difference between the old parent and the new one.
    if (root.parent() != lastParent) oldParentRotation = parentRotation();

    // The origin turns first, because the look below is built on it.
    UpdateOriginRotation(originRotation, forwardAxis(), upAxis(), Mode.OriginSlerp);
    const Vec2 viewDelta = avatar().input(ViewDeltaDirection).Direction;
    // Below 0 the view belongs to autofollow and the input is not applied. A firm push resets the
    // timer in autofollow, so steering takes hold again in the next frame.
    if (viewResetTimer >= 0) UpdateViewAngles(viewAngles, viewDelta, hasAxisUp(), Mode.XLimit, Mode.YLimit);
    autofollow(viewDelta);

    // The view angles are relative to the origin, so a turn of the origin carries the view along.
    const Quat look = originRotation * viewAngles;
    avatar().LookRotation = look;
    avatar().LookPosition = GetRaycastPoint(Mode.Origin->position(), look * Vec3::forward, Mode.FocusDistance, 0,
                                            Collision->AvatarColliders());

    // Saved at the end, because forwardAxis and autofollow compare with the values of the frame
    // before.
    oldParentRotation = parentRotation();
    lastAvatarLocalPosition = root.localPosition();
    lastParent = root.parent();
}

void CameraViewController::autofollow(Vec2 viewDelta) {
    // The limit is a square, so steering counts from a length of 0.1: a delta of (0.05, 0.05)
    // gives 0.005 and lets the countdown run, while (0.1, 0.1) gives 0.02 and restarts it.
    if (Mode.Autofollow == AutofollowMode::None || viewDelta.lengthSquared() >= steeringDeadZoneSquared) {
        viewResetTimer = Mode.AutofollowTimeout;
        return;
    }
    // The frame that takes the timer below 0 still returns here; the following starts one frame
    // later.
    if (viewResetTimer >= 0) {
        viewResetTimer -= Time::delta();
        return;
    }

    if (Mode.Autofollow == AutofollowMode::ZeroRotation) {
        viewAngles = slerp(viewAngles, Quat::identity, Mode.AutofollowLerp);
        return;
    }
    const Transform& root = avatarRoot();
    const Vec3 travel = root.localPosition() - lastAvatarLocalPosition;
    // This limit is a square too: a step of 0.05 in one frame gives 0.0025 and keeps the old
    // direction, while one of 0.2 gives 0.04 and replaces it.
    if (travel.lengthSquared() > travelSquared) avatarVelocity = travel;
    const Vec3 velocity = root.parent() ? root.directionToWorld(avatarVelocity) : avatarVelocity;
    const Vec3 up = upAxis();
    // Travel is flattened against up, so climbing or falling does not pitch the view.
    const Quat look = Quat::lookRotation(projectOnPlane(velocity, up), up);
    viewAngles = slerp(viewAngles, look * originRotation.inverse(), Mode.AutofollowLerp);
}

void CameraViewController::onLateUpdate() {
    AvatarOverallInput& controlled = avatar();
    const Vec3 back = controlled.LookRotation * Vec3::back;
    const Vec3 origin = Mode.Origin->position();
    // Measured backwards from the orbit centre, past the avatar's own colliders, which could
    // otherwise stop the cast right there. The distance drops to this at once but grows by shares:
    // from 2 m with 4 m of room and a DistanceLerp of 0.5, it goes to 3 and then 3.5.
    const float room = GetRaycastDistance(origin, back, Mode.Distance, castRadius, Collision->AvatarColliders());
    // Never inside a wall, and easing back out once it is gone.
    if (camDistance > room)
        camDistance = room;
    else
        camDistance += (room - camDistance) * clamp01(Mode.DistanceLerp);

    // The avatar is given the position without the offsets, so a momentary push shifts the rig but
    // not the position that others read.
    controlled.CameraPosition = origin + back * camDistance;
    transform().setPose(controlled.CameraPosition + controlled.LookRotation * PositionOffset,
                        controlled.LookRotation * RotationOffset);
    UpdateFOV(cameras, Mode.FOV + FOVOffset, Mode.FOVLerp);
    fadeAvatar();

    // The offsets fade after use, so a push of 1 shows in full once, then as 0.7 and 0.49.
    PositionOffset = lerp(PositionOffset, Vec3(), offsetDecay);
    RotationOffset = slerp(RotationOffset, Quat::identity, offsetDecay);
    FOVOffset = std::lerp(FOVOffset, 0.0f, offsetDecay);
}

void CameraViewController::fadeAvatar() {
    // Last frame's fades are undone first, so neither a camera that moved back out nor a renderer
    // that left the avatar leaves anything half shown.
    unfadeAvatar();
    if (FadeAvatarWithinDistance <= 0 || camDistance >= FadeAvatarWithinDistance) return;

    const float band = FadeAvatarWithinDistance - HideAvatarWithinDistance;
    // Runs from 1 at the fade distance to 0 at the hide distance: with 1 m and 0.4 m, a camera at
    // 0.7 m gives 0.3 / 0.6 = 0.5. Without a band between them the body goes at once, and nothing
    // is divided by zero.
    const float share = band > 0 ? clamp01((camDistance - HideAvatarWithinDistance) / band) : 0;
    for (const Ref<Renderer>& renderer : avatarRoot().getComponentsInChildren<Renderer>(Inactive::Include)) {
        // What the rig itself draws, such as the avatar's on-screen layout, is no part of the body.
        if (renderer->transform().isWithin(transform())) continue;
        renderer->shownShare = share;
        fadedAvatar.add(renderer);
    }
}

// Sets the share to 1 rather than to an earlier value, so a share set elsewhere does not outlast a
// fade. onDisable calls it too, so that the body does not stay faded when this camera stops.
void CameraViewController::unfadeAvatar() {
    for (const Ref<Renderer>& renderer : fadedAvatar)
        if (renderer) renderer->shownShare = 1;
    fadedAvatar.clear();
}

}  // namespace Fundamentals
