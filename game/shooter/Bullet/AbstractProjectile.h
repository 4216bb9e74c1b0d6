#pragma once

#include <optional>

#include "game/shooter/Bullet/BulletOwnerType.h"

namespace Brackwater {

/// A pooled shot. A gun puts it at the muzzle, looking at the aim point, and calls `Initialize`; from then on it flies
/// by itself and tests every stretch before it covers it, until a hit, its range or its lifetime ends the flight.
class AbstractProjectile : public engine::Component {
public:
    static constexpr float Offset = 0.01f;  ///< Metres by which an impact effect is lifted off the surface.

    void Construct(Ref<ObjectPool> pool, Shared<Brackwater::DamageRegistrationHelper> damageRegistrationHelper);

    /// Only ballistic projectiles use `launchPoint` and `launchVelocity`.
    void Initialize(Ref<Transform> ownerTransform, BulletOwnerType ownerType, Ref<Transform> masterOfBullet,
                    Vec3 launchPoint, Vec3 targetPoint, Vec3 launchVelocity);
    /// Where the shot really starts, when that is not the muzzle: the first step also tests the stretch from there to
    /// the muzzle, so that what the muzzle is already inside at point-blank range is hit and not passed through, and
    /// a wall or a bar that the muzzle reaches past stops the shot. That stretch passes the shooter's own body, and
    /// meets only what lies on `layers`: a gun aimed at a body past a door post beside its holder reaches past the
    /// post, as the view does. Call it after `Initialize`.
    void StartFrom(Vec3 origin, LayerMask layers = LayerMask::all) {
        _shotOrigin = origin;
        _shotOriginLayers = layers;
    }
    /// Tests the first `length` metres of a straight flight at once, as it is fired, rather than in the physics steps
    /// of the frames that follow. A shot at a foe within a claw's reach so meets the part that the crosshair is on
    /// where the picture showed it: a frame later the foe's swing has carried a forearm or a reeling head off the line,
    /// and the shot passed it by while the crosshair showed red. Call it after `Initialize`.
    void HitAhead(float length);
    /// The middle of `shooter`'s body, level with `muzzle`: where a gun's shot starts, with `StartFrom`.
    static Vec3 BodyLevelWith(const Transform& shooter, Vec3 muzzle);
    /// Ends the flight and returns the projectile to the pool.
    virtual void TryRemove();

    /// Of this shot, with its critical roll.
    int Damage();
    /// The shooter.
    virtual Ref<Transform> OwnerTransform() const { return owner; }
    void SetOwnerTransform(Ref<Transform> shooter) { owner = shooter; }
    /// The gun of an NPC; unset for the player's shots.
    Ref<Transform> MasterOfBullet() const { return master; }
    void SetMasterOfBullet(Ref<Transform> gun) { master = gun; }
    Shared<Brackwater::DamageRegistrationHelper> DamageRegistrationHelper() const { return _damageRegistrationHelper; }

protected:
    /// Tests one stretch of the flight, and deals with what it meets.
    virtual void TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) = 0;

    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;

    std::optional<engine::RayHit> castStretch(Vec3 origin, Vec3 direction, float maxDistance) const;
    /// A part of the shooter: his own figure, or a limb of the NPC that fired.
    bool isShootersOwn(const engine::Collider& part) const;
    void stopAt(const engine::RayHit& hit);
    int rolledDamage() const;
    /// What the shot has struck: the collider's own object, or, for a shape that only rays meet, such as the drawn body
    /// or a bar of a car's cage, the body that it belongs to, whose hull it stands for.
    static Transform& struck(const engine::RayHit& hit);
    /// `Damage`, lessened by the armour of a health that lies on `target` itself.
    float damageAgainst(const Transform& target);
    /// Hands the hit to the player or to an NPC's body part, if it is one of them.
    void hitCharacter(const engine::RayHit& hit);
    /// Throws the body that was hit forward and up, and staggers the NPC that it may belong to.
    void throwUpward(const engine::RayHit& hit);
    /// Loosens the hold of an NPC's animation on its ragdoll for a while. Does nothing without an NPC.
    void stagger(Ref<ZombieBehaviour> npc, float pinWeight = 0.6f, float duration = 1);
    /// Lets the push given to the body of `npc` in this frame fell it as any blow would.
    static void strike(Ref<ZombieBehaviour> npc);
    /// Shows a pooled effect on the surface, looking along its normal.
    void showImpact(Ref<engine::ParticleSystem> effect, const engine::RayHit& hit, Ref<Transform> parent = nullptr);
    void RegisterPlayerHit() const;
    /// Who fired it, as the death screen would name them, for a barrel that its damage sets off: the player's own
    /// shots are named, the others not.
    std::string_view firedBy() const { return _ownerType == BulletOwnerType::Player ? "your own shot" : ""; }

    int _baseDamage = 0;
    float _criticalChance = 0;  ///< The chance that a shot is *not* critical: tuned templates rely on that.
    int _criticalMultiplier = 0;  ///< 0 counts as 1.
    float _force = 1800;  ///< The push given to rigid bodies.
    LayerMask _hitLayers;
    float _lifeTime = 0;  ///< Seconds. Every template must set it: at 0 the first physics step ends the flight.
    float _speed = 100;  ///< Metres a second of straight flight.
    float _distance = 100;  ///< Metres of straight flight that are left.

    BulletOwnerType _ownerType = BulletOwnerType::Enemy;
    Ref<ObjectPool> _pool;
    Shared<Brackwater::DamageRegistrationHelper> _damageRegistrationHelper;
    bool _isCritical = false;
    bool _isBallistic = false;

private:
    void TrySetCriticalDamage();
    void flyStraight();
    void flyArc();
    Routine ReturnChangedPinWeight(float delay, Ref<ZombieBehaviour> npc);

    Ref<Transform> owner;
    Ref<Transform> master;
    Vec3 _targetPoint;
    Vec3 _launchPoint;
    Vec3 _launchVelocity;
    std::optional<Vec3> _shotOrigin;  ///< Tested up to the muzzle in the first step, then cleared.
    LayerMask _shotOriginLayers = LayerMask::all;
    LayerMask _stretchLayers = LayerMask::all;  ///< Of the stretch being tested, besides the hit layers.
    bool _testingFromBody = false;  ///< The stretch being tested is that from the shooter's body to the muzzle.
    bool _initialized = false;  ///< In flight.
    float _currentLifeTime = 0;
    float _startDistance = 0;
};

}  // namespace Brackwater
