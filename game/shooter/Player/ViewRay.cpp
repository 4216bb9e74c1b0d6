#include "game/shooter/Player/ViewRay.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

Ray viewRay(const Camera& camera) {
    return camera.viewportRay({0.5f, 0.5f});
}

namespace {

/// Metres above the viewer's feet of the point whose distance along the view is his: about his chest.
constexpr float viewerMiddleHeight = 1.2f;

/// Whether the view passes right through `hit`'s collider and out of it again before it comes level with the viewer,
/// `level` metres along: a post or a pillar between the camera and his back, which the camera looks through. A body
/// there, a foe that came up behind him, is still in the way.
bool passedBeforeViewer(const RayHit& hit, const Ray& view, float level) {
    if (hit.distance >= level || hit.collider->object().layer() == Layers::named("Ragdoll")) return false;
    // Back from the viewer's level towards the camera: from inside the collider the ray meets nothing of it.
    const Ray back{view.at(level), -view.direction};
    if (hit.collider->castRay(back, level - hit.distance)) return true;
    // A surface that faces the camera alone, such as a shop's show window seen from within the shop, meets no ray from
    // behind: it is passed where the view has left the box round it before it comes level with the viewer.
    const Bounds box = hit.collider->bounds();
    float leaves = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(view.direction[axis]) < 1e-6f) continue;
        const float low = (box.center[axis] - box.extents[axis] - view.origin[axis]) / view.direction[axis];
        const float high = (box.center[axis] + box.extents[axis] - view.origin[axis]) / view.direction[axis];
        leaves = std::min(leaves, std::max(low, high));
    }
    return leaves < level;
}

/// Metres along `view`, a ray of unit length, at which it comes level with `viewer`.
float levelWith(const Transform& viewer, const Ray& view) {
    return dot(viewer.position() + Vec3::up * viewerMiddleHeight - view.origin, view.direction);
}

}  // namespace

bool isLookedPast(Ref<Transform> viewer, const Ray& view, const RayHit& hit) {
    if (!viewer) return false;
    const Ray unitView{view.origin, view.direction.normalized()};
    return hit.collider->transform().isWithin(viewer) ||
           passedBeforeViewer(hit, unitView, levelWith(*viewer, unitView));
}

std::optional<RayHit> castPast(Ref<Transform> viewer, const Ray& view, float maxDistance, LayerMask layers) {
    const Ray unitView{view.origin, view.direction.normalized()};
    const float level = viewer ? levelWith(*viewer, unitView) : 0;
    for (const RayHit& hit : Physics::castRayAll(unitView.origin, unitView.direction, maxDistance, layers)) {
        if (!viewer) return hit;
        if (hit.collider->transform().isWithin(viewer) || passedBeforeViewer(hit, unitView, level)) continue;
        return hit;
    }
    return std::nullopt;
}

std::optional<RayHit> castAtCloseFoe(Ref<Transform> viewer, const Ray& view, float margin, float reach,
                                     LayerMask layers) {
    if (!viewer) return std::nullopt;
    const Ref<CombatUnit> player = viewer->getComponentInParent<CombatUnit>();
    if (!player) return std::nullopt;
    const int bodyLayer = Layers::named("Ragdoll");
    const Ray unitView{view.origin, view.direction.normalized()};
    // A part of a living foe of his that stands near him, also while a blow staggers it and it loses sight of him for
    // a moment: not a passer-by, nor one of his side.
    const auto fightsHimHere = [&](const Collider& part) {
        if (part.object().layer() != bodyLayer) return false;
        const Ref<ZombieBehaviour> foe = ZombieBehaviour::GetZombieBehaviourRagdoll(part.transform());
        const Ref<CombatUnit> unit = foe ? foe->CombatUnitMy() : nullptr;
        if (!unit || unit->IsDeath() || !player->IsEnemy(unit)) return false;
        const Vec3 offset = foe->transform().position() - viewer->position();
        return Vec3(offset.x, 0, offset.z).length() <= reach;
    };
    const float level = levelWith(*viewer, unitView);
    const float farthest = std::max(level, 0.f) + reach;
    for (const RayHit& hit : Physics::castSphereAll(unitView.origin, margin, unitView.direction, farthest, layers)) {
        if (hit.collider->transform().isWithin(viewer) || !fightsHimHere(*hit.collider)) continue;
        const Vec3 middle = hit.collider->bounds().center;
        // Nothing but the foe's own body and what the view looks past stands between the camera and that part: a
        // townsman or a soldier before it would take the shot that the line passes him by with.
        const Ref<ZombieBehaviour> foe = ZombieBehaviour::GetZombieBehaviourRagdoll(hit.collider->transform());
        const auto isOfFoe = [&](const Collider& part) {
            return part.object().layer() == bodyLayer &&
                   ZombieBehaviour::GetZombieBehaviourRagdoll(part.transform()) == foe;
        };
        const auto blocks = [&](const RayHit& between) {
            return between.collider != hit.collider && !isOfFoe(*between.collider) &&
                   !isLookedPast(viewer, unitView, between);
        };
        const Vec3 way = middle - unitView.origin;
        if (Physics::castRay(unitView.origin, way, way.length(), layers, Triggers::Ignore, blocks)) continue;
        RayHit atMiddle = hit;
        atMiddle.point = middle;
        atMiddle.distance = dot(way, unitView.direction);
        return atMiddle;
    }
    return std::nullopt;
}

}  // namespace Brackwater
