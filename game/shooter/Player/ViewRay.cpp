#include "game/shooter/Player/ViewRay.h"

#include <map>
#include <set>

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
/// Metres beyond a close foe's feet within which the parts of its body lie: the big mutant's height, and some.
constexpr float closeBodyHeight = 3.5f;
/// Degrees off the view's line, at most, of the middle of a part that the line passes over: beside the crosshair in
/// the picture. One right by the camera, at its feet, passes under the line out of the bottom of the picture.
constexpr float overCloseFoeSpread = 15;
/// Metres either side of the viewer's middle, seen from above, that his figure covers in the picture: his shoulders,
/// and the arm that holds the gun.
constexpr float figureHalfWidth = 0.4f;
/// Metres further from the camera than the viewer beyond which a body stands in front of him, not beside him.
constexpr float inFrontDepth = 0.3f;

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

/// Whether nothing but the body of the foe that `part` belongs to, and what the view looks past, stands between the
/// camera and the middle of `part`: a townsman or a soldier before it takes the shot that the line passes it by with.
bool isClearTo(Ref<Transform> viewer, const Ray& view, const Collider& part, LayerMask layers);

/// A part of a close foe that, seen from above, the view's line passes within `margin` of, and over it no higher than
/// `margin` above the foe's crown. Such a foe, stooping as it claws at him just right of the crosshair and below it,
/// shows its head beside the crosshair and the arm that it reaches out at him under it: the line passes wider of both
/// than a sphere about it would reach, but a turn of the view across the picture would not bring the crosshair any
/// nearer, and the player who sees the crosshair white over the foe that claws at him has nothing to aim at. The part
/// that the line passes nearest, as a hit at its middle. Not a foe in `shielded`: a townsman or a soldier stands before
/// a part of it that the line passes within `margin` of, and takes the shot.
template <typename FightsHimHere>
std::optional<RayHit> overCloseFoe(Ref<Transform> viewer, const Ray& view, float margin, float reach, LayerMask layers,
                                   const FightsHimHere& fightsHimHere,
                                   const std::set<const ZombieBehaviour*>& shielded) {
    const Vec3 across(view.direction.x, 0, view.direction.z);
    const float acrossLength = across.length();
    if (acrossLength < 1e-4f) return std::nullopt;
    const int bodyLayer = Layers::named("Ragdoll");
    // Every part within reach of him and a body's height beyond, of those that fight him here.
    const List<Ref<Collider>> near =
        Physics::overlapSphere(viewer->position(), reach + closeBodyHeight, LayerMask::of(bodyLayer) & layers);
    std::map<const ZombieBehaviour*, float> crowns;
    for (const Ref<Collider>& part : near) {
        if (part->transform().isWithin(viewer) || !fightsHimHere(*part)) continue;
        const Ref<ZombieBehaviour> foe = ZombieBehaviour::GetZombieBehaviourRagdoll(part->transform());
        const float top = part->bounds().max().y;
        const auto [crown, isNew] = crowns.try_emplace(foe.get(), top);
        if (!isNew) crown->second = std::max(crown->second, top);
    }
    std::optional<RayHit> best;
    float bestGap = infinity;
    for (const Ref<Collider>& part : near) {
        if (part->transform().isWithin(viewer) || !fightsHimHere(*part)) continue;
        const Bounds box = part->bounds();
        // Along the view to where, seen from above, it passes the part's middle nearest.
        const Vec3 toMiddle = box.center - view.origin;
        const float along = dot(Vec3(toMiddle.x, 0, toMiddle.z), across) / (acrossLength * acrossLength);
        if (along <= 0) continue;
        const Vec3 passes = view.at(along);
        const Vec3 nearest = box.closestPoint(Vec3(passes.x, box.center.y, passes.z));
        const float gap = Vec3(passes.x - nearest.x, 0, passes.z - nearest.z).length();
        const Ref<ZombieBehaviour> foe = ZombieBehaviour::GetZombieBehaviourRagdoll(part->transform());
        if (shielded.contains(foe.get())) continue;
        if (gap > margin || passes.y < box.min().y || passes.y > crowns[foe.get()] + margin) continue;
        if (angle(view.direction, toMiddle) > overCloseFoeSpread) continue;
        if (gap >= bestGap || !isClearTo(viewer, view, *part, layers)) continue;
        bestGap = gap;
        RayHit hit;
        hit.collider = part;
        hit.point = box.center;
        hit.normal = -view.direction;
        hit.distance = dot(toMiddle, view.direction);
        best = hit;
    }
    return best;
}

