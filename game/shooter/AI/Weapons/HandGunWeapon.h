#pragma once

#include "game/shooter/AI/Weapons/HandGunAttackData.h"

namespace Brackwater {

/// An NPC's gun. Between `Play` and `Stop` it keeps firing pooled projectiles at its target.
class HandGunWeapon : public engine::Component {
public:
    Brackwater::HandGunAttackData handGunAttackData;
    Ref<AbstractProjectile> bulletPrefab;
    Ref<Transform> bulletPosition;  ///< The muzzle.
    Ref<engine::AudioSource> fireSound;
    Ref<engine::ParticleSystem> fireParticleSystem;

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }

    const Brackwater::HandGunAttackData& HandGunAttackData() const { return handGunAttackData; }
    Ref<Transform> OwnerTransform() const { return ownerTransform; }
    void SetOwnerTransform(Ref<Transform> shooter) { ownerTransform = shooter; }
    Ref<Transform> TargetTransform() const { return targetTransform; }
    void SetTargetTransform(Ref<Transform> target) { targetTransform = target; }

    /// Does nothing while it is firing already, or put away.
    void Play();
    void Stop() { firing.stop(); }
    bool isFiring() const { return firing.isRunning(); }

protected:
    void onDisable() override { Stop(); }

private:
    Routine keepFiring();
    void fire();
    Vec3 aimOffset() const;
    void launchAt(Vec3 aimPoint);

    Ref<Transform> ownerTransform;
    Ref<Transform> targetTransform;
    RoutineHandle firing;
    Ref<ObjectPool> _pool;
    Vec3 _dir;  ///< Of the last shot.
    double nextShotDue = 0;  ///< Game time before which no shot may follow the last, even after a stop.
};

}  // namespace Brackwater
