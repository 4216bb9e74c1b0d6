#pragma once

#include <optional>

#include "game/shooter/Framework/BaseBehaviour.h"
#include "game/shooter/Player/PlayerSettings.h"

namespace engine {
class CharacterController;
struct Ray;
}  // namespace engine

namespace Brackwater {

class HandHitWeapons;
class IGrenade;
class TimeClick;
class UIHitButton;
struct HandHitAttackData;
enum class BulletOwnerType;

/// The character that the user plays; one to a scene, beside a character controller and an animator.
/// It moves as `InputController` says, obeys the requests of the hub, and reports on the hub what it does.
class PlayerBehaviour : public BaseBehaviour {
public:
    struct DamageFallPlayer {
        float _damageFall = 1;  ///< Times `damageFactor`, the damage for each metre a second of the landing.
        float damageFactor = 1;
        float limitFall = 20;  ///< Metres a second up to which a landing is harmless.
        bool isFall = false;
    };

    /// What took hit points last; the screen after a death names it.
    struct Harm {
        std::string cause;  ///< As it ends "Killed by ...": "a raider", "a fall".
        Ref<Transform> attacker;  ///< Whoever dealt it, when someone did.
    };

    static constexpr float MaxHP = 100;
    static constexpr float deadlyGrenadeDistance = 2;  ///< Metres within which a bursting grenade kills the player.
    static constexpr int noWeapon = -1;

    static inline Ref<PlayerBehaviour> instance;
    /// Nothing raises it yet.
    static inline Event<> OnHandHitWeaponAttackerEvent;

    PlayerMovementSettings movementSettings;
    PlayerCrouchSettings crouchSettings;
    PlayerGrenadeSettings grenadeSettings;
    PlayerWeaponSettings weaponSettings;
    PlayerSettingsIK ikSettings;
    PlayerSounds sounds;
    PlayerAnimationParameters animationParameters;
    DamageFallPlayer damageFallPlayer;
    /// The share of its damage that a shot deals when the main camera does not show the one who fired it: behind the
    /// player, or off to the side, a shooter wears him down only slowly, and he has time to turn and find it.
    float unseenShotShare = 1;
    /// Game seconds after an advertisement in which no blow or shot hurts the player: what stood beside him as it
    /// came does not strike before he has found the keys again.
    float graceAfterAd = 0;
    float underAttackMemory = 4;  ///< Game seconds after a hurt for which the player counts as under attack.
    /// Metres within which a foe that has the player as its target keeps him in a fight, whether or not it strikes,
    /// where it has a way to him.
    float threatDistance = 8;
    /// Metres of the longest way on foot by which such a foe still counts as on his side: one behind a locked gate or
    /// across a wall, which would have to go a long way round or has none, is in no fight with him.
    float threatWay = 16;
    /// Metres a second towards him at and over which a foe that has him as its target runs at him.
    float chargeSpeed = 1;
    /// Metres between his body's upright axis and a standing foe's of a man's size (more for a bigger one, such as the
    /// boss) within which he walks no nearer to one ahead of his step, within `foeAheadAngle` degrees of it: its arms,
    /// held out before it, would reach into his body and its head into his. He slides past it instead; one that steps
    /// up to him is not pushed off. One whose feet stand more than half his height over or under his own, on another
    /// level, keeps him from nothing.
    float foeRoom = 1.15f;
    float foeAheadAngle = 45;
    /// Metres between his body and that of a foe beside his way, farther aside than `foeAheadAngle`, that he keeps as
    /// he passes it: a hand's breadth, so that he goes round it rather than brush through its arms, and still passes
    /// between two that stand a little more than two bodies apart.
    float foeBesideGap = 0.2f;
    /// Game seconds in which a question put to him is read and answered: a foe that runs at him from no farther than
    /// its run covers in them strikes before he is done with it.
    float questionTime = 4;
    /// Metres beyond `threatDistance` within which a foe with a way to him keeps a question from being put, though not
    /// from standing once put: one a few steps farther off turns on him as soon as it sees him, and would take the
    /// question away under the finger on its way to an answer.
    float askMargin = 5;
    int MaxWeaponCount = 9;
    Ref<TimeClick> timeClickJumpButton;
    Ref<UIHitButton> uiHitButton;
    Ref<Brackwater::HandHitWeapons> handHitWeapons;  ///< The unarmed attacks.
    Ref<CombatUnit> CombatUnitMy;