/// A part of a close foe that stands in front of the viewer where, from the camera, his figure covers it: one that
/// claws at him from ahead, a step beside the line that the camera looks along past his shoulder. The crosshair's line
/// passes over its head or its shoulder, wider than `margin`, yet a turn would only bring the camera round behind him
/// and his figure with it, and the foe stays behind him in the picture. Of the parts whose middles his figure covers,
/// the one nearest the crosshair, within `overCloseFoeSpread` of the view's line, as a hit at its middle. Not one at
/// his back, between the camera and him, nor a foe in `shielded`.
template <typename FightsHimHere>
std::optional<RayHit> behindFigure(Ref<Transform> viewer, const Ray& view, float reach, LayerMask layers,
                                   const FightsHimHere& fightsHimHere,
                                   const std::set<const ZombieBehaviour*>& shielded) {
    const Vec3 across(view.direction.x, 0, view.direction.z);
    if (across.length() < 1e-4f) return std::nullopt;
    const Vec3 ahead = across.normalized();
    const Vec3 toViewer = viewer->position() - view.origin;
    const float viewerDepth = dot(Vec3(toViewer.x, 0, toViewer.z), ahead);
    if (viewerDepth <= 0) return std::nullopt;
    const List<Ref<Collider>> near = Physics::overlapSphere(viewer->position(), reach + closeBodyHeight,
                                                            LayerMask::of(Layers::named("Ragdoll")) & layers);
    std::optional<RayHit> best;
    float bestOff = infinity;
    for (const Ref<Collider>& part : near) {
        if (part->transform().isWithin(viewer) || !fightsHimHere(*part)) continue;
        if (shielded.contains(ZombieBehaviour::GetZombieBehaviourRagdoll(part->transform()).get())) continue;
        const Vec3 middle = part->bounds().center;
        const Vec3 toMiddle = middle - view.origin;
        const Vec3 level(toMiddle.x, 0, toMiddle.z);
        const float depth = dot(level, ahead);
        const float off = angle(view.direction, toMiddle);
        if (depth < viewerDepth + inFrontDepth || off > overCloseFoeSpread || off >= bestOff) continue;
        // Seen from above, how far the line from the camera to the part's middle passes beside him, at his depth.
        const Vec3 passes = level * (viewerDepth / depth);
        const float gap = Vec3(passes.x - toViewer.x, 0, passes.z - toViewer.z).length();
        if (gap > figureHalfWidth || !isClearTo(viewer, view, *part, layers)) continue;
        bestOff = off;
        RayHit hit;
        hit.collider = part;
        hit.point = middle;
        hit.normal = -view.direction;
        hit.distance = dot(toMiddle, view.direction);
        best = hit;
    }
    return best;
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

namespace {

bool isClearTo(Ref<Transform> viewer, const Ray& view, const Collider& part, LayerMask layers) {
    const int bodyLayer = Layers::named("Ragdoll");
    const Ref<ZombieBehaviour> foe = ZombieBehaviour::GetZombieBehaviourRagdoll(part.transform());
    const auto isOfFoe = [&](const Collider& other) {
        return other.object().layer() == bodyLayer &&
               ZombieBehaviour::GetZombieBehaviourRagdoll(other.transform()) == foe;
    };
    const auto blocks = [&](const RayHit& between) {
        return between.collider.get() != &part && !isOfFoe(*between.collider) && !isLookedPast(viewer, view, between);
    };
    const Vec3 way = part.bounds().center - view.origin;
    return !Physics::castRay(view.origin, way, way.length(), layers, Triggers::Ignore, blocks);
}

}  // namespace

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
    std::set<const ZombieBehaviour*> shielded;
    for (const RayHit& hit : Physics::castSphereAll(unitView.origin, margin, unitView.direction, farthest, layers)) {
        if (hit.collider->transform().isWithin(viewer) || !fightsHimHere(*hit.collider)) continue;
        if (!isClearTo(viewer, unitView, *hit.collider, layers)) {
            shielded.insert(ZombieBehaviour::GetZombieBehaviourRagdoll(hit.collider->transform()).get());
            continue;
        }
        const Vec3 middle = hit.collider->bounds().center;
        const Vec3 way = middle - unitView.origin;
        RayHit atMiddle = hit;
        atMiddle.point = middle;
        atMiddle.distance = dot(way, unitView.direction);
        return atMiddle;
    }
    if (auto over = overCloseFoe(viewer, unitView, margin, reach, layers, fightsHimHere, shielded)) return over;
    return behindFigure(viewer, unitView, reach, layers, fightsHimHere, shielded);
}

}  // namespace Brackwater
