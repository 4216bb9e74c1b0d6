/*
 * Keeps the object's transform in the shared list of listeners for as long as it is enabled.
 */
#include "engine/Audio/AudioListener.h"

#include "engine/Audio/Private/Voice.h"
#include "engine/Scene/Transform.h"

namespace engine {

void AudioListener::onEnable() {
    Voices::listeners().add(transform());
}

void AudioListener::onDisable() {
    Voices::listeners().remove(transform());
}

}  // namespace engine