    void Construct(Ref<ObjectPool> pool, Shared<IAnalyticsProvider> analyticsProvider,
                   Shared<GrenadeModule> grenadeModule, Shared<AdvertisingModule> advertisingModule);
    void Construct(Shared<DamageRegistrationHelper> damageRegistrationHelper);
    static Ref<PlayerBehaviour> GetInstance() { return instance; }

    // State
    bool IsAlive() const { return alive; }
    bool IsAiming() const { return aiming; }
    bool IsRunning() const { return running; }
    bool IsCrouching() const { return crouching; }
    bool IsJumping() const { return jumping; }
    bool IsGrounded() const { return grounded; }
    bool IsThrowingGrenade() const { return throwingGrenade; }
    bool IsReloading() const { return reloading; }
    bool IsSwapingWeapon() const { return swappingWeapon; }
    bool IsUnarmedMode() const { return unarmed; }
    /// Stays false: real vehicles take the whole character out of play instead.
    bool IsDrivingVehicle() const { return driving; }
    /// The player does not set these three itself.
    bool IsFire() const { return firing; }
    void SetIsFire(bool value) { firing = value; }
    Vec3 FirePoint() const { return firePoint; }
    void SetFirePoint(Vec3 point) { firePoint = point; }
    Ref<SceneObject> FireHitObject() const { return fireHitObject; }
    void SetFireHitObject(Ref<SceneObject> target) { fireHitObject = target; }

    // Movement
    /// How loud the character is, from 0 to 30.
    float Noise() const;
    void OnStartTimeClickJumpButton(float time);
    void OnEndTimeClickJumpButton(float /*time*/) { _jumpingTriggered = false; }

    // Weapons. A change sets the mode and the index at once; the weapon in the hands follows at `UnequipEvent`.
    Ref<PlayerWeapon> CurrentWeaponBehaviour() const { return weaponSettings.CurrentWeapon; }
    int CurrentWeaponIndex() const { return currentWeaponIndex; }
    void SetCurrentWeaponIndex(int index);
    /// Ignores a slot that is empty or not there.
    void SetCurrentWeapon(int weaponIndex);
    /// The same without the checks.
    void SetCurrentWeaponUtiliy(int weaponIndex);
    void HideCurrentWeapon() { ChangeWeaponUtility(true); }
    void ChangeWeaponUtility(bool hideWeapon);
    bool CanPickUpWeapon() const;
    /// Ask `CanPickUpWeapon` first: without an empty slot the weapon is not stored.
    void PickUpWeapon(Ref<PlayerWeapon> newWeapon);
    /// Only a weapon with a `WeaponPickUp` can be dropped.
    void DropWeapon(int dropWeaponIndex);
    /// Makes the number of slots `MaxWeaponCount`.
    void ValidateWeapons();
    /// Aiming with a weapon that has a first-person view.
    bool isLookingThroughScope() const;

    // Unarmed attacks
    Ref<Brackwater::HandHitWeapons> HandHitWeapons() const { return handHitWeapons; }
    int IndexHitWeapon() const { return indexHitWeapon; }
    void SetIndexHitWeapon(int index) { indexHitWeapon = index; }
    /// Where a blow would land.
    Vec3 PositionAttack() const { return positionAttack; }
    /// Strikes, unless a blow is under way.
    void OnHit();

    // Grenades
    Vec3 GetGreandeVelocity() const;
    /// Where a grenade thrown now would start its flight.
    Vec3 GrenadeThrowStart() const;

