#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Takes the hits on one part of an NPC's ragdoll: bullets, flames and hard landings.
class ZombieDamagable : public engine::Component {
public:
    static constexpr int layerEarth = 9;
    static constexpr float forceLimit = 500;  ///< Mass times the square of the speed, above which a landing hurts.
    static constexpr float factorForceDamage = 0.1f;
    static constexpr float timeStartHitForce = 1;  ///< Seconds that a new ragdoll gets to settle unharmed.
    static constexpr float CriticalMultiplier =
        10000;  ///< For the bullet that takes a limb which nobody can live without.

    virtual void OnDamageHit(float _damage);
    /// Flames from `thrower`'s nozzle, who is blamed for the hurt and the kill.
    void OnFlameHit(float _damage, Ref<engine::Transform> thrower);
    virtual void OnBulletHit(Ref<AbstractProjectile> bullet, const engine::RayHit& hit);

protected:
    void onStart() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void OnHitForce() { isHitForce = true; }

    float _damageMultiplier = 1;
    int _triggerDismembermentValue = 0;  ///< The bullets that it takes to cut the limb off.
    Ref<engine::Rigidbody> _rigidbody;
    bool isHitForce = false;
};

}  // namespace Brackwater
