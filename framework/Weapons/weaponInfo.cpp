/*
 * Hands a fire weapon's authored clips over to the sound elements that play them, one fixed
 * element per action and a new one per casing clip.
 */
#include "framework/Weapons/weaponInfo.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void weaponInfo::InitializeAudioElements() {
    const std::pair<Shared<engine::AudioClip>&, Audio::AudioElement&> pairs[] = {
        {drawWeaponSound, drawWeaponAudioElement},
        {keepWeaponSound, keepWeaponAudioElement},
        {reloadSoundEffect, reloadAudioElement},
        {cockSound, cockSoundAudioElement},
        {shootSoundEffect, shootAudioElement},
        {impactSoundEffect, impactAudioElement},
        {silencerShootEffect, silencerShootAudioElement},
    };
    // The pairs hold references, so this writes the members themselves; an unset clip leaves the
    // element's own clip alone.
    for (const auto& [clip, element] : pairs)
        if (clip) element.clip = clip;

    for (const Shared<engine::AudioClip>& clip : shellDropSoundList) {
        Audio::AudioElement dropSound;
        dropSound.clip = clip;
        shellDropAudioElements.add(dropSound);
    }
}

}  // namespace Velmora
