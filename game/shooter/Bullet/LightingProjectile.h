#pragma once

#include "game/shooter/Bullet/RangeProjectile.h"

namespace Brackwater {

/// An ordinary bullet whose trail of particles stays behind and fades where the flight ended.
class LightingProjectile : public RangeProjectile {
public:
    void TryRemove() override;

protected:
    void onEnable() override;
    void DetachTrail() override;

private:
    Ref<engine::ParticleSystem> _trailFx;  ///< A template. Its duration is how long the trail lingers.
    Ref<engine::ParticleSystem> _activeTrail;
};

}  // namespace Brackwater
