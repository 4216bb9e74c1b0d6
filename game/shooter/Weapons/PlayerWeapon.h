#pragma once

#include <optional>

#include "engine/Physics/RayHit.h"
#include "game/shooter/Weapons/WeaponScopeSettings.h"

namespace Brackwater {

class AimButtonCheckHelper;
class InventoryWeaponUp;

/// A gun of the player: its ammunition, its shot through the centre of the screen, and its aiming view.
/// `PlayerBehaviour` decides when it fires, reloads and aims.
class PlayerWeapon : public engine::Component {
public:
    Ref<AbstractProjectile> BulletPrefab;
    Ref<Transform> BulletPosition;  ///< The muzzle.
    Ref<Transform> ownerTransform;
    /// What the centre of the screen can point at. Leave out whatever the projectile passes through: the muzzle is
    /// beside the view, so a shot at a near NPC's walking capsule goes past its body.
    LayerMask aimLayers = ~LayerMask::of(engine::Layers::ignoreRaycast);
    int MagCapacity = 30;
    int BulletsInMag = 30;
    int bulletsAmount = 30;  ///< The reserve that a refill gives.
    float ShootFrequency = 0.14f;  ///< Seconds between two shots, at any frame rate.

    // Degrees by which each shot kicks the camera up and sideways, and rolls it.
    float MinDeviationAlongY = 0.1f;
    float MaxDeviationAlongY = 0.3f;
    float DeviationAlongX = 0.1f;
    float CameraShakeForce = 3;

    Ref<engine::AudioSource> FireSound;
    List<Shared<engine::AudioClip>> FireSounds;  ///< One is drawn for each shot; without any, the source's own clip.
    Ref<engine::AudioSource> IdleSound;  ///< The dry click.
    Ref<engine::ParticleSystem> FireParticleSystem;
    Ref<Transform> LeftHandIk;  ///< Where the left wrist goes.
    WeaponScopeSettings ScopeSettings;
    Ref<Brackwater::InventoryWeaponUp> inventoryWeaponUp;  ///< The stand that says which weapon this is.
    float BackSpeed = 0.1f;  ///< The share of the way that `ReturnRotationBack` goes in each frame.

    /// After each shot and each reload: the weapon's stand, its reserve and its magazine.
    static inline Event<Ref<Brackwater::InventoryWeaponUp>, int, int> OnFireOutBulletEvent;

    void Construct(Ref<ObjectPool> pool, Shared<AimButtonCheckHelper> aimButtonCheckHelper);

    Ref<Brackwater::InventoryWeaponUp> InventoryWeaponUp() const { return inventoryWeaponUp; }
    int BulletsAmount() const { return bulletsAmount; }
    /// The present reserve, outside the magazine.
    int BulletAll() const { return bulletAll; }
    bool CanShoot() const { return (_canShoot || beatHasCome()) && BulletsInMag > 0; }
    /// Also with an empty reserve: such a reload moves no bullets.
    bool CanReload() const { return _canReload && MagCapacity != BulletsInMag && bulletsAmount > 0; }
    bool IsReloading() const { return _isReloading; }

    void Fire();
    void PlayFireSound();
    void Reload();
    void ReloadFinished();
    /// Fills the magazine and the reserve.
    void ResetBullet() { SetBullet(bulletsAmount, MagCapacity); }
    void SetBullet(int reserve, int bulletsInMag);
    void OnCanShoot() { _canShoot = BulletsInMag > 0; }

    /// Remembers the present pose as that in the hand.
    void UpdateParent();
    void ScopeActive();
    void ScopeDisactivate();
    /// Eases the weapon back to its rotation in the scope view.
    Routine ReturnRotationBack();

    /// What a shot fired now would be aimed at, through the centre of the screen; unset over open sky.
    Ref<SceneObject> AimedAt() const;
    /// The point that a shot fired now would be aimed at: where the line through the centre of the screen meets what
    /// it is on, or far along it over open sky. None without a camera.
    std::optional<Vec3> AimPoint() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override { reportAimButton(false); }

private:
    void validate();
    Routine SubWaitShoot();
    std::optional<engine::RayHit> aimedHit(const engine::Ray& view) const;
    void launchProjectile();
    /// Whether something that is neither a body nor what the view is aimed at lies on the line.
    bool isCovered(Vec3 from, Vec3 to, Ref<engine::Collider> aimedAt) const;
    void reportAimButton(bool active);
    bool hasScopeView() const { return ScopeSettings.IsAimingAvailable && ScopeSettings.IsFPS; }
    bool beatHasCome() const;

    bool _isBallisticWeapon = false;  ///< Lobs its shots, and so aims at nearer things only.
    Ref<Transform> _startParent;
    Vec3 _startLocalPosition;
    Vec3 _startLocalRotation;
    Ref<engine::Camera> _mainCamera;
    bool _canShoot = true;
    double shotDue = 0;  ///< Game time from which the next shot of a held trigger may come.
    bool waitingForBeat = false;  ///< The wait after a shot runs, up to `shotDue`.
    bool _canReload = true;
    bool _isReloading = false;
    bool _isScoping = false;
    int bulletAll = 0;
    float _distanceOfPhysic = 0;  ///< How far ahead it aims when nothing is there.
    Shared<AimButtonCheckHelper> _aimButtonCheckHelper;
    Ref<ObjectPool> _pool;
    RoutineHandle coroutineWaitShoot;
};

}  // namespace Brackwater
