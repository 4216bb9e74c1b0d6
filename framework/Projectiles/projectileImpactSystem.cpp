/*
 * Plays an impact sound on an object that removes itself afterwards. The object is moved to the
 * impact and its timer set from the clip's length before the sound starts; only then is it handed
 * to the decal parent. The two setters pass on how the timed removal ends.
 */
#include "framework/Projectiles/projectileImpactSystem.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Devices/destroyGameObject.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Projectiles/decalManager.h"

namespace Velmora {

using namespace engine;

namespace {
/// Seconds that the impact object outlives its clip.
constexpr float removalMargin = 0.2f;
}  // namespace

void projectileImpactSystem::activateImpactElements(Vec3 position, Audio::AudioElement& sound) {
    transform().setPosition(position);
    if (mainAudioSource) sound.audioSource = mainAudioSource;
    // A clip of 1.5 seconds gives a timer of 1.7. Without a clip the timer keeps its earlier
    // value.
    if (sound.clip && mainDestroyGameObject) mainDestroyGameObject->setTimer(sound.clip->length() + removalMargin);

    // An active object gets its countdown call here; an inactive one is only switched on.
    if (object().active()) {
        if (mainDestroyGameObject) mainDestroyGameObject->checkToDestroyObjectInTime(false);
    } else {
        object().setActive(true);
    }

    VLM_Utils::checkAudioSourcePitch(mainAudioSource);
    Audio::AudioPlayer::Play(&sound, Ref(object()));
    decalManager::setImpactSoundParent(Ref(transform()));
}

void projectileImpactSystem::changeDestroyForSetActiveFunction(bool state) {
    if (mainDestroyGameObject) mainDestroyGameObject->changeDestroyForSetActiveFunction(state);
}

void projectileImpactSystem::setSendObjectToPoolSystemToDisableState(bool state) {
    if (mainDestroyGameObject) mainDestroyGameObject->setSendObjectToPoolSystemToDisableState(state);
}

}  // namespace Velmora
