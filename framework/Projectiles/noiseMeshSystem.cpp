#include "framework/Projectiles/noiseMeshSystem.h"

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
        if (ring->localScale().length() >= target.length()) {
            destroy(Ref(ring->object()));
            co_return;
        }
        ring->setLocalScale(moveTowards(ring->localScale(), target, Time::delta() * noiseExpandSpeed));
        co_await nextFrame();
    }
}

}  // namespace Velmora
