#include "game/shooter/AI/Weapons/HandGunWeapon.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Beat.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Bullet/BallisticsUtils.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Seconds. It keeps NPCs that start together from firing in step.
constexpr float longestFirstWait = 0.25f;
/// For a target that lies on the ground, or is no character.
constexpr Vec3 lowAim = {0, 0.2f, 0};
constexpr Vec3 bigMutantRise = {0, 1, 0};
constexpr float arcSpeed = 11;
constexpr float arcGravity = 9.81f;

}  // namespace

void HandGunWeapon::Play() {
    if (!firing.isRunning() && object().isActiveInHierarchy()) firing = start(keepFiring());
}

Routine HandGunWeapon::keepFiring() {
    // A shooter whose target steps in and out of its reach, or of its sight, stops and starts again many times a
    // second: the gun keeps its pace all the same, or each start would be a shot.
    Beat beat;
    const double firstWait = std::max<double>(Random::range(0.0f, longestFirstWait), nextShotDue - Time::preciseNow());
    co_await beat.next(static_cast<float>(firstWait));
    while (true) {
        fire();
        const float limit = handGunAttackData.intervalAttackRandomLimit;
        const float interval = handGunAttackData.intervalAttack + Random::range(-limit, limit);
        nextShotDue = Time::preciseNow() + interval;
        co_await beat.next(interval);
    }
}

void HandGunWeapon::fire() {
    if (fireSound) fireSound->play();
    if (fireParticleSystem) fireParticleSystem->replay();
    if (!targetTransform) return;

    const Vec3 centre = targetTransform->position() + aimOffset();
    launchAt(centre + Vec3::up * Random::range(-handGunAttackData.spreadingY, handGunAttackData.spreadingY));
}

Vec3 HandGunWeapon::aimOffset() const {
    const Vec3 trunk = handGunAttackData.centerTargetPoint;
    const Ref<ZombieBehaviour> npc = targetTransform->getComponent<ZombieBehaviour>();
    if (!npc) return targetTransform->getComponent<PlayerBehaviour>() ? trunk : lowAim;

    // The big mutant is aimed higher also while it lies on the ground.
    const bool isDown = npc->ResumeNavMeshAgent();
    const Vec3 offset = isDown ? lowAim : trunk;
    return npc->CombatUnitMy()->type() == CombatUnitType::BigMutant ? offset + bigMutantRise : offset;
}

void HandGunWeapon::launchAt(Vec3 aimPoint) {
    const Vec3 muzzle = bulletPosition->position();
    _dir = (aimPoint - muzzle).normalized();
    bulletPosition->setForward(_dir);

    const Ref<AbstractProjectile> bullet = _pool->Get(bulletPrefab, nullptr, false);
    bullet->transform().setPose(muzzle, Quat::lookRotation(_dir));

    // The shot is tested for hits on its way to the point that it was aimed at, spread and all: towards the target's
    // middle, it hit him wherever the spread had sent it, and a shot drawn flying over his head still took his health.
    const Vec3 velocity =
        BallisticsUtils::LaunchVelocity(BallisticTrajectoryType::Low, muzzle, aimPoint, arcSpeed, arcGravity);
    bullet->Initialize(ownerTransform, BulletOwnerType::Enemy, &transform(), muzzle, aimPoint, velocity);
    // A muzzle that reaches past a wall, or through the bars of the buggy's cage, beside him fires from his side of it.
    if (ownerTransform) bullet->StartFrom(AbstractProjectile::BodyLevelWith(*ownerTransform, muzzle));
}

}  // namespace Brackwater
