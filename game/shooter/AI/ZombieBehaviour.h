#pragma once

#include <optional>

#include "engine/Puppet/Puppet.h"
#include "game/Game.h"

namespace engine {
class CharacterController;
class NavigationAgent;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Brackwater {

class AutoMover;
class BaseNPC;
class HandGunWeapon;
class HandGunWeapons;
class HandHitWeapons;
class IGrenade;
class ScanTargetCombatUnit;
class ViewEnemy;
class ZombieHealthBar;
struct HandGunAttackData;
struct HandHitAttackData;

/// The body and the hit points of every kind of NPC; what it does with them is decided by its `BaseNPC`.
/// It goes on the character object of this hierarchy, beside the `CombatUnit`, the scanner and the agent:
///
///     root > character root > { character, puppet > parts with `ZombieDamagable` }
class ZombieBehaviour : public engine::Component {
public:
    // What every frame reads comes first, up to the parts found at the start, so that it shares a few cache lines.
    // The body
    Ref<engine::Puppet> tethrig;
    Ref<engine::PuppetBalance> balance;
    Ref<engine::Animator> animator;
    Ref<Brackwater::ScanTargetCombatUnit> scanTargetCombatUnit;
    Ref<HandHitWeapons> handHitWeapons;
    Ref<HandGunWeapons> handGunWeapons;

    // The temper, in metres and seconds
    float distanceBackEnemy = 3;  ///< A human flees from an enemy that is nearer.
    float distanceLostTarget = 60;
    float speedWalk = 1.5f;
    float speedRun = 2.5f;

private:
    // State and parts
    bool isActive = false;
    bool isImmortality = false;
    bool isGravityGunControl = false;
    bool isActiveTethrig = true;
    bool isDying = false;  ///< From the fatal hit on: its unit is marked dead only after the listeners have run.
    Shared<BaseNPC> npc;
    RoutineHandle meleeAttack;
    float blowsHeldUntil = 0;  ///< Game time.
    Ref<engine::NavigationAgent> navmeshAgent;
    Ref<Brackwater::AutoMover> autoMover;
    Ref<Brackwater::ViewEnemy> viewEnemy;

public:
    // The body and the temper, rarely read
    engine::PuppetMode tethrigMode = engine::PuppetMode::Active;  ///< Restored whenever the puppet is switched on.
    bool isBulletAttackAll = true;  ///< Off: bullets of a friend of another type do no harm.
    float distanceTalking = 3;
    float distanceBackEnemyRandomFactor = 0.5f;
    float RandomSpeedFactor = 0.4f;  ///< The running speed varies by this much either way, the walk by half of it.
    float dieTime = 5;  ///< How long the corpse stays; twice as long when neither the world nor a spawner made it.
    int layerDie = 6;

    // Sound and blood
    Ref<engine::AudioSource> audioSource;
    Shared<engine::AudioClip> hitSound;  ///< Played when its blow lands.
    Ref<engine::ParticleSystem> bloodEffect;  ///< Its own, moved to each wound. The others are pooled templates.
    Ref<engine::ParticleSystem> bloodPoolEffect;
    Ref<engine::ParticleSystem> bloodShowerEffect;

    CallbackList<bool> OnAttackHitEvent;  ///< True when a melee attack begins striking, false when it is stopped.
    CallbackList<> OnAttackSuperJumpEvent;
    Event<> onHpChanged;
    Event<Ref<Brackwater::CombatUnit>, Ref<Transform>> OnDiedEvent;  ///< The dead unit and its killer, if it had one.
    /// The unit, its attacker and the damage, for every hit that it survives.
    Event<Ref<Brackwater::CombatUnit>, Ref<Brackwater::CombatUnit>, float> OnHealthEvent;

    static constexpr float defaultDetectionRadius = 30;

    void Construct(Shared<IAnalyticsProvider> analyticsProvider, Ref<ObjectPool> pool);

