/*
 * Turns a start, a collision or an outside request into one noise, all of them ending in
 * activateNoise. A collision first stores the object hit and, if asked, a speed term that enlarges
 * the noise. activateNoise then signals the AI and shows a ring, both with the same radius, and
 * clears the speed term so that it counts once. Both managers are put on the scene at first need
 * and their references kept.
 */
#include "framework/Projectiles/noiseSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Physics/Collision.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/healthManagement.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Projectiles/decalTypeInformation.h"
#include "framework/Projectiles/noiseMeshSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// The surface index of the object: its own decal type, else that of the receiver it belongs to.
int surfaceIndexOf(Ref<SceneObject> object) {
    if (const Ref<decalTypeInformation> surface = object->getComponent<decalTypeInformation>())
        return surface->getDecalImpactIndex();
    if (const Ref<healthManagement> receiver = applyDamage::getHealthManagement(object))
        return receiver->getDecalImpactIndexWithHealthManagement();
    return decalManager::noSurface;
}

}  // namespace

void noiseSystem::onStart() {
    if (activateNoiseAtStart) activateNoise();
}

void noiseSystem::onCollisionEnter(const Collision& collision) {
    if (!useNoise || !usedOnRigidbody) return;
    impactObject = Ref(collision.object());
    // The speed term is never negative and stops at the cap. With a relative velocity of 6, a
    // multiplier of 0.5 and a cap of 10 it is 3, so this noise gets 3 more radius and 6 more
    // growth speed.
    if (useRigidbodyCollisionSpeed) {
        const float speed =
            std::min(maxCollisionSpeedValue, std::abs(collision.relativeVelocity.length() * collisionNoiseMultiplier));
        extraNoiseRadiusValue = speed;
        extraNoiseExpandSpeedValue = 2 * speed;
        collisionSpeed = speed;
    }
    activateNoise();
}

void noiseSystem::activateNoise() {
    if (!useNoise) return;

    if (impactObject) {
        if (!impactDecalManager) {
            VLM_Utils::instantiateMainManagerOnSceneWithType<decalManager>(mainDecalManagerName);
            impactDecalManager = findComponent<decalManager>();
        }
        // Asked as the surface's own setting; a silent surface still makes this noise.
        if (impactDecalManager) (void)impactDecalManager->surfaceUseNoise(surfaceIndexOf(impactObject));
    }

    const Vec3 position = transform().position();
    if (useNoiseDetection)
        applyDamage::sendNoiseSignal(noiseRadius + extraNoiseRadiusValue, position, noiseDetectionLayer, noiseDecibels,
                                     forceNoiseDetection, showNoiseDetectionGizmo, noiseID);

    if (useNoiseMesh) {
        if (!noiseMeshManagerFound && !noiseMeshManager) {
            VLM_Utils::instantiateMainManagerOnSceneWithType<noiseMeshSystem>(mainNoiseMeshManagerName);
            noiseMeshManager = findComponent<noiseMeshSystem>();
            noiseMeshManagerFound = bool(noiseMeshManager);
        }
        if (noiseMeshManagerFound)
            noiseMeshManager->addNoiseMesh(noiseRadius + extraNoiseRadiusValue, position + Vec3{0, 0.3f, 0},
                                           noiseExpandSpeed + extraNoiseExpandSpeedValue);
    }

    // Cleared even when neither signal nor ring was wanted, or a later noise without a collision
    // would still carry this speed.
    extraNoiseRadiusValue = 0;
    extraNoiseExpandSpeedValue = 0;
    // Comes last; the next noise then needs setUseNoiseState(true) first.
    if (enableOnlyUsedByPlayer) useNoise = false;
}

void noiseSystem::activateNoiseExternally() {
    if (useNoise) activateNoise();
}

}  // namespace Velmora
