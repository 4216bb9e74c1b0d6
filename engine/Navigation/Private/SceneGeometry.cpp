/*
 * Turns the colliders of a scene into plain world-space geometry for the tile baker: triangles
 * with their area, convex solids, and boxes to cut out. Both queries about a surface walk the
 * colliders through the same filter, so the measured bounds and the gathered triangles agree on
 * what counts as ground. Obstacles take a separate way and become holes. The results hold copies
 * and keep no reference to the scene.
 */
#include "engine/Navigation/Private/SceneGeometry.h"

#include "engine/Navigation/NavigationAgent.h"
#include "engine/Navigation/NavigationArea.h"
#include "engine/Navigation/NavigationObstacle.h"
#include "engine/Navigation/NavigationSurface.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/TerrainCollider.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

template <class T>
bool isA(const Collider& collider) {
    return dynamic_cast<const T*>(&collider) != nullptr;
}

bool isSolid(const Collider& collider) {
    return collider.enabled() && !collider.isTrigger() && !collider.meetsOnlyRays() &&
           !isA<CharacterController>(collider);
}

bool isConvex(const Collider& collider) {
    const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    return mesh ? mesh->isConvex() : !isA<TerrainCollider>(collider);
}

/// Whether the nearest `NavigationArea` over the collider leaves it out, as if it were not there.
bool isLeftOut(const Collider& collider) {
    const Ref<NavigationArea> area = collider.getComponentInParent<NavigationArea>();
    return area && area->ignore;
}

bool isGround(const Collider& collider, const NavigationSurface& surface) {
    if (!isSolid(collider) || !surface.layers.contains(collider.object().layer())) return false;
    // An obstacle takes its space out of the mesh as holes, so its colliders must not be baked
    // into the ground as well.
    if (collider.getComponentInParent<Rigidbody>() || collider.getComponentInParent<NavigationAgent>() ||
        collider.getComponentInParent<NavigationObstacle>())
        return false;
    return !isLeftOut(collider);
}

Bounds boundsOf(std::span<const Vec3> points) {
    // There must be at least one point, as the first one seeds both corners of the box.
    Vec3 low = points[0];
    Vec3 high = points[0];
    for (const Vec3 point : points) {
        low = minPerAxis(low, point);
        high = maxPerAxis(high, point);
    }
    return Bounds::between(low, high);
}

/// Hands over each baked collider that may reach into `region`, with the corners of its triangles.
void forEachGround(const NavigationSurface& surface, const std::optional<Bounds>& region,
                   const std::function<void(const Collider&, std::span<const Vec3>)>& visit) {
    // One buffer serves all colliders and is overwritten for the next, so `visit` must copy what
    // it wants to keep.
    std::vector<Vec3> corners;
    for (const Ref<Collider> collider : findComponents<Collider>()) {
        // One that the loading scene has yet to enable has no bounds.
        if (region && collider->isActiveAndEnabled() && !region->intersects(collider->bounds())) continue;
        if (!isGround(*collider, surface)) continue;

        corners.clear();
        collider->appendTriangles(corners);
        if (!corners.empty()) visit(*collider, corners);
    }
}

std::shared_ptr<SolidVolume> volumeOf(std::span<const Vec3> corners) {
    auto volume = std::make_shared<SolidVolume>();
    volume->bounds = boundsOf(corners);
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        // Corners that run clockwise seen from outside give an outward normal: (0,0,0), (0,0,1),
        // (1,0,0) gives (0,1,0). A triangle without area has no direction and adds no face.
        const Vec3 normal = cross(corners[first + 1] - corners[first], corners[first + 2] - corners[first]);
        if (normal != Vec3::zero) volume->faces.push_back(Plane::through(corners[first], normal));
    }
    return volume;
}

/// `box` is in the space that `pose` places, which must not be scaled.
Hole holeOf(Bounds box, const Affine& pose, float leastWidth) {
    // Only the sides that stand upright are widened, so that a thin plate on the ground is still stepped over.
    const Vec3 lying = Vec3::one - absPerAxis({pose.x.y, pose.y.y, pose.z.y});
    box.extents = maxPerAxis(box.extents, lying * leastWidth / 2);

    Hole hole{.bounds = pose.bounds(box)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the side on each axis: corner 5 is binary 101, so it
        // lies at +x, -y, +z.
        const Vec3 side{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        hole.corners[corner] = pose.point(box.center + box.extents * side);
    }
    return hole;
}

// Without the scale, lengths in the local space are metres, which is what lets `holeOf` compare
// extents with `leastWidth`. Callers must bring the scale into the box themselves.
Affine unscaledPose(const Transform& transform) {
    return Affine::from(transform.position(), transform.rotation());
}

}  // namespace

std::optional<Bounds> boundsOfGround(const NavigationSurface& surface) {
    std::optional<Bounds> all;
    forEachGround(surface, {}, [&](const Collider&, std::span<const Vec3> corners) {
        const Bounds own = boundsOf(corners);
        // The first collider seeds the box; starting from an empty one at the origin would stretch
        // the result to there.
        all = all.value_or(own);
        all->include(own);
    });
    return all;
}

BakeGeometry gatherGround(const NavigationSurface& surface, const Bounds& region) {
    BakeGeometry geometry;
    forEachGround(surface, region, [&](const Collider& collider, std::span<const Vec3> corners) {
        const Ref<NavigationArea> marker = collider.getComponentInParent<NavigationArea>();
        const int area = marker ? marker->area : NavigationAreas::walkable;
        // A large collider may touch the region with a few of its triangles, so each is tested by
        // itself.
        for (std::size_t first = 0; first < corners.size(); first += 3)
            if (region.intersects(boundsOf(corners.subspan(first, 3))))
                geometry.triangles.push_back({{corners[first], corners[first + 1], corners[first + 2]}, area});

        // In a body no taller than the agent the floor inside lacks headroom and goes anyway. A
        // taller one is kept whole, even where it leaves the region, because the test for being
        // inside needs all its faces.
        if (isConvex(collider) && boundsOf(corners).size().y > surface.settings.agentHeight)
            geometry.solids.push_back(volumeOf(corners));
    });
    return geometry;
}

std::vector<Hole> holesOf(const NavigationObstacle& obstacle, float leastWidth) {
    if (obstacle.shape == NavigationObstacle::Shape::Box) {
        const Vec3 scale = obstacle.transform().worldScale();
        // A mirrored object has a negative scale, which must move the centre to the other side but
        // must not make the extents negative.
        const Bounds box{obstacle.center * scale, absPerAxis(obstacle.size * scale) / 2};
        return {holeOf(box, unscaledPose(obstacle.transform()), leastWidth)};
    }

    std::vector<Hole> holes;
    for (const Ref<Collider> collider : obstacle.getComponentsInChildren<Collider>()) {
        std::vector<Vec3> corners;
        if (isSolid(*collider) && !isLeftOut(*collider)) collider->appendTriangles(corners);
        if (corners.empty()) continue;

        const Affine pose = unscaledPose(collider->transform());
        const Affine toLocal = pose.inverse();
        // Measured along the collider's own axes the box fits tightly: a wall of 4 by 0.2 metres
        // turned by 45 degrees keeps that size, where a box along the world's axes would be about
        // 3 by 3.
        for (Vec3& corner : corners) corner = toLocal.point(corner);
        holes.push_back(holeOf(boundsOf(corners), pose, leastWidth));
    }
    return holes;
}

}  // namespace engine