    /// The NPC that owns a part of a ragdoll; unset for any other transform.
    static Ref<ZombieBehaviour> GetZombieBehaviourRagdoll(Ref<Transform> hitRagdollTransform);

    // State
    float Hp() const { return _hp; }
    void SetHp(float hp) { _hp = hp; }
    /// False while construct mode holds it still.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }
    /// An immortal NPC takes no damage, hangs limp and hides its health bar.
    bool IsImmortality() const { return isImmortality; }
    void SetIsImmortality(bool immortal);
    bool IsGravityGunControl() const { return isGravityGunControl; }
    void SetIsGravityGunControl(bool held);
    /// Switched off, it goes limp; it switches itself on again a moment later.
    bool IsActiveTethrig() const { return isActiveTethrig; }
    void SetIsActiveTethrig(bool on);
    /// 0 lets the ragdoll flop, 1 pins it to the animation.
    void SetTethrigPinWeight(float value);
    Shared<BaseNPC> NPC() const { return npc; }
    void SetNPC(Shared<BaseNPC> logic) { npc = std::move(logic); }
    Vec3 PosBackEnemy() const { return posBackEnemy; }
    void SetPosBackEnemy(Vec3 point) { posBackEnemy = point; }

    // What the scanner knows: the own unit, the target, the friend, and who last hunted or hurt this NPC
    Ref<Brackwater::CombatUnit> CombatUnitMy() const;
    void SetCombatUnitMy(Ref<Brackwater::CombatUnit> unit);
    Ref<Brackwater::CombatUnit> CombatUnit() const;
    void SetCombatUnit(Ref<Brackwater::CombatUnit> target);
    Ref<Brackwater::CombatUnit> CombatUnitFriend() const;
    void SetCombatUnitFriend(Ref<Brackwater::CombatUnit> unit);
    Ref<Brackwater::CombatUnit> CombatUnitHunter() const;
    void SetCombatUnitHunter(Ref<Brackwater::CombatUnit> hunter);
    float DetectionRadius() const;

    float DistanceTalking() const { return distanceTalking; }
    float DistanceBackEnemy() const { return distanceBackEnemy; }
    float DistanceBackEnemyRandomFactor() const { return distanceBackEnemyRandomFactor; }
    float DistanceLostTarget() const { return distanceLostTarget; }
    float SpeedWalk() const { return speedWalk; }
    float SpeedRun() const { return speedRun; }
    Ref<engine::PuppetBalance> Balance() const { return balance; }
    Ref<engine::Animator> Animator() const { return animator; }
    Ref<Brackwater::ScanTargetCombatUnit> ScanTargetCombatUnit() const { return scanTargetCombatUnit; }
    Ref<Brackwater::AutoMover> AutoMover() const { return autoMover; }
    Ref<engine::NavigationAgent> NavMeshAgent() const { return navmeshAgent; }
    Ref<Brackwater::ViewEnemy> ViewEnemy() const { return viewEnemy; }

    /// False when it has no agent or is not on its feet.
    bool StopNavMeshAgent();
    /// Mind the sense: true when it can *not* move, because it is knocked over or getting up.
    bool ResumeNavMeshAgent();

    // Weapons. Asking for one also shows it; each is unset or null when the NPC has none of its unit's kind.
    Ref<Brackwater::HandGunWeapon> HandGunWeapon();
    const HandHitAttackData* CurrentHandHitAttackData();
    const HandGunAttackData* CurrentHandGunAttackData();
    void stopGun();
    /// Starts or stops striking with the hand weapon.
    void OnAttackState(bool isAttack);
    /// Its hands strike nobody for `seconds` of game time, as while it is in the air: a blow that falls due meanwhile
    /// comes down when the time is up.
    void HoldBlows(float seconds);
    void PlaySoundAttack(bool isPlaying);
    void PlaySoundAttack();

