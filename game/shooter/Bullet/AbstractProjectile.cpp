#include "game/shooter/Bullet/AbstractProjectile.h"

#include "engine/Core/Options.h"
#include "engine/Core/StateReset.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/AI/ZombieDamagable.h"
#include "game/shooter/Bullet/Impacts.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/DamageRegistrationHelper.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float gravity = 9.81f;
constexpr float dropPerSecondSquared = 4.9f;
constexpr float throwLift = 1.2f;  ///< Upward parts of a throw for each forward part.

/// The critical rolls of every shot, one draw each. A stream of their own, made once a run from its seed, so that
/// shots fired in the same frame roll apart (the clocks stand still within a frame), the same seed rolls the same
/// shots, and the other draws of the game stay where they were.
std::optional<RandomStream> criticalRolls;
const StateReset reset([] { criticalRolls.reset(); });

RandomStream& criticalDice() {
    // Mixed, so that the rolls do not follow the game's stream, which starts from the same seed.
    constexpr std::uint64_t apart = 0xC2B2AE3D27D4EB4F;
    if (!criticalRolls) criticalRolls.emplace(options().seed ^ apart);
    return *criticalRolls;
}

}  // namespace

void AbstractProjectile::Construct(Ref<ObjectPool> pool,
                                   Shared<Brackwater::DamageRegistrationHelper> damageRegistrationHelper) {
    _pool = pool;
    _damageRegistrationHelper = damageRegistrationHelper;
}

void AbstractProjectile::onCreate() {
    _startDistance = _distance;
}

void AbstractProjectile::Initialize(Ref<Transform> ownerTransform, BulletOwnerType ownerType,
                                    Ref<Transform> masterOfBullet, Vec3 launchPoint, Vec3 targetPoint,
                                    Vec3 launchVelocity) {
    object().setActive(true);
    _targetPoint = targetPoint;
    owner = ownerTransform;
    _initialized = true;
    _currentLifeTime = 0;
    _ownerType = ownerType;
    _distance = _startDistance;
    master = masterOfBullet;
    _launchPoint = launchPoint;
    _launchVelocity = launchVelocity;
    _shotOrigin.reset();
    TrySetCriticalDamage();
}

void AbstractProjectile::TrySetCriticalDamage() {
    _isCritical = criticalDice().value() > _criticalChance;
}

int AbstractProjectile::Damage() {
    if (_isCritical && _criticalMultiplier == 0) _criticalMultiplier = 1;
    return rolledDamage();
}

int AbstractProjectile::rolledDamage() const {
    return _isCritical && _criticalMultiplier != 0 ? _criticalMultiplier * _baseDamage : _baseDamage;
}

void AbstractProjectile::onEnable() {
    if (_initialized) TryHitTarget(transform().position() - transform().forward(), transform().forward(), 1);
}

void AbstractProjectile::HitAhead(float length) {
    if (_initialized && !_isBallistic) TryHitTarget(transform().position(), transform().forward(), length);
}

void AbstractProjectile::onPhysicsStep() {
    if (!_initialized) return;

    _currentLifeTime += Time::delta();
    if (_currentLifeTime > _lifeTime) {
        TryRemove();
        return;
    }
    if (const std::optional<Vec3> origin = std::exchange(_shotOrigin, std::nullopt)) {
        _stretchLayers = _shotOriginLayers;
        _testingFromBody = true;
        TryHitTarget(*origin, _launchPoint - *origin, distance(*origin, _launchPoint));
        _testingFromBody = false;
        _stretchLayers = LayerMask::all;
        if (!_initialized) return;
    }
    if (_isBallistic)
        flyArc();
    else
        flyStraight();
}

void AbstractProjectile::flyStraight() {
    const float step = _speed * Time::physicsStep();
    const Vec3 position = transform().position();
    // Towards the target point while it lies ahead; a shot that has flown past it, as one that went over a man's
    // head, tests the stretch before it, not the one behind, or it would meet the far side of the wall beyond him.
    const Vec3 toTarget = _targetPoint - position;
    const Vec3 direction = dot(toTarget, transform().forward()) > 0 ? toTarget.normalized() : transform().forward();
    TryHitTarget(position, direction, std::max(step, 0.0f));
    if (!_initialized) return;

    transform().setPosition(position + transform().forward() * step);
    _distance -= step;
    if (_distance <= 0) TryRemove();
}

