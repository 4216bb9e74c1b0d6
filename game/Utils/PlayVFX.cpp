/*
 * Starts the particle systems and then the sounds within one call, without waiting for any to
 * finish; empty lists do nothing.
 */
#include "game/Utils/PlayVFX.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

void PlayVFX::Play() {
    for (const Ref<ParticleSystem> particles : particleSystems) particles->play();
    for (const Ref<AudioSource> source : audioSources) source->play();
}

}  // namespace Quillmark
