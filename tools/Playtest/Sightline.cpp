/*
 * Answers whether one point of the scene can be seen from another, and names what stands between.
 * sightEnd turns a scripted value into a point together with the objects that must not count as
 * obstacles. blockerOfSight first tests the space right around the eye and then the line to the
 * target, and gives the path of the first solid collider it comes to.
 */
#include "tools/Playtest/Sightline.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "tools/Playtest/Subject.h"

namespace playtest {

using namespace engine;

namespace {

/// Around a bare point, or an eye that is no camera.
constexpr float pointReach = 0.01f;

// False for a bare point, which has no object and so exempts nothing.
bool isPartOf(const Collider& collider, const Ref<SceneObject>& whole) {
    return whole && collider.transform().isWithin(whole->transform());
}

bool hasColliders(const SceneObject& object) {
    return std::ranges::any_of(object.getComponents<Collider>(),
                               [](const Ref<Collider>& collider) { return collider->isActiveAndEnabled(); });
}

/// The object itself where it has colliders; otherwise the nearest one above it that has.
Ref<SceneObject> bodyOf(SceneObject& object) {
    for (Ref<Transform> above = object.transform(); above; above = above->parent())
        if (hasColliders(above->object())) return &above->object();
    // With no active collider on it or above it, the object stands for itself.
    return &object;
}

/// What touches the eye: for a camera, the box between it and its near plane, where anything would be cut open.
List<Ref<Collider>> touching(const SightEnd& eye) {
    const Ref<Camera> camera = eye.object ? eye.object->getComponent<Camera>() : nullptr;
    if (!camera) return Physics::overlapSphere(eye.point, pointReach, Physics::defaultLayers, Triggers::Ignore);

    const Transform& view = camera->transform();
    // The box is centred halfway to the near plane and reaches half that distance each way: a near
    // clip of 0.3 puts the centre at 0.15 and covers 0 to 0.3.
    const float depth = camera->nearClip / 2;
    const Vec2 half = camera->halfSizeAt(camera->nearClip);
    return Physics::overlapBox(view.position() + view.forward() * depth, {half.x, half.y, depth}, view.rotation(),
                               Physics::defaultLayers, Triggers::Ignore);
}

}  // namespace

SightEnd sightEnd(const Authored& value) {
    if (value.isList()) return {nullptr, value.vec3(), nullptr};

    SceneObject& object = findNode(value, value.text()).object();
    std::optional<Bounds> bounds;
    for (const Ref<Collider>& collider : object.getComponents<Collider>()) {
        if (!collider->isActiveAndEnabled()) continue;
        // Starting from the first collider's bounds, not from an empty box, keeps the world's
        // origin from being drawn in.
        if (!bounds) bounds = collider->bounds();
        bounds->include(collider->bounds());
    }
    return {&object, bounds ? bounds->center : object.transform().position(), bodyOf(object)};
}

std::optional<std::string> blockerOfSight(const SightEnd& eye, const SightEnd& target) {
    const auto solid = [&](const Collider& collider) {
        // The eye exempts only its object and what lies below that, while the target exempts its
        // whole body, which may be an object further up.
        return !collider.isTrigger() && !isPartOf(collider, eye.object) && !isPartOf(collider, target.body);
    };
    for (const Ref<Collider>& near : touching(eye))
        if (solid(*near)) return near->object().path();

    const Vec3 way = target.point - eye.point;
    // The ray is as long as the gap between the points, so what lies beyond the target does not
    // count.
    for (const RayHit& hit :
         Physics::castRayAll(eye.point, way, way.length(), Physics::defaultLayers, Triggers::Ignore))
        if (solid(*hit.collider)) return hit.collider->object().path();
    return std::nullopt;
}

}  // namespace playtest
