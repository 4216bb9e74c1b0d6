/*
 * Aims and lands the player's hand-to-hand blows. While no weapon slot is selected, a routine
 * keeps refreshing `positionAttack`, the point through which aiming and striking meet: an enemy on
 * the crosshair's line comes first, then one before him, then whatever else the line meets nearby,
 * and last a point straight ahead. A hit request starts an attack unless one is still running; it
 * winds up, waits for the blow's moment and strikes the colliders around the point as it stands by
 * then. Loose bodies are pushed, vehicles and explosives lose a share of the damage, and living
 * NPCs are dealt it in full.
 */
#include "game/shooter/Player/PlayerBehaviour.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Weapons/HandHitAttackData.h"
#include "game/shooter/AI/Weapons/HandHitWeapons.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectExplosive.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Inventory/UIHitButton.h"
#include "game/shooter/Player/ViewRay.h"
#include "game/shooter/Weapons/DamageRegistrationHelper.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float trackingInterval = 0.06f;  ///< Real seconds.
/// Degrees either side of his heading within which a foe counts as before him, for a blow to go to it.
constexpr float blowArc = 60;
constexpr int bareHands = 0;
constexpr int bareHandedBlows = 3;
constexpr float hitClipDelay = 0.25f;  ///< Seconds.
constexpr float blowImpulse = 25;  ///< Newton seconds.
// Added to a unit direction before normalizing: a level push of (1, 0, 0) becomes about (0.97,
// 0.24, 0), some 14 degrees upwards, with the strength of the impulse unchanged.
constexpr Vec3 blowLift{0, 0.25f, 0};
constexpr float vehicleDamageShare = 0.1f;
constexpr float explosiveDamageShare = 0.25f;

}  // namespace

Routine PlayerBehaviour::trackAttackPoint() {
    while (true) {
        const HandHitAttackData* blow = handHitWeapons ? handHitWeapons->SetHandHitAttackData(indexHitWeapon) : nullptr;
        const Ref<Camera> camera = Camera::main();
        // Without a blow or a camera the last point stays, and an attack that lands meanwhile
        // still uses it.
        if (blow && camera) positionAttack = attackPoint(*blow, viewRay(*camera));
        co_await realSeconds(trackingInterval);
    }
}

// The camera looks over his shoulder from metres behind him, so the crosshair's line passes beside a foe who stands
// right before him: the blow goes to such a foe rather than along the line into the air beside it. Nor does a blow
// with nothing near the line go to a point that near the camera, which lies behind him, or to wherever the line last
// met something close, which he may have left metres behind: it goes out to its reach before him.
Vec3 PlayerBehaviour::attackPoint(const HandHitAttackData& blow, const Ray& view) const {
    const Vec3 chest = transform().position() + Vec3::up;
    const std::optional<RayHit> hit = castPast(transform(), view, infinity, LayerMask::all);
    // Measured from the chest, not from the camera: with a `distanceAttack` of 1.5, a point up to
    // 3 metres from the chest counts.
    const bool hitWithinReach = hit && distance(hit->point, chest) <= 2 * blow.distanceAttack;
    if (hitWithinReach && foeOf(*hit->collider)) return hit->point;
    if (const std::optional<Vec3> foe = foeBefore(chest, blow)) return *foe;
    if (hitWithinReach) return hit->point;
    // Out to its reach, but no farther than a wall before his chest: the blow does not pass through it.
    const Vec3 ahead = transform().forward().withY(0).normalized();
    // The ray starts inside his own body, so his own colliders must not count as the wall.
    const auto solid = [&](const RayHit& before) { return !before.collider->transform().isWithin(transform()); };
    if (const std::optional<RayHit> wall =
            Physics::castRay(chest, ahead, blow.distanceAttack, LayerMask::all, Triggers::Ignore, solid))
        return wall->point;
    return chest + ahead * blow.distanceAttack;
}

// Null unless both sides have a combat unit and the NPC is a living enemy, so callers need no
// further check.
Ref<ZombieBehaviour> PlayerBehaviour::foeOf(const Collider& part) const {
    Ref<ZombieBehaviour> npc = part.getComponent<ZombieBehaviour>();
    if (!npc) npc = ZombieBehaviour::GetZombieBehaviourRagdoll(part.transform());
    const Ref<CombatUnit> unit = npc ? npc->CombatUnitMy() : nullptr;
    if (!unit || !CombatUnitMy || unit->IsDeath() || !CombatUnitMy->IsEnemy(unit)) return nullptr;
    return npc;
}

std::optional<Vec3> PlayerBehaviour::foeBefore(Vec3 chest, const HandHitAttackData& blow) const {
    // The sphere of a blow reaches past its centre, so a foe that only its edge can touch counts
    // too.
    const float reach = blow.distanceAttack + blow.attackSphereRadius;
    const Vec3 ahead = transform().forward().withY(0).normalized();
    std::optional<Vec3> nearest;
    float nearestDistance = infinity;
    for (const Ref<Collider> body : Physics::overlapSphere(chest, reach, LayerMask::all, Triggers::Ignore)) {
        // `strike` hurts an NPC only through a collider with a `CombatUnit` of its own, so parts
        // without one are no use as a target.
        if (!body || body->transform().isWithin(transform()) || !body->getComponent<CombatUnit>()) continue;
        const Ref<ZombieBehaviour> foe = foeOf(*body);
        if (!foe) continue;
        const Vec3 point = body->closestPoint(chest);
        const Vec3 way = point - chest;
        // The angle ignores height, so a low or tall foe still counts as before him; the cosine of
        // 60 degrees makes the limit 0.5. The distance does include height.
        if (dot(way.withY(0).normalized(), ahead) < std::cos(blowArc * degreesToRadians) ||
            way.length() >= nearestDistance)
            continue;
        if (!isWayClear(chest, point, foe)) continue;
        nearest = point;
        nearestDistance = way.length();
    }
    return nearest;
}

