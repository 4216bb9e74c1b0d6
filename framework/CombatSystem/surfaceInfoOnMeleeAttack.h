#pragma once

#include <string>

#include "framework/Audio/AudioElement.h"

namespace Velmora {

/// What a blow sounds and looks like on one kind of surface, found by the surface's name.
struct surfaceInfoOnMeleeAttack {
    std::string surfaceName;  ///< Matched exactly against the name of the surface struck.
    bool useSoundsListOnOrder = false;  ///< In list order; off, at random.
    int currentSoundIndex = 0;  ///< The last sound played in order.
    List<Shared<engine::AudioClip>> soundsList;
    List<Audio::AudioElement> soundsAudioElements;  ///< Made from the clips at start.
    bool useParticlesOnSurface = false;
    Ref<SceneObject> particlesOnSurface;  ///< A template, made at the point struck.
    bool surfaceActivatesBounceOnCharacter = false;
    CallbackList<> eventOnBounceCharacter;
    bool stopAttackOnBounce = false;
};

}  // namespace Velmora
