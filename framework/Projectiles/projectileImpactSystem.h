#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace Velmora {

class destroyGameObject;

/// The child of a projectile that plays its impact sound. It moves to the impact and goes under the decal parent, so
/// the sound outlives the projectile; its timed-destroy component removes it once the clip is over.
class projectileImpactSystem : public engine::Component {
public:
    Ref<engine::AudioSource> mainAudioSource;
    Ref<destroyGameObject> mainDestroyGameObject;  ///< On the same object.

    /// Plays `sound` at `position` and restarts the removal timer.
    void activateImpactElements(Vec3 position, Audio::AudioElement& sound);
    /// Deactivate instead of destroying.
    void changeDestroyForSetActiveFunction(bool state);
    /// Return to the pool instead of destroying.
    void setSendObjectToPoolSystemToDisableState(bool state);
};

}  // namespace Velmora