    // Damage, which an immortal or dead NPC ignores
    /// `damageMultiplier` is the hit points to take. The attacker may be unset.
    void OnDamageHit(Ref<Transform> hitTransform, float damageMultiplier, Ref<Brackwater::CombatUnit> enemyCombatUnit);
    /// For flames and other harm of no known source: nobody is blamed.
    void OnDamageHit(Ref<Transform> hitTransform, float damageMultiplier);
    /// Flames sprayed by `thrower`, who may be unset: taken as harm of no known source, but the hurt and the kill are
    /// the thrower's, as those of his shots would be. The NPC does not turn on him for it.
    void OnFlameHit(Ref<Transform> hitTransform, float damage, Ref<Transform> thrower);
    /// A hard landing. One that kills soon after a hit, as when a car or a blast has thrown the NPC, is the kill of the
    /// one who hit it; otherwise nobody is blamed.
    void OnLandingHit(Ref<Transform> hitTransform, float damage);
    void OnBulletHit(Ref<AbstractProjectile> bullet, float damageMultiplier, const engine::RayHit& hit);
    /// It is immortal, or the bullet is a friend's that may not hurt it.
    bool isProofAgainst(const AbstractProjectile& bullet) const;
    void OnGrenadeHit(Ref<IGrenade> grenade);
    /// Hurts at most once in `damageInterval` game seconds.
    void OnGasHit(Ref<AbstractProjectile> projectile, float damageInterval);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void varySpeeds();
    void findParts();
    void OnTargetCombatUnitFound(Ref<Brackwater::CombatUnit> found);
    bool isHeld() const;
    void OnStartTethrig(float timeWait);
    void OnStartTethrig();
    /// Enables the agent exactly while the NPC is on its feet, and says whether it is.
    bool matchAgentToBalance();

    Routine attackInMelee();
    /// A blow that was being wound up as the game paused starts its swing again when the game goes on.
    void swingAgainAfterPause();
    /// Hits the first enemy in the weapon's sphere.
    void strike(const HandHitAttackData& weapon);
    void strikeUnit(Ref<Brackwater::CombatUnit> victim, float damage);

    bool ignoresDamage() const;
    void loseHp(float damage);
    void turnOn(Ref<Brackwater::CombatUnit> attacker);
    /// Dies or reports the hit; true when it died.
    bool settleHit(Ref<Transform> attacker, float damage);
    void tintPoisoned();
    void OnDead();
    void switchBodyOff();
    void removeLivingParts();
    void releaseHunter();
    void creditKiller();
    void DestroyZombie();

    /// False without a blood effect.
    bool bleedAt(Ref<Transform> wound);
    void bleedFromBlow(Ref<Transform> wound);
    void SpawnBloodPoolEffect(Ref<Transform> hitTransform);
    void SpawnBloodShowerEffect(const engine::RayHit& hit, Ref<Transform> bulletTransform);
    void SpawnBloodShowerEffectAfterMeleeAttack(Ref<Transform> hit);
    void SetSpawnBloodShowerEffectState(Ref<engine::ParticleSystem> effect);
    Routine SpawnEffectAfterDelay(Ref<Transform> source, float delay);
    void SpawnDeadEffect(Ref<engine::ParticleSystem> effect);

    float _hp = 100;
    Ref<engine::ParticleSystem> _poisonDead;  ///< Shown when gas kills it.
    Ref<engine::ParticleSystem> _boxingDead;  ///< Shown when a force projectile does.
    Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    Color _colorPoisoning = Color::green;
    List<Shared<engine::Material>> _materials;  ///< Its own copies, so that it can be tinted alone.
    std::optional<float> _lastGasDamageTime;

    Vec3 posBackEnemy;  ///< Where it flees to.
    Ref<Transform> killerTransform;
    Ref<Transform> lastAttacker;  ///< The unit or owner of the last hit that named one, and when it came (game time).
    float lastAttackTime = 0;

    Ref<ZombieHealthBar> zombieHealthBar;
    Ref<engine::CharacterController> characterController;
    Shared<IAnalyticsProvider> _analyticsProvider;
    Ref<ObjectPool> _pool;
};

}  // namespace Brackwater
