#include "game/shooter/Player/ViewRay.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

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
    return hit.collider->castRay(back, level - hit.distance).has_value();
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

}  // namespace Brackwater
