#include "framework/Vehicles/vehicleKindEffects.h"

#include "engine/Core/Random.h"
#include "engine/Physics/Collision.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleController.h"

namespace Velmora {

using namespace engine;

void setUpAudioElement(Audio::AudioElement& element, const Shared<AudioClip>& clip, const Ref<AudioSource>& source) {
    if (clip) element.clip = clip;
    if (source) element.audioSource = source;
}

List<Audio::AudioElement> makeCrashAudioElements(const List<Shared<AudioClip>>& clips, const Ref<AudioSource>& source) {
    List<Audio::AudioElement> elements;
    for (const Shared<AudioClip>& clip : clips) {
        Audio::AudioElement element;
        element.clip = clip;
        if (source) element.audioSource = source;
        elements.add(element);
    }
    return elements;
}

void playCrashSound(vehicleController& vehicle, List<Audio::AudioElement>& crashAudioElements,
                    const Collision& collision, int collisionForceLimit) {
    if (collision.object().tag() == "Player") return;
    if (crashAudioElements.empty()) return;
    if (collision.relativeVelocity.length() <= static_cast<float>(collisionForceLimit)) return;
    Audio::AudioElement& crash = crashAudioElements[Random::range(0, crashAudioElements.count())];
    vehicle.setAudioState(crash, vehicleSoundDistance, 1, false, true, false);
}

void startLoopingParticles(ParticleSystem& particles) {
    if (particles.isPlaying()) return;
    if (!particles.object().active()) particles.object().setActive(true);
    particles.play();
    particles.loop = true;
}

void showBoostingParticles(const List<Ref<ParticleSystem>>& boostingParticles, bool boosting) {
    for (const Ref<ParticleSystem>& particles : boostingParticles) {
        if (!particles) continue;
        if (boosting)
            startLoopingParticles(*particles);
        else if (particles->isPlaying())
            particles->loop = false;
    }
}

}  // namespace Velmora