    // Health
    float GetMaxHP() const { return MaxHP; }
    float GetCurrentHP() const { return hp; }
    void AddDeltaHP(float deltaHP);
    void IncreaseHP(float deltaHP) { AddDeltaHP(deltaHP); }
    void DecreaseHP(float damage) { AddDeltaHP(-damage); }
    void OnBulletHit(Ref<AbstractProjectile> bullet, BulletOwnerType ownerType);
    void GetProjectileDamage(Ref<AbstractProjectile> projectile, BulletOwnerType ownerType);
    /// Hurts at most once in `damageInterval` seconds.
    void OnGasHit(Ref<AbstractProjectile> projectile, float damageInterval, BulletOwnerType ownerType);
    void GetGasDamage(Ref<AbstractProjectile> projectile, BulletOwnerType ownerType);
    void OnDamageHit(float damage);
    /// Deadly within two metres, and harmless beyond.
    void OnGrenadeHit(Ref<IGrenade> grenade);
    void OnZombieHit(Ref<ZombieBehaviour> zombie);
    /// The landing of a big mutant's leap, `damage` strong: a blow as those of its claws are, spared as they are after
    /// an advertisement.
    void OnZombieBlast(Ref<ZombieBehaviour> zombie, float damage);
    void Die();
    const Harm& LastHarm() const { return lastHarm; }
    /// Whether the player is in a fight: hurt within the last `underAttackMemory` seconds, faced by an attacker at
    /// close quarters, striking or waiting its turn, with a way to him for its claws or a leap to come, or the target
    /// of a foe within `threatDistance` that has a way to him no longer than `threatWay`, or of a gunman that sees him
    /// within its gun's reach with no wall between. Something that comes by itself, such as a timed advertisement,
    /// waits for its end.
    bool IsUnderAttack() const;
    /// Whether a live foe that has a way to him stands within `threatDistance`, whatever it is after: one that claws at
    /// a soldier beside the player turns on him next. One beyond the bars of a locked gate that he has come up to, or
    /// across a wall, does not count.
    bool IsFoeNear() const;
    /// Whether a live foe that has him as its target runs at him, at `chargeSpeed` or more, along a way on foot that
    /// it covers in `questionTime` and that is no longer than `threatWay`: a mutant twelve metres off strikes before a
    /// question put to him now is read. One that stands, walks elsewhere or has no way to him does not count; nor does
    /// one after someone else. A timed advertisement does not wait for it.
    bool IsChargedAt() const;
    /// Whether a question put to him now, or a card that comes by itself, would be cut short: he is in a fight, or a
    /// foe is near, as one that claws at a townsman beside him, whose next blow may be his.
    bool IsInDanger() const;
    /// Whether a question put to him now would still stand when he answers it: he is alive and in no fight, no foe is
    /// charging at him, none with a way to him stands within `threatDistance` and `askMargin`, and none that comes at
    /// him gets within `threatDistance` in `questionTime`.
    bool MayBeAsked() const;
    /// Game time of the last loss of health.
    float HurtAt() const { return hurtAt; }
    /// Names the harm that follows, for a caller that goes on to `DecreaseHP`, `OnDamageHit` or `Die`.
    void Blame(std::string cause, Ref<Transform> attacker = nullptr);
    /// Whether the main camera shows `attacker`, a unit standing there, or a gun that it holds: in its picture, and
    /// not hidden behind a wall, a vehicle or another body.
    static bool isInView(const Transform& attacker);
    /// The share of its damage that a foe's shot, blow or flame from `attacker` deals him: `unseenShotShare` while he
    /// is out of the picture, hidden, or at his back, as between the camera and him; else all of it.
    float shareFrom(const Transform& attacker) const;

    // Events of the animation clips
    void StartJumping() { jumping = true; }
    void FinishedJumping() { jumping = false; }
    void LandSound() { sounds.PlaySound(sounds.LandSound); }
    void StartChangingWeapon() { swappingWeapon = true; }
    void FinishChangingWeapon() { swappingWeapon = false; }
    void UnequipEvent();
    void FinishedReloading();
    void GrenadeStartFlying();
    void GrenadeThrown();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onAnimatorIk(int layer) override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    bool isOnFoot() const { return alive && !driving; }
    void listenToHub();
    void onGetInVehicle();
    void onGetOutVehicle();

