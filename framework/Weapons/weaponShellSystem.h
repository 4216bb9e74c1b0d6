#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

namespace Audio {
class AudioElementHolder;
}

/// On a casing template: pushes and spins an ejected casing, keeps it off the shooter and hands it its drop sound,
/// which a contact handler on the template plays. Every firing component, vehicle weapon and turret calls it once
/// for each casing it throws out.
class weaponShellSystem : public engine::Component {
public:
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<engine::Collider> mainCollider;
    Ref<engine::AudioSource> mainAudioSource;  ///< Plays the drop sound.
    Ref<Audio::AudioElementHolder> audioElementHolder;  ///< Holds the drop sound; the casing's own when unset.
    bool addRandomRotationToShells = true;  ///< Spin the casing as it is thrown out.
    Vec2 randomRotationXRange = {-20, 20};  ///< Range of the torque drawn on each axis.
    Vec2 randomRotationYRange = {-20, 20};
    Vec2 randomRotationZRange = {-20, 20};
    float randomRotationMultiplier = 0;  ///< Scale of that torque; at 0 the casing does not spin.

    /// Takes the casing's own holder when none is set, and routes its sound to `mainAudioSource`.
    void InitializeAudioElements();
    /// Pushes the casing with `force`, spins it, keeps it off `playerCollider` and makes `clipToUse` its drop sound.
    void setShellValues(Vec3 force, Ref<engine::Collider> playerCollider, Audio::AudioElement clipToUse);

protected:
    void onCreate() override;
};

}  // namespace Velmora
