#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace Velmora {

/// On a casing template: pushes and spins an ejected casing, keeps it off the shooter and plays its drop sound.
class weaponShellSystem : public engine::Component {
public:
    // Built with the casings, grenade count and stat ammunition.
    void setShellValues(Vec3 force, Ref<engine::Collider> playerCollider, Audio::AudioElement clipToUse);
};

}  // namespace Velmora
