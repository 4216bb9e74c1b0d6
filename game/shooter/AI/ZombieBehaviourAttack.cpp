#include "game/shooter/AI/ZombieBehaviour.h"

#include <algorithm>

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Scene/Beat.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/MeleeTurns.h"
#include "game/shooter/AI/Weapons/HandGunWeapon.h"
#include "game/shooter/AI/Weapons/HandGunWeapons.h"
#include "game/shooter/AI/Weapons/HandHitWeapons.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Game seconds that a player needs to see a swing coming after the game goes on, were its own wind-up shorter.
constexpr float swingSeenAfterPause = 0.5f;

/// Metres short of the target's surface at which the search for cover stops, so that the target's own skin is none.
constexpr float coverMargin = 0.05f;

/// Whether a wall, a fence or a parked car stands between `from` and `target`. Fighters, and the limbs of
/// ragdolls, are no cover.
bool isBehindCover(Vec3 from, const Collider& target) {
    const Transform& pose = target.transform();
    const Vec3 way = Physics::closestPoint(from, target, pose.position(), pose.rotation()) - from;
    const float reach = way.length() - coverMargin;
    if (reach <= 0) return false;

    const auto isCover = [](const RayHit& hit) {
        const Transform& struck = hit.collider->transform();
        return !struck.getComponentInParent<CombatUnit>() && !struck.getComponentInParent<Puppet>();
    };
    return Physics::castRay(from, way, reach, Physics::defaultLayers, Triggers::Ignore, isCover).has_value();
}

}  // namespace

Ref<HandGunWeapon> ZombieBehaviour::HandGunWeapon() {
    if (!handGunWeapons) return nullptr;
    return handGunWeapons->GetHandGun(static_cast<int>(CombatUnitMy()->combatUnitData.handGunType));
}

const HandHitAttackData* ZombieBehaviour::CurrentHandHitAttackData() {
    if (!handHitWeapons) return nullptr;
    return handHitWeapons->SetHandHitAttackData(static_cast<int>(CombatUnitMy()->combatUnitData.handHitType));
}

const HandGunAttackData* ZombieBehaviour::CurrentHandGunAttackData() {
    if (!handGunWeapons) return nullptr;
    return handGunWeapons->GetHandGunAttackData(static_cast<int>(CombatUnitMy()->combatUnitData.handGunType));
}

void ZombieBehaviour::stopGun() {
    if (const Ref<Brackwater::HandGunWeapon> gun = HandGunWeapon()) gun->Stop();
}

void ZombieBehaviour::OnAttackState(bool isAttack) {
    if (isAttack) {
        if (!meleeAttack.isRunning()) meleeAttack = start(attackInMelee());
    } else if (!meleeAttack.isEmpty()) {
        std::exchange(meleeAttack, {}).stop();
        OnAttackHitEvent(false);
    }
}

Routine ZombieBehaviour::attackInMelee() {
    if (!CurrentHandHitAttackData()) co_return;

    Beat beat;
    co_await beat.next(CurrentHandHitAttackData()->timeWaitOneAttack);
    OnAttackHitEvent(true);

    // The weapon can change, or go, during any wait.
    while (const HandHitAttackData* weapon = CurrentHandHitAttackData()) {
        if (isActiveTethrig) {
            co_await beat.next(weapon->timeWaitOneAttack);
            // A blow held, as through a leap, comes down when the hold ends, and the beat starts again from it. A
            // hold made longer meanwhile, as by a second leap, holds it on.
            if (blowsHeldUntil > Time::now()) {
                for (float held = blowsHeldUntil - Time::now(); held > 0; held = blowsHeldUntil - Time::now())
                    co_await seconds(held);
                beat = Beat();
            }
            if (weapon = CurrentHandHitAttackData(); !weapon) break;
            strike(*weapon);
        }
        const float spread = weapon->intervalAttackRandomLimit;
        co_await beat.next(weapon->intervalAttack + Random::range(-spread, spread));
    }
}

void ZombieBehaviour::swingAgainAfterPause() {
    // A blow falls due on a beat of game time, which stood still through the pause: one that was nearly due would
    // land as the menu closes, and read as harm taken behind it.
    if (!meleeAttack.isRunning()) return;
    if (const HandHitAttackData* weapon = CurrentHandHitAttackData())
        HoldBlows(std::max(weapon->timeWaitOneAttack, swingSeenAfterPause));
}

void ZombieBehaviour::HoldBlows(float seconds) {
    blowsHeldUntil = std::max(blowsHeldUntil, Time::now() + seconds);
}

void ZombieBehaviour::strike(const HandHitAttackData& weapon) {
    const Ref<Brackwater::CombatUnit> own = CombatUnitMy();
    const Vec3 centre = transform().position() + transform().directionToWorld(weapon.attackSphereOffset);
    // The sphere reaches through a thin wall; a blow does not.
    const Vec3 shoulder = transform().position() + Vec3::up * weapon.attackSphereOffset.y;
    for (const Ref<Collider> collider : Physics::overlapSphere(centre, weapon.attackSphereRadius)) {
        const Ref<Brackwater::CombatUnit> victim = collider->getComponent<Brackwater::CombatUnit>();
        if (own && own->IsEnemy(victim) && !isBehindCover(shoulder, *collider))
            return strikeUnit(victim, weapon.damage);
    }
}

void ZombieBehaviour::strikeUnit(Ref<Brackwater::CombatUnit> victim, float damage) {
    PlaySoundAttack(true);

    Ref<ZombieBehaviour> other = victim->getComponent<ZombieBehaviour>();
    if (!other) other = GetZombieBehaviourRagdoll(victim->transform());
    if (other) {
        if (!other->CombatUnitMy()->IsDeath()) return other->OnDamageHit(victim->transform(), damage, CombatUnitMy());
        SetCombatUnit(nullptr);
    }

    if (const Ref<PlayerBehaviour> player = victim->getComponent<PlayerBehaviour>()) {
        if (const Ref<MeleeTurns> turns = victim->getComponent<MeleeTurns>()) turns->Struck(*this);
        return player->OnZombieHit(this);
    }

    SetCombatUnit(victim);
    if (const Ref<ObjectHealth> health = victim->getComponent<ObjectHealth>())
        health->SetHealth(health->Health() - damage);
}

void ZombieBehaviour::PlaySoundAttack(bool isPlaying) {
    if (!isPlaying || !audioSource) return;

    // Doubled, the first blow after a silence is the loudest.
    if (!audioSource->isPlaying()) PlaySoundAttack();
    PlaySoundAttack();
}

void ZombieBehaviour::PlaySoundAttack() {
    if (audioSource) audioSource->playOneShot(hitSound);
}

}  // namespace Brackwater
