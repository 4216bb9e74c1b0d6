/*
 * Throws out one casing and readies its drop sound. Creation finds the sound holder and ties it to
 * the casing's own source; `setShellValues` then pushes the body and swaps in the weapon's sound.
 */
#include "framework/Weapons/weaponShellSystem.h"

#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioElementHolder.h"

namespace Velmora {

using namespace engine;

namespace {

// A clip is enough; an element without one needs the external play method and an event name.
bool hasSound(const Audio::AudioElement& element) {
    return element.clip ||
           (element.audioPlayMethod == Audio::AudioPlayMethod::External && !element.audioEventName.empty());
}

float drawFrom(Vec2 range) {
    return Random::range(range.x, range.y);
}

}  // namespace

void weaponShellSystem::onCreate() {
    InitializeAudioElements();
}

void weaponShellSystem::InitializeAudioElements() {
    if (!audioElementHolder) audioElementHolder = object().getComponent<Audio::AudioElementHolder>();
    if (audioElementHolder && mainAudioSource) audioElementHolder->audioElement.audioSource = mainAudioSource;
}

void weaponShellSystem::setShellValues(Vec3 force, Ref<Collider> playerCollider, Audio::AudioElement clipToUse) {
    if (mainRigidbody) {
        mainRigidbody->addForce(force);
        if (addRandomRotationToShells) {
            const Vec3 torque(drawFrom(randomRotationXRange), drawFrom(randomRotationYRange),
                              drawFrom(randomRotationZRange));
            // A drawn 10 with a multiplier of 0.5 gives a torque of 5 on that axis.
            mainRigidbody->addTorque(torque * randomRotationMultiplier);
        }
    }
    if (playerCollider && mainCollider) Physics::ignoreCollision(*playerCollider, *mainCollider);

    // Without a usable sound the holder keeps the element it already has.
    if (!hasSound(clipToUse) || !audioElementHolder) return;
    audioElementHolder->audioElement = clipToUse;
    // The copy above replaced the whole element, source included, so the casing's source is put
    // back.
    if (mainAudioSource) audioElementHolder->audioElement.audioSource = mainAudioSource;
}

}  // namespace Velmora