void AbstractProjectile::flyArc() {
    const float time = _currentLifeTime;
    transform().setLocalRotation(Quat::lookRotation(_launchVelocity + Vec3::down * (gravity * time)));

    const Vec3 position = transform().position();
    const Vec3 next = _launchPoint + _launchVelocity * time + Vec3::down * (dropPerSecondSquared * square(time));
    TryHitTarget(position, transform().forward(), distance(position, next));
    if (_initialized) transform().setPosition(next);
}

void AbstractProjectile::TryRemove() {
    _pool->Release(Ref<Component>(this));
    _initialized = false;
}

std::optional<RayHit> AbstractProjectile::castStretch(Vec3 origin, Vec3 direction, float maxDistance) const {
    const LayerMask layers = _hitLayers & _stretchLayers;
    if (!_testingFromBody) return Physics::castRay(origin, direction.normalized(), maxDistance, layers);
    // From the middle of his body the stretch crosses his own arm and chest on its way out to the muzzle.
    const auto meets = [&](const RayHit& hit) { return !isShootersOwn(*hit.collider); };
    return Physics::castRay(origin, direction.normalized(), maxDistance, layers, Triggers::UseGlobal, meets);
}

Vec3 AbstractProjectile::BodyLevelWith(const Transform& shooter, Vec3 muzzle) {
    return shooter.position().withY(muzzle.y);
}

bool AbstractProjectile::isShootersOwn(const Collider& part) const {
    if (!owner) return false;
    if (part.transform().isWithin(owner)) return true;
    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(part.transform());
    return npc && npc == owner->getComponent<ZombieBehaviour>();
}

void AbstractProjectile::stopAt(const RayHit& hit) {
    transform().setPosition(hit.point);
    TryRemove();
}

Transform& AbstractProjectile::struck(const RayHit& hit) {
    if (hit.collider->meetsOnlyRays())
        if (const Ref<Transform> body = hit.transform()) return *body;
    return hit.collider->transform();
}

float AbstractProjectile::damageAgainst(const Transform& target) {
    const Ref<ObjectHealth> health = target.getComponent<ObjectHealth>();
    return static_cast<float>(Damage()) * (health ? health->ArmorFactor() : 1);
}

void AbstractProjectile::hitCharacter(const RayHit& hit) {
    if (const Ref<PlayerBehaviour> player = hit.collider->getComponent<PlayerBehaviour>()) {
        player->OnBulletHit(this, _ownerType);
        RegisterPlayerHit();
    } else if (const Ref<ZombieDamagable> bodyPart = hit.collider->getComponent<ZombieDamagable>()) {
        bodyPart->OnBulletHit(this, hit);
        RegisterPlayerHit();
    }
}

void AbstractProjectile::throwUpward(const RayHit& hit) {
    const Ref<Rigidbody> body = struck(hit).getComponent<Rigidbody>();
    if (!body) return;

    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(body->transform());
    stagger(npc);
    strike(npc);
    body->addForce((transform().forward() + Vec3::up * throwLift).normalized() * _force, ForceMode::Impulse);
}

void AbstractProjectile::stagger(Ref<ZombieBehaviour> npc, float pinWeight, float duration) {
    if (!npc) return;

    npc->SetTethrigPinWeight(pinWeight);
    startTask(ReturnChangedPinWeight(duration, npc));
}

void AbstractProjectile::strike(Ref<ZombieBehaviour> npc) {
    // A push that would knock it down knocks it down, also where the player's shoulders hold it off and bear its
    // shoves.
    if (npc && npc->Balance()) npc->Balance()->takeStrike();
}

Routine AbstractProjectile::ReturnChangedPinWeight(float delay, Ref<ZombieBehaviour> npc) {
    co_await seconds(delay);
    if (npc) npc->SetTethrigPinWeight(1);
}

void AbstractProjectile::showImpact(Ref<ParticleSystem> effect, const RayHit& hit, Ref<Transform> parent) {
    const Ref<ParticleSystem> shown =
        Impacts::showEffect(*_pool, effect, hit.point + hit.normal * Offset, Quat::lookRotation(hit.normal));
    if (shown && parent) shown->transform().setParent(parent);
}

void AbstractProjectile::RegisterPlayerHit() const {
    if (_ownerType == BulletOwnerType::Player) _damageRegistrationHelper->HitHealthObject();
}

}  // namespace Brackwater
