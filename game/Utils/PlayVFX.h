#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Plays a set of effects and sounds together.
class PlayVFX : public engine::Component {
public:
    List<Ref<engine::ParticleSystem>> particleSystems;
    List<Ref<engine::AudioSource>> audioSources;

    void Play();
};

}  // namespace Quillmark