    // Movement
    void checkGround();
    void walk();
    void run();
    Vec3 localVelocity() const;
    void updateGravity();
    void move();
    /// `step` without what of it would take him nearer than `foeRoom` to a foe ahead of it, or than `foeBesideGap`
    /// between the bodies to one beside it.
    Vec3 keptOffFoes(Vec3 step) const;
    /// Metres between his axis and `foe`'s that he keeps while walking at it: `foeRoom` for a foe of a man's size, and
    /// as much more for a bigger one as its body is wider; or, where it stands beside his way, the two bodies and
    /// `foeBesideGap`.
    float roomFrom(const engine::Collider& foe, bool ahead) const;
    void onJumpRequested();
    void onCrouchRequested();
    void crouch();
    void stand();

    // Weapons
    void takeStartingWeapon();
    bool hasWeaponIn(int slot) const;
    void setUnarmed(bool value);
    void showCurrentWeapon(bool shown);
    void onAimRequested();
    void startAiming();
    /// Ends the aim, and forgets any that was to come.
    void stopAiming();
    /// Takes the sights down, the aim still wanted for when the hands are free.
    void lowerSights();
    void takeWaitingAim();
    /// A reload or a change of weapon is under way, and an aim asked for now waits for its end.
    bool areHandsBusyForAim() const;
    void onFireRequested();
    void onReloadRequested();
    void reloadWhenEmpty();
    void takeWaitingReload();
    void takeWaitingGrenade(bool released);
    void fire();
    void takeWaitingShot();
    void followAim();
    void reload();
    void onSwapWeaponRequested(int slot);
    void takeWaitingSwap();
    /// Another weapon, or the fists, has been chosen, and the one in the hands is still to go.
    bool isChangingWeapon() const;
    void onDropWeaponRequested(int slot);
    void onGrenadeStartThrowRequest();
    void onGrenadeFinishThrowRequest();

    // Unarmed attacks
    Routine trackAttackPoint();
    /// Where a blow lands, for a view along `view`: on the foe that the crosshair is on, within twice the blow's
    /// `distanceAttack` of his chest; else on the nearest foe before him within its reach; else on what the crosshair
    /// is on within that distance; else at `distanceAttack` straight before his chest, or at a wall nearer than that.
    Vec3 attackPoint(const HandHitAttackData& blow, const engine::Ray& view) const;
    /// The living NPC, a foe of his, that `part` is the body or a limb of.
    Ref<ZombieBehaviour> foeOf(const engine::Collider& part) const;
    /// The point nearest his chest of the nearest foe whose body lies within `blow`'s reach (its `distanceAttack`
    /// and the radius of its sphere) and before him, with nothing solid between.
    std::optional<Vec3> foeBefore(Vec3 chest, const HandHitAttackData& blow) const;
    bool isWayClear(Vec3 chest, Vec3 point, Ref<ZombieBehaviour> foe) const;
    Routine attack(int index);
    void windUp(int index, const HandHitAttackData& blow);
    void playHitClip(const HandHitAttackData& blow);
    void strike(engine::Collider& target, const HandHitAttackData& blow);
    void strikeNpc(engine::Collider& target, const CombatUnit& unit, const HandHitAttackData& blow);
    void dent(Ref<ObjectHealth> health, float share, const HandHitAttackData& blow);

