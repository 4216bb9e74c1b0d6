/*
 * Keeps one fixture per collider in the simulation while the component is enabled, and answers
 * geometric questions from it. The setters end in reshape(), which invalidates the fixture only
 * while it is active. Queries bring the simulation up to date through synced() before they read
 * the fixture's leaf and placed shape. Without a leaf they fall back on the transform, on the
 * point they were given, or on a miss.
 */
#include "engine/Physics/Collider.h"

#include "engine/Physics/Private/Casts.h"
#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Gap.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace simulation;

Collider::Collider() : fixture(std::make_unique<Fixture>(*this)) {}

Collider::~Collider() = default;

void Collider::onEnable() {
    Simulation::get().add(*fixture);
}

void Collider::onDisable() {
    if (fixture->active) Simulation::get().remove(*fixture);
}

void Collider::reshape() {
    if (fixture->active) Simulation::get().invalidate(*fixture);
}

void Collider::setTrigger(bool trigger) {
    // std::exchange hands back the old value, so setting the same value again invalidates nothing.
    if (std::exchange(sensing, trigger) != trigger) reshape();
}

void Collider::setMeetsOnlyMovers(bool only) {
    if (std::exchange(onlyMovers, only) != only) reshape();
}

void Collider::setMeetsOnlyRays(bool only) {
    if (std::exchange(onlyRays, only) != only) reshape();
}

void Collider::setLetsRaysThrough(bool through) {
    if (std::exchange(raysThrough, through) != through) reshape();
}

void Collider::setIgnoreGroup(Ref<SceneObject> owner) {
    group = owner;
    reshape();
}

Ref<Rigidbody> Collider::body() const {
    // A collider without a body is asked again and again, and each time the search would climb to the root.
    const std::uint64_t structure = SceneObject::structureVersion();
    if (fixture->hasNoRigidbodyAsOf == structure) return nullptr;

    if (object().isActiveInHierarchy()) {
        // While a tree is being switched on, its body may not have had its turn yet.
        if (const Body* above = Simulation::get().bodyAbove(transform())) return Ref<Rigidbody>(above->owner);
    }
    const Ref<Rigidbody> found = getComponentInParent<Rigidbody>();
    // Only a failed search is remembered, stamped with the version read before it began. Once
    // structureVersion() moves on, the stamp no longer matches and the next call searches again.
    if (!found) fixture->hasNoRigidbodyAsOf = structure;
    return found;
}

Bounds Collider::bounds() const {
    Simulation::synced();
    return fixture->leaf ? fixture->bounds : Bounds{transform().position(), {}};
}

Vec3 Collider::closestPoint(Vec3 point) const {
    Simulation::synced();
    return fixture->leaf && accepts(*this, "query", point.isFinite()) ? closestPointOn(fixture->shape, point) : point;
}

std::optional<RayHit> Collider::castRay(const Ray& ray, float maxDistance) const {
    // Infinity is a valid length, so maxDistance is refused only when it is NaN.
    if (!accepts(*this, "query", ray.origin.isFinite() && ray.direction.isFinite() && !std::isnan(maxDistance)))
        return {};
    Simulation::synced();
    if (!fixture->leaf || unit(ray.direction) == Vec3::zero) return {};

    // The distance counts along the unit direction: (0, 0, 5) with a maxDistance of 2 reaches 2
    // metres, not 10.
    const std::optional<ShapeHit> hit = castRayAt(fixture->shape, ray.origin, unit(ray.direction), maxDistance);
    if (!hit) return {};
    return RayHit{fixture->collider, hit->point, hit->normal, hit->distance, hit->triangle};
}

void Collider::appendTriangles(std::vector<Vec3>& corners) const {
    Simulation::synced();
    // Without a leaf the current shape is placed here by position and rotation alone, because
    // makeShape() has already taken the scale in.
    if (fixture->leaf)
        fixture->shape.appendTriangles(corners);
    else
        fixture->currentShape().placed(transform().position(), transform().rotation()).appendTriangles(corners);
}

}  // namespace engine
