/*
 * Grows a ring from its template's scale to the size of the noise and then removes it. Each noise
 * starts a routine of its own that, frame by frame, enlarges the ring, lays its children on the
 * ground and fades it. The routine ends by destroying the ring, or when the ring is already gone.
 */
#include "framework/Projectiles/noiseMeshSystem.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void noiseMeshSystem::onStart() {
    const Ref<SceneObject> parent = findObject(noiseMeshParentName);
    noiseMeshesParent = parent ? Ref(parent->transform()) : Ref(SceneObject::create(noiseMeshParentName).transform());
}

void noiseMeshSystem::addNoiseMesh(float scaleMultiplier, Vec3 noisePosition, float noiseExpandSpeed) {
    if (!noiseMeshesEnabled || !noiseMeshPrefab) return;
    footStepState ring;
    ring.noiseTransform = Ref(instantiate(noiseMeshPrefab, noisePosition, Quat::identity)->transform());
    ring.noiseTransformExpand = start(expandNoiseMesh(ring.noiseTransform, scaleMultiplier, noiseExpandSpeed));
    ring.noiseTransform->setParent(noiseMeshesParent);
}

Routine noiseMeshSystem::expandNoiseMesh(Ref<Transform> ring, float scaleMultiplier, float noiseExpandSpeed) {
    const Vec3 target = Vec3::one * scaleMultiplier;
    while (ring) {
        // Sizes are compared by vector length: a multiplier of 3 gives the target (3, 3, 3), about
        // 5.2 long. A multiplier of 0 ends here at once, so the division below never gets a target
        // length of 0.
        if (ring->localScale().length() >= target.length()) {
            destroy(Ref(ring->object()));
            co_return;
        }
        ring->setLocalScale(moveTowards(ring->localScale(), target, Time::delta() * noiseExpandSpeed));
        showRing(*ring, ring->localScale().length() / target.length());
        co_await nextFrame();
    }
}

void noiseMeshSystem::showRing(Transform& ring, float grown) const {
    const Vec3 place = ring.position();
    if (const std::optional<RayHit> ground =
            groundLayer == LayerMask::none
                ? std::nullopt
                : Physics::castRay(place, Vec3::down, groundReach, groundLayer, Triggers::Ignore)) {
        // Only the height of the children changes; the ring keeps its place, so the next cast does
        // not start from the lowered height.
        for (const Ref<Transform>& child : ring.children())
            child->setPosition({child->position().x, ground->point.y + groundLift, child->position().z});
    }
    for (const Ref<Renderer>& renderer : ring.object().getComponentsInChildren<Renderer>())
        renderer->tint.a = clamp01(1 - grown);
}

}  // namespace Velmora
