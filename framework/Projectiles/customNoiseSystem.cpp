/*
 * Makes the noise of a named state in up to three parts: a signal to the AI, a visible ring and an
 * event. setNoiseState selects by name and calls activateNoise, which can also be called alone to
 * repeat the current state.
 */
#include "framework/Projectiles/customNoiseSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Projectiles/noiseMeshSystem.h"

namespace Velmora {

using namespace engine;

void customNoiseSystem::onStart() {
    if (!noiseOriginTransform) noiseOriginTransform = Ref(transform());
}

void customNoiseSystem::setNoiseState(const std::string& stateName) {
    for (int index = 0; index < noiseStateInfoList.count(); ++index) {
        // States that share the name fire one after another, and the last of them stays current.
        if (!noiseStateInfoList[index].stateEnabled || noiseStateInfoList[index].Name != stateName) continue;
        currentNoiseState = index;
        activateNoise();
    }
}

void customNoiseSystem::activateNoise() {
    if (currentNoiseState < 0 || currentNoiseState >= noiseStateInfoList.count()) return;
    noiseStateInfo& state = noiseStateInfoList[currentNoiseState];
    if (!state.stateEnabled || !state.useNoise) return;

    const Vec3 origin = (noiseOriginTransform ? noiseOriginTransform : Ref(transform()))->position();
    if (state.useNoiseDetection)
        applyDamage::sendNoiseSignal(state.noiseRadius, origin, state.noiseDetectionLayer, state.noiseDecibels,
                                     state.forceNoiseDetection, state.showNoiseDetectionGizmo, state.noiseID);

    if (useNoiseMesh) {
        // After the first success the flag skips this search; after a failure the next noise tries
        // again.
        if (!noiseMeshManagerFound && !noiseMeshManager) {
            VLM_Utils::instantiateMainManagerOnSceneWithType<noiseMeshSystem>(mainNoiseMeshManagerName);
            noiseMeshManager = findComponent<noiseMeshSystem>();
            noiseMeshManagerFound = bool(noiseMeshManager);
        }
        if (!noiseMeshManagerFound) {
            // The event does not depend on the ring, so it fires here too.
            if (state.useNoiseEvent) state.noiseEvent();
            return;
        }
        // The ring starts one unit above the origin, while the signal uses the origin itself.
        noiseMeshManager->addNoiseMesh(state.noiseRadius, origin + Vec3::up, state.noiseExpandSpeed);
    }

    if (state.useNoiseEvent) state.noiseEvent();
}

}  // namespace Velmora
