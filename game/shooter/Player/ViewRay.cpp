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

std::optional<RayHit> castPast(Ref<Transform> viewer, const Ray& view, float maxDistance, LayerMask layers) {
    for (const RayHit& hit : Physics::castRayAll(view.origin, view.direction, maxDistance, layers))
        if (!viewer || !hit.collider->transform().isWithin(viewer)) return hit;
    return std::nullopt;
}

}  // namespace Brackwater