    // Health
    /// Takes `damage` from his health, with the sound of a blow. While he is spared after an advertisement it takes
    /// nothing, and answers false: the caller then tells nobody of a hit, since a marker or a word would say that
    /// he lost health.
    [[nodiscard]] bool hurt(float damage);
    /// Names the shooter of a projectile, or what it was.
    static Harm harmOf(const AbstractProjectile& projectile, BulletOwnerType ownerType);
    /// A shot of an NPC on the player's side.
    bool isProofAgainst(const AbstractProjectile& projectile, BulletOwnerType ownerType) const;
    /// A live foe within `threatDistance` with a way to him, or a gunman that sees him within its gun's reach, has the
    /// player as its target.
    bool isHunted() const;
    /// Whether `foe` has a way on foot to him no longer than `threatWay`, or stands where no way can be told and no
    /// wall stands between them.
    bool hasWayToHim(const ZombieBehaviour& foe) const;
    /// Turns him, as he dies, to the nearest heading in which he falls back clear of walls, rather than into one.
    void turnToRoomForFall();

    Ref<engine::CharacterController> controller;
    Ref<engine::Animator> animator;
    Ref<SceneObject> _gravityGun;  ///< Not consulted.
    Ref<ObjectPool> _pool;
    Shared<IAnalyticsProvider> _analyticsProvider;
    Shared<GrenadeModule> _grenadeModule;
    Shared<AdvertisingModule> _advertisingModule;
    Shared<DamageRegistrationHelper> _damageRegistrationHelper;

    bool alive = true;
    bool aiming = false;
    bool running = false;
    bool crouching = false;
    bool jumping = false;  ///< From leaving the ground to landing, as the clips tell it.
    bool grounded = false;
    bool throwingGrenade = false;
    /// A grenade was asked for during a reload, or while the arm followed through the last throw, and comes when the
    /// hands are free; `released` if the button is up again already. `throwAfterAim`: so it was, and the grenade, taken
    /// once the hands were free, is thrown once its arc has been seen.
    struct {
        bool asked = false, released = false, throwAfterAim = false;
    } grenadeAfterReload;
    bool reloading = false;
    /// The aim that the hands owe once they are free: the one that a reload put away, or one asked for during a reload
    /// or a change of weapon, where a second click takes it back, as the toggle does.
    bool aimWhenFree = false;
    bool swappingWeapon = false;
    std::optional<int> swapWhenFree;  ///< A slot asked for while the hands were busy.
    bool reloadWhenFree = false;  ///< A reload asked for while the hands were busy.
    /// The trigger was pressed while the gun could not fire yet. Further presses meanwhile add nothing: each shot is
    /// one that was asked for, and none comes long after the trigger was let go.
    bool shotWaiting = false;
    int lastFireRequestFrame = -2;
    /// A grab of the gravity gun was held when another gun was chosen: the press that goes on fires nothing, and the
    /// gun fires from the next press.
    bool grabHeldOver = false;
    static constexpr int grabLetGoFrames = 2;
    int weaponReadyFrame = -2;  ///< When the last change put a weapon in the hands.
    bool unarmed = false;
    bool driving = false;
    bool firing = false;
    Vec3 firePoint;
    Ref<SceneObject> fireHitObject;

    Vec3 movement;  ///< The level velocity, in the world.
    float _forward = 0;  ///< The smoothed input; so is the next.
    float _strafe = 0;
    float _movementLerpSpeed = 100;
    float _gravity = 0;  ///< The downward speed.
    bool _resetGravity = false;  ///< The present fall has got its starting speed.
    float _resetGravityValue = 1.2f;  ///< That speed.
    bool _jumpingTriggered = false;  ///< The jump is held, and the character rises.
    float _characterControllerInitialHeight = 0;
    Vec3 _characterControllerInitialCenter;

    int currentWeaponIndex = noWeapon;
    Ref<SceneObject> _currentGrenade;
    int indexHitWeapon = 0;
    Vec3 positionAttack;
    int rnd = 0;  ///< The animation of the present blow.
    RoutineHandle tracking;
    RoutineHandle attacking;

    float hp = MaxHP;
    float hurtAt = -engine::infinity;  ///< Game time of the last loss of health.
    float _lastGasDamageTime = 0;  ///< 0 for never.
    Harm lastHarm;
};

}  // namespace Brackwater