// Neither his own colliders nor the foe's, its ragdoll's included, block the way; anything else
// solid between them does, another NPC too.
bool PlayerBehaviour::isWayClear(Vec3 chest, Vec3 point, Ref<ZombieBehaviour> foe) const {
    const auto blocks = [&](const RayHit& between) {
        const Collider& part = *between.collider;
        if (part.transform().isWithin(transform()) || part.transform().isWithin(foe->transform())) return false;
        return ZombieBehaviour::GetZombieBehaviourRagdoll(part.transform()) != foe;
    };
    const Vec3 way = point - chest;
    return !Physics::castRay(chest, way, way.length(), LayerMask::all, Triggers::Ignore, blocks);
}

void PlayerBehaviour::OnHit() {
    if (!alive || attacking.isRunning()) return;

    // Drawn before the routine starts, because `windUp` reads it for bare hands.
    rnd = Random::range(0, bareHandedBlows);
    attacking = start(attack(indexHitWeapon));
}

Routine PlayerBehaviour::attack(int index) {
    const HandHitAttackData* data = handHitWeapons->SetHandHitAttackData(index);
    if (!data) co_return;
    // Copied, so that the blow that lands after the wait is the one that was started, whatever
    // becomes of the record meanwhile.
    const HandHitAttackData blow = *data;

    if (unarmed) windUp(index, blow);
    // With an interval of 0.5 and a limit of 0.1, the blow lands 0.4 to 0.6 seconds after its
    // start.
    const float variation = Random::range(-blow.intervalAttackRandomLimit, blow.intervalAttackRandomLimit);
    playHitClip(blow);
    co_await seconds(blow.intervalAttack + variation);

    for (const Ref<Collider> target : Physics::overlapSphere(positionAttack, blow.attackSphereRadius, LayerMask::all))
        if (target) strike(*target, blow);
    // Lowered only after the strike, so the flag that `windUp` raised holds through the whole
    // wait.
    animator->setBool(animationParameters.IsHitAttack, false);
}

// Bare hands keep the number drawn in `OnHit`, which picks the clip and the animation together;
// any other hand weapon overwrites it with its own animation.
void PlayerBehaviour::windUp(int index, const HandHitAttackData& blow) {
    if (index == bareHands) {
        if (uiHitButton) uiHitButton->PlayIndex(0, rnd);
    } else {
        rnd = blow.indexAnimation;
        if (uiHitButton && blow.voiceAudioClip) uiHitButton->Play(0, blow.voiceAudioClip);
    }
    animator->setInt(animationParameters.HitAttack, rnd);
    animator->setBool(animationParameters.IsHitAttack, true);
}

void PlayerBehaviour::playHitClip(const HandHitAttackData& blow) {
    if (uiHitButton && blow.hitAudioClip) uiHitButton->Play(hitClipDelay, blow.hitAudioClip);
}

void PlayerBehaviour::strike(Collider& target, const HandHitAttackData& blow) {
    if (const auto body = target.getComponent<Rigidbody>()) {
        const Vec3 away = (target.transform().position() - transform().position()).normalized();
        body->addForce((away + blowLift).normalized() * blowImpulse, ForceMode::Impulse);
    }
    // Looked for among the parents, since the collider struck may be only a part of the vehicle.
    if (const auto vehicle = target.getComponentInParent<VehicleBody>())
        dent(vehicle->getComponent<ObjectHealth>(), vehicleDamageShare, blow);

    const Ref<CombatUnit> unit = target.getComponent<CombatUnit>();
    if (!unit || !CombatUnitMy) return;
    strikeNpc(target, *unit, blow);
    if (target.getComponent<ObjectExplosive>()) dent(target.getComponent<ObjectHealth>(), explosiveDamageShare, blow);
}

// Unlike `foeOf`, this does not ask whether the NPC is an enemy: any living one within the sphere
// is hurt.
void PlayerBehaviour::strikeNpc(Collider& target, const CombatUnit& unit, const HandHitAttackData& blow) {
    Ref<ZombieBehaviour> npc = target.getComponent<ZombieBehaviour>();
    if (!npc) npc = ZombieBehaviour::GetZombieBehaviourRagdoll(target.transform());
    if (!npc || unit.IsDeath()) return;

    npc->SetIsActiveTethrig(false);
    // Turned against his heading, so that one struck from behind faces him as well.
    npc->transform().setForward(-transform().forward());
    npc->OnDamageHit(target.transform(), blow.damage, CombatUnitMy);
    if (!npc->IsImmortality()) _damageRegistrationHelper->HitHealthObject();
}

// The clip comes before the health check, so a vehicle without health still sounds when struck.
void PlayerBehaviour::dent(Ref<ObjectHealth> health, float share, const HandHitAttackData& blow) {
    playHitClip(blow);
    if (!health) return;

    // At a share of 0.1, a blow of 20 takes health from 100 to 98.
    health->SetHealth(health->Health() - share * blow.damage);
    _damageRegistrationHelper->HitHealthObject();
}

}  // namespace Brackwater
