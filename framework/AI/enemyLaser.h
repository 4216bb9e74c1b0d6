#pragma once

#include "framework/Devices/laser.h"

namespace Velmora {

/// The beam of a turret's laser: while its object is on it burns whatever it points at, every frame, and shows
/// sparks and particles where it hits.
class enemyLaser : public laser {
public:
    LayerMask layer;  ///< What the beam hits.
    Ref<SceneObject> hitParticles;  ///< Shown just off the hit point.
    Ref<SceneObject> hitSparks;  ///< Face along the hit surface's normal.
    /// Per frame, not per second: the burn grows with the frame rate, as turrets have always done.
    float laserDamage = 0.2f;
    bool ignoreShield = false;
    int damageTypeID = -1;
    Ref<SceneObject> owner;  ///< The attacker named in the damage.

    void setOwner(Ref<SceneObject> laserOwner);

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Velmora
