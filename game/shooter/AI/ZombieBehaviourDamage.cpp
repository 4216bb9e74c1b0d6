/*
 * Takes hit points off an NPC for each kind of hit and carries out its death. The handlers share
 * one path: ignoresDamage turns hits away, loseHp subtracts and tells the listeners, and settleHit
 * notes the attacker and calls OnDead once no hit points are left. Blame is kept in lastAttacker
 * and killerTransform, the second of which creditKiller reads. The order in OnDead matters, since
 * its later steps clear the links to target and hunter that its earlier ones follow.
 */
#include "game/shooter/AI/ZombieBehaviour.h"

#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Tween.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Kinds/BaseNPC.h"
#include "game/shooter/AI/Movers/AutoNavMeshSurface.h"
#include "game/shooter/AI/ScanTargetCombatUnit.h"
#include "game/shooter/AI/UICombatUnit.h"
#include "game/shooter/AI/ViewEnemy.h"
#include "game/shooter/AI/ZombieDamagable.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Bullet/ForceProjectile.h"
#include "game/shooter/Grenade/IGrenade.h"
#include "game/shooter/UI/Radar/ZombieRadarableObject.h"
#include "game/shooter/Weapons/DamageRegistrationHelper.h"

using namespace engine;

namespace Brackwater {

namespace {

// A grenade of 100 takes 20 off a big mutant and 100 off the others.
constexpr float bigMutantBlastShare = 0.2f;
constexpr float poisonTintTime = 0.2f;
constexpr float poisonFadeTime = 0.5f;
constexpr int npcConstructGroup = 0;
/// Seconds after a hit in which a landing that kills is still the hitter's doing: a body that a car has thrown high
/// comes down within about three.
constexpr float throwBlameTime = 5;
constexpr const char* tintProperty = "_BaseColor";

// Null in gives null out, here and in npcOf, so callers can chain the two and test only the last
// result.
Ref<CombatUnit> unitOn(Ref<Transform> holder) {
    return holder ? holder->getComponent<CombatUnit>() : nullptr;
}

Ref<ZombieBehaviour> npcOf(Ref<CombatUnit> unit) {
    return unit ? unit->getComponent<ZombieBehaviour>() : nullptr;
}

}  // namespace

// The amount comes off as it is: a damageMultiplier of 30 costs 30 hit points.
void ZombieBehaviour::OnDamageHit(Ref<Transform> hitTransform, float damageMultiplier,
                                  Ref<Brackwater::CombatUnit> enemyCombatUnit) {
    if (ignoresDamage()) return;

    loseHp(damageMultiplier);
    bleedFromBlow(hitTransform);

    SetCombatUnitHunter(enemyCombatUnit);
    turnOn(enemyCombatUnit);
    scanTargetCombatUnit->SetIsFindAlwaysEnemy(false);
    if (!enemyCombatUnit && hitTransform)
        if (const Ref<ZombieBehaviour> struck = hitTransform->getComponent<ZombieBehaviour>())
            struck->SetCombatUnit(nullptr);

    settleHit(enemyCombatUnit ? &enemyCombatUnit->transform() : nullptr, damageMultiplier);
}

// With no attacker given, a kill here leaves killerTransform null and creditKiller reports
// nothing. The lastAttacker of an earlier hit stays as it was.
void ZombieBehaviour::OnDamageHit(Ref<Transform> hitTransform, float damageMultiplier) {
    if (ignoresDamage()) return;

    loseHp(damageMultiplier);
    bleedFromBlow(hitTransform);
    settleHit(nullptr, damageMultiplier);
}

// The thrower gets the blame, but the NPC is not made to turn on him here as it is on a shooter.
void ZombieBehaviour::OnFlameHit(Ref<Transform> hitTransform, float damage, Ref<Transform> thrower) {
    if (ignoresDamage()) return;

    loseHp(damage);
    bleedFromBlow(hitTransform);
    settleHit(thrower, damage);
}

void ZombieBehaviour::OnLandingHit(Ref<Transform> hitTransform, float damage) {
    if (ignoresDamage()) return;

    loseHp(damage);
    bleedFromBlow(hitTransform);
    // Thrown by a hit at second 10, a body that lands dead at 14 is the hitter's kill; at 16 it is
    // nobody's.
    const bool thrown = lastAttacker && Time::now() - lastAttackTime <= throwBlameTime;
    // A landing that only hurts is not settled, so it does not renew lastAttackTime and cannot
    // stretch the time of blame.
    if (_hp <= 0) settleHit(thrown ? lastAttacker : nullptr, damage);
}

void ZombieBehaviour::OnBulletHit(Ref<AbstractProjectile> bullet, float damageMultiplier, const RayHit& hit) {
    if (ignoresDamage()) return;

    const Ref<Brackwater::CombatUnit> shooter = unitOn(bullet->OwnerTransform());
    // Comes before the test for proof, so that the NPC reacts even to a shot that will do it no
    // harm.
    if (shooter && npc) npc->OnPrayState(shooter);
    if (isProofAgainst(*bullet)) return;

    const float damage = bullet->Damage() * damageMultiplier;
    loseHp(damage);
    if (bleedAt(bullet->transform())) SpawnBloodShowerEffect(hit, bullet->transform());

    turnOn(shooter);
    if (shooter) scanTargetCombatUnit->SetIsFindAlwaysEnemy(false);
    if (settleHit(bullet->OwnerTransform(), damage) && bullet.as<ForceProjectile>()) SpawnDeadEffect(_boxingDead);
}

void ZombieBehaviour::OnGrenadeHit(Ref<IGrenade> grenade) {
    if (ignoresDamage()) return;

    turnOn(unitOn(grenade->OwnerTransform()));
    const float share = CombatUnitMy()->type() == CombatUnitType::BigMutant ? bigMutantBlastShare : 1;
    const float damage = grenade->Damage() * share;
    loseHp(damage);
    bleedAt(grenade->Transform());
    settleHit(grenade->OwnerTransform(), damage);
}

void ZombieBehaviour::OnGasHit(Ref<AbstractProjectile> projectile, float damageInterval) {
    if (ignoresDamage()) return;
    // One clock for the whole NPC, so two clouds at once hurt no faster than one. With an interval
    // of 0.5 and harm done at second 10, gas at 10.4 is ignored and does not move the clock, and
    // gas at 10.6 hurts again. The first gas finds no time set and always passes.
    if (_lastGasDamageTime && Time::now() - *_lastGasDamageTime < damageInterval) return;

    if (npc) npc->SmellFart();
    tintPoisoned();

    const float damage = projectile->Damage();
    loseHp(damage);
    projectile->DamageRegistrationHelper()->HitHealthObject();
    if (settleHit(projectile->OwnerTransform(), damage)) SpawnDeadEffect(_poisonDead);
    _lastGasDamageTime = Time::now();
}

// isDying is set at the start of OnDead and the unit's own death flag only near its end; testing
// both keeps a hit that arrives in between from starting a second death.
bool ZombieBehaviour::ignoresDamage() const {
    return isImmortality || isDying || CombatUnitMy()->IsDeath();
}

bool ZombieBehaviour::isProofAgainst(const AbstractProjectile& bullet) const {
    if (isImmortality) return true;

    const Ref<Brackwater::CombatUnit> own = CombatUnitMy();
    const Ref<Brackwater::CombatUnit> shooter = unitOn(bullet.OwnerTransform());
    // A shooter who is no enemy does no harm, unless he is of the NPC's own type or
    // isBulletAttackAll is set. A bullet whose owner has no combat unit always harms.
    return !isBulletAttackAll && shooter && !shooter->IsEnemy(own) && shooter->type() != own->type();
}

// Nothing stops at zero, and listeners are told before settleHit looks for death, so they can read
// a negative value.
void ZombieBehaviour::loseHp(float damage) {
    _hp -= damage;
    onHpChanged();
}

void ZombieBehaviour::turnOn(Ref<Brackwater::CombatUnit> attacker) {
    if (CombatUnitMy()->IsEnemy(attacker)) SetCombatUnit(attacker);
}

// True when the hit killed. Call it after loseHp, as it judges by what is left. A null attacker
// does not wipe lastAttacker, which OnLandingHit may still need, but it does become the killer.
bool ZombieBehaviour::settleHit(Ref<Transform> attacker, float damage) {
    if (attacker) {
        lastAttacker = attacker;
        lastAttackTime = Time::now();
    }
    if (_hp <= 0) {
        killerTransform = attacker;
        OnDead();
        return true;
    }
    if (const Ref<Brackwater::CombatUnit> unit = unitOn(attacker)) OnHealthEvent(CombatUnitMy(), unit, damage);
    return false;
}

void ZombieBehaviour::tintPoisoned() {
    // Gas can strike again before the 0.7 seconds of tint and fade are over; the old tweens must
    // go, or they would pull the same colour against the new ones.
    Tween::killAllOf(this);
    for (const Shared<Material>& material : _materials)
        Tween(this)
            .then(colorTo(material, tintProperty, _colorPoisoning, poisonTintTime))
            .then(colorTo(material, tintProperty, Color::white, poisonFadeTime));
}

void ZombieBehaviour::OnDead() {
    isDying = true;
    OnAttackState(false);
    stopGun();
    switchBodyOff();
    removeLivingParts();
    releaseHunter();
    // The one it was fighting stops swinging at a dead body. This has to read the target before it
    // is cleared below.
    if (const Ref<ZombieBehaviour> opponent = npcOf(CombatUnit())) opponent->OnAttackState(false);
    creditKiller();

    SetCombatUnit(nullptr);
    // Left for one more run of the effect, so that the last splash can be seen.
    if (bloodEffect) destroy(bloodEffect->object(), bloodEffect->duration);
    callLater("DestroyZombie", dieTime);

    // The spawners listen for the death, and still need to see that the unit was theirs.
    const Ref<Brackwater::CombatUnit> own = CombatUnitMy();
    own->SetIsAttack(false);
    own->SetIsHelp(false);
    own->SetIsDeath(true);
    own->combatUnitData.isAutoCreate = false;

    scanTargetCombatUnit->Stop();
    SetCombatUnitHunter(nullptr);
    scanTargetCombatUnit->isFindFriend = false;
}

void ZombieBehaviour::switchBodyOff() {
    if (characterController) characterController->setEnabled(false);
    if (navmeshAgent) navmeshAgent->setEnabled(false);
    if (tethrig) SetIsActiveTethrig(false);
}

void ZombieBehaviour::removeLivingParts() {
    if (const Ref<Transform> characterRoot = transform().parent()) {
        if (const Ref<AutoNavMeshSurface> surface = characterRoot->getComponentInChildren<AutoNavMeshSurface>())
            destroy(surface->object());
        // Only the components go, not their objects: the limbs stay visible but pass on no more
        // hits or landings.
        for (const Ref<ZombieDamagable> part : characterRoot->getComponentsInChildren<ZombieDamagable>()) destroy(part);
    }
    if (viewEnemy) destroy(viewEnemy->object());
    // A badge on the NPC's own object is left alone, since destroying its parent would take the
    // whole character away before dieTime.
    if (const Ref<UICombatUnit> badge = getComponentInChildren<UICombatUnit>();
        badge && badge != getComponent<UICombatUnit>())
        destroy(badge->transform().parent()->object());
    if (const auto marker = getComponent<UI::ZombieRadarableObject>()) marker->DestroyRadarableObject();
}

// Frees the NPC that had this one as its prey. A player as hunter has no ZombieBehaviour, so
// nothing happens then. A human also goes through idle to joy and looks for enemies again, which a
// hit had switched off.
void ZombieBehaviour::releaseHunter() {
    const Ref<ZombieBehaviour> hunter = npcOf(CombatUnitHunter());
    if (!hunter) return;

    if (hunter->CombatUnitMy()->type() == CombatUnitType::Human && hunter->npc) {
        hunter->npc->StateIdle();
        hunter->npc->StateJoy();
        hunter->scanTargetCombatUnit->SetIsFindAlwaysEnemy(true);
    }
    hunter->SetCombatUnit(nullptr);
    hunter->SetCombatUnitHunter(nullptr);
}

// Without a killer not even OnDiedEvent is raised, so its listeners do not hear of such a death.
// The analytics count kills by the player alone.
void ZombieBehaviour::creditKiller() {
    if (!killerTransform) return;

    OnDiedEvent(CombatUnitMy(), killerTransform);
    const Ref<Brackwater::CombatUnit> killer = unitOn(killerTransform);
    if (killer && killer->type() == CombatUnitType::Player)
        _analyticsProvider->TrackEvent("NPC_killed_" + std::string(nameOf(CombatUnitMy()->type())));
}

void ZombieBehaviour::DestroyZombie() {
    const Ref<WorldSystem> world = WorldSystem::Instance();
    if (!world) return;

    const Ref<SceneObject> root = WorldSystem::placedObjectOf(*CombatUnitMy());
    world->DestroyGameObject(root);
    world->RemoveFromMaxConstructs(npcConstructGroup);
    destroy(root, dieTime);  // For those that nobody has a record of.
}

}  // namespace Brackwater
