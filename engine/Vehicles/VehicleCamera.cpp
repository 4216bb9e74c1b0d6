#include "engine/Vehicles/VehicleCamera.h"

#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"

namespace engine {
namespace {

constexpr float wallClearance = 0.3f;
/// How fast the camera follows bumps and backs away again, for each second.
constexpr float heightPace = 10;
constexpr float reachPace = 3;

float approach(float current, float wanted, float pace) {
    return lerp(current, wanted, 1 - std::exp(-pace * Time::delta()));
}

}  // namespace

void VehicleCamera::onLateUpdate() {
    if (!target) {
        followed = nullptr;
        return unfade();
    }
    const bool isNew = std::exchange(followed, target) != target;
    if (isNew) unfade();
    const Vec3 position = target->position();
    // A new target is first seen the way that the view already looks, and the camera swings in behind it from there:
    // snapped round at once, the picture would turn by itself as the player gets in.
    if (isNew) {
        headingSpeed = 0;
        heading = viewHeading().value_or(targetHeading());
    }
    heading = smoothDampAngle(heading, targetHeading(), headingSpeed, turnTime, Time::delta());
    focusHeight = isNew ? position.y
                        : clamp(approach(focusHeight, position.y, heightPace), position.y - lookHeight / 2,
                                position.y + lookHeight);

    const Ref<Rigidbody> body = target->getComponentInParent<Rigidbody>();
    const Ref<VehicleBody> vehicle = target->getComponentInParent<VehicleBody>();
    const float scale = vehicle ? vehicle->viewScale : 1;
    const float behind = distance * scale + (body ? body->velocity().length() * pullBack : 0);
    const Vec3 focus = position.withY(focusHeight + lookHeight * scale);
    const Vec3 offset = Quat::euler(0, heading, 0) * Vec3{0, (height - lookHeight) * scale, -behind};
    const float free = freeDistance(focus, offset);
    reach = isNew ? free : std::min(free, approach(reach, free, reachPace));
    movedTransform().setPose(focus + offset.normalized() * reach, Quat::lookRotation(-offset));
    fadeTarget(movedTransform().position());
}

void VehicleCamera::fadeTarget(Vec3 eye) {
    // The box of the body, not of all that is drawn: the exhaust's smoke and the wheels stick out of it.
    const Ref<Collider> hull = target->getComponent<Collider>();
    if (!hull) return;
    const Bounds box = hull->bounds();
    const float away = engine::distance(box.closestPoint(eye), eye);
    const float share = lerp(fadedShare, 1, clamp01((away - fadeEnd) / (fadeStart - fadeEnd)));
    unfade();
    if (share >= 1) return;

    faded = target->getComponentsInChildren<Renderer>();
    for (const Ref<Renderer> renderer : faded) renderer->shownShare = share;
}

void VehicleCamera::unfade() {
    for (const Ref<Renderer> renderer : faded)
        if (renderer) renderer->shownShare = 1;
    faded.clear();
}

Transform& VehicleCamera::movedTransform() const {
    if (view) return *view;
    const Ref<Camera> main = Camera::main();
    return getComponentInChildren<Camera>() || !main ? transform() : main->transform();
}

std::optional<float> VehicleCamera::viewHeading() const {
    const Vec3 forward = movedTransform().forward();
    if (std::abs(forward.y) > 0.9f) return std::nullopt;
    return std::atan2(forward.x, forward.z) * radiansToDegrees;
}

float VehicleCamera::targetHeading() const {
    const Vec3 forward = target->forward();
    const bool pointsUpOrDown = std::abs(forward.y) > 0.9f;
    return pointsUpOrDown ? heading : std::atan2(forward.x, forward.z) * radiansToDegrees;
}

float VehicleCamera::freeDistance(Vec3 from, Vec3 offset) const {
    for (const RayHit& hit :
         Physics::castSphereAll(from, wallClearance, offset, offset.length(), obstacles, Triggers::Ignore))
        if (hit.distance > 0 && !hit.body() && !hit.collider.as<CharacterController>()) return hit.distance;
    return offset.length();
}

}  // namespace engine
