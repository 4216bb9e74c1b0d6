#include "game/shooter/Weapons/PlayerWeapon.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Bullet/BallisticsUtils.h"
#include "game/shooter/Inventory/InventoryWeaponUp.h"
#include "game/shooter/Player/ViewRay.h"
#include "game/shooter/Weapons/AimButtonCheckHelper.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float dryClickDelay = 0.4f;  ///< Seconds.
constexpr float settledAngle = 0.005f;  ///< Degrees.

// Metres
constexpr float straightAimDistance = 100;
constexpr float ballisticAimDistance = 30;
constexpr float ballisticSearchDistance = 20;

constexpr float ballisticSpeed = 16;

/// The layer of the parts of NPCs' bodies.
int bodyLayer() {
    return Layers::named("Ragdoll");
}
constexpr float ballisticGravity = 9.81f;

/// Metres short of the aim point within which nothing counts as in the way of the muzzle: the surface that the
/// crosshair is on.
constexpr float coverMargin = 0.05f;

/// Metres beside the crosshair's line within which a shot goes into a foe that claws at the player, about the width of
/// a head and a half: so near, the line passes over its head or its shoulder where the picture shows it under the
/// crosshair, and a blow that makes it reel takes it lower still.
constexpr float closeFoeMargin = 0.3f;
/// Metres from the player within which a foe counts as clawing at him: the longest reach of a claw, and a step.
constexpr float closeFoeReach = 3.3f;

/// Metres short of the part of a close foe that the crosshair is on at which a shot along the line of sight sets off.
constexpr float closeShotLead = 0.3f;

/// Where a shot from `muzzle` at what the view meets goes. On a body part within a foe's reach, halfway from where the
/// view meets it to its middle: so near, the muzzle sees the part from well beside the camera, and a line to the
/// point where the view meets the edge of a foe's head only grazes that edge, and passes it by once the head has
/// moved on a little by the time that the shot flies. Parts are boxes, balls and capsules, whose middle is within
/// them. Farther off the two lines run all but together, and the shot goes where the view meets the part.
Vec3 shotPointOn(const RayHit& aimed, Vec3 muzzle) {
    if (aimed.collider->object().layer() != bodyLayer() || distance(aimed.point, muzzle) > closeFoeReach)
        return aimed.point;
    return lerp(aimed.point, aimed.collider->bounds().center, 0.5f);
}

}  // namespace

void PlayerWeapon::Construct(Ref<ObjectPool> pool, Shared<AimButtonCheckHelper> aimButtonCheckHelper) {
    _pool = pool;
    _aimButtonCheckHelper = aimButtonCheckHelper;
}

void PlayerWeapon::onCreate() {
    validate();
    _mainCamera = Camera::main();
    _distanceOfPhysic = _isBallisticWeapon ? ballisticAimDistance : straightAimDistance;
}

void PlayerWeapon::validate() {
    ShootFrequency = std::max(ShootFrequency, 0.0f);
    MaxDeviationAlongY = std::max(MaxDeviationAlongY, 0.0f);
    MinDeviationAlongY = clamp(MinDeviationAlongY, 0, MaxDeviationAlongY);
    MagCapacity = std::max(MagCapacity, 0);
    BulletsInMag = clampInt(BulletsInMag, 0, MagCapacity);
    bulletsAmount = std::max(bulletsAmount, 0);
}

void PlayerWeapon::onEnable() {
    reportAimButton(true);
    OnCanShoot();
    if (_isReloading) ReloadFinished();
}

void PlayerWeapon::onStart() {
    OnCanShoot();
    if (ScopeSettings.IsAimingAvailable) UpdateParent();
}

void PlayerWeapon::reportAimButton(bool active) {
    if (!inventoryWeaponUp) return;

    const WeaponUnitType kind = inventoryWeaponUp->WeaponModelData().weaponUnitType;
    if (kind == WeaponUnitType::W_01_Assault_Rifle || kind == WeaponUnitType::W_05_Sniper)
        _aimButtonCheckHelper->SetAimButtonState(active);
}

void PlayerWeapon::SetBullet(int reserve, int bulletsInMag) {
    bulletAll = reserve;
    BulletsInMag = bulletsInMag;
    OnCanShoot();
}

void PlayerWeapon::Fire() {
    // The wait of the last shot may have reached its beat without waking yet.
    coroutineWaitShoot.stop();
    coroutineWaitShoot = start(SubWaitShoot());
}

bool PlayerWeapon::beatHasCome() const {
    // Routines wake after the frame's updates, where the trigger is read: a gun that waited for its routine fired a
    // frame late at every shot, a fifth fewer shots at 15 frames a second.
    return waitingForBeat && !_isReloading && Time::preciseNow() >= shotDue;
}

Routine PlayerWeapon::SubWaitShoot() {
    const bool loaded = CanShoot();
    _canShoot = false;
    waitingForBeat = false;
    if (loaded) {
        --BulletsInMag;
        OnFireOutBulletEvent(inventoryWeaponUp, bulletAll, BulletsInMag);
        PlayFireSound();
        FireParticleSystem->stop();
        FireParticleSystem->play();
        launchProjectile();
        // A shot that follows the last as soon as it may, a frame or two after it was allowed, keeps the beat: or a
        // held trigger would fire the slower, the lower the frame rate.
        const double now = Time::preciseNow();
        shotDue = (now - shotDue <= 2 * Time::delta() ? shotDue : now) + ShootFrequency;
        waitingForBeat = true;
        co_await seconds(static_cast<float>(std::max(0.0, shotDue - now)));
        waitingForBeat = false;
    } else {
        co_await seconds(dryClickDelay);
        IdleSound->play();
    }
    // A reload that began during the wait must not be fired through.
    _canShoot = !_isReloading;
}

void PlayerWeapon::PlayFireSound() {
    FireSound->stop();
    if (!FireSounds.empty()) FireSound->clip = FireSounds[Random::range(0, FireSounds.count())];
    FireSound->play();
}

std::optional<RayHit> PlayerWeapon::aimedHit(const Ray& view) const {
    const std::optional<RayHit> hit =
        castPast(ownerTransform, view, _isBallisticWeapon ? ballisticSearchDistance : infinity, aimLayers);
    if (_isBallisticWeapon || (hit && hit->collider->object().layer() == bodyLayer())) return hit;
    // Past a foe at his side, into what lies beyond it: the shot goes into the foe, unless the line meets something
    // nearer first.
    const std::optional<RayHit> foe = castAtCloseFoe(ownerTransform, view, closeFoeMargin, closeFoeReach, aimLayers);
    return foe && (!hit || foe->distance < hit->distance) ? foe : hit;
}

Ref<SceneObject> PlayerWeapon::AimedAt() const {
    const Ref<Camera> camera = _mainCamera ? _mainCamera : Camera::main();
    if (!camera) return nullptr;

    const auto hit = aimedHit(viewRay(*camera));
    return hit ? Ref<SceneObject>(hit->collider->object()) : nullptr;
}

std::optional<Vec3> PlayerWeapon::AimPoint() const {
    const Ref<Camera> camera = _mainCamera ? _mainCamera : Camera::main();
    if (!camera) return std::nullopt;

    const Ray view = viewRay(*camera);
    const std::optional<RayHit> aimed = aimedHit(view);
    return aimed ? aimed->point : view.at(_distanceOfPhysic);
}

bool PlayerWeapon::isCovered(Vec3 from, Vec3 to, Ref<Collider> aimedAt) const {
    const Vec3 way = to - from;
    const float reach = way.length() - coverMargin;
    if (reach <= 0) return false;

    // Bodies are in the way of the shot as much as of the view: the nearer foe takes it.
    const auto covers = [&](const RayHit& hit) {
        return hit.collider != aimedAt && hit.collider->object().layer() != bodyLayer() &&
               !(ownerTransform && hit.collider->transform().isWithin(ownerTransform));
    };
    return Physics::castRay(from, way, reach, aimLayers, Triggers::Ignore, covers).has_value();
}

void PlayerWeapon::launchProjectile() {
    if (!_mainCamera) _mainCamera = Camera::main();
    const Ray view = viewRay(*_mainCamera);
    const std::optional<RayHit> aimed = aimedHit(view);
    const Vec3 seen = aimed ? aimed->point : view.at(_distanceOfPhysic);
    const Ref<Collider> aimedAt = aimed ? aimed->collider : nullptr;
    // The muzzle reaches past the player's body: the shot starts inside it, at the muzzle's height, so that what the
    // muzzle is already inside at point-blank range is hit.
    Vec3 muzzle = BulletPosition->position();
    const Vec3 body = ownerTransform ? AbstractProjectile::BodyLevelWith(*ownerTransform, muzzle) : muzzle;
    // The muzzle is lower than the eye and swings with the arms: the car at the player's side, or a wall corner, that
    // the view looks past may lie across the shot's way to what the crosshair is on, or hold the muzzle itself. The
    // shot then leaves from the line of sight, beside the muzzle, and goes where the crosshair is. That is the line
    // from the camera to what the crosshair is on, which the crosshair found clear: for a close foe beside the
    // crosshair, the line to the middle of its part, not the crosshair's own, from which a bar of a car's cage beside
    // the foe would take every shot while the crosshair shows red.
    //
    // So too for a foe within a claw's reach of the muzzle. The muzzle stands well beside the camera, or ahead of a foe
    // at his shoulder: a line from it to the head under the crosshair crosses the arm that the foe reaches out at him,
    // or its chest, first, or starts past the foe altogether. Along the line of sight the first part met is the one
    // that the crosshair is on; the shot sets off on it short of that part, where the foe stands nearer the camera
    // than the muzzle.
    const bool atCloseFoe = !_isBallisticWeapon && aimed && aimed->collider->object().layer() == bodyLayer() &&
                            distance(aimed->point, muzzle) <= closeFoeReach;
    const bool fromSight =
        !_isBallisticWeapon && (atCloseFoe || isCovered(body, muzzle, aimedAt) || isCovered(muzzle, seen, aimedAt));
    if (fromSight) {
        const Vec3 toSeen = seen - view.origin;
        const Vec3 sight = toSeen.length() > 1e-4f ? toSeen.normalized() : view.direction.normalized();
        float depth = dot(muzzle - view.origin, sight);
        if (atCloseFoe) {
            // Where the line of sight goes into the part: for a foe beside the crosshair, what it sees is the middle.
            const std::optional<RayHit> entry = aimedAt->castRay({view.origin, sight}, toSeen.length());
            depth = std::min(depth, (entry ? entry->distance : toSeen.length()) - closeShotLead);
        }
        muzzle = view.origin + sight * std::max(depth, 0.0f);
    }
    // Along the line of sight the shot meets what the view meets, where the view meets it; at a close foe it goes
    // into the part from there, as from the muzzle.
    const Vec3 target = aimed && (!fromSight || atCloseFoe) ? shotPointOn(*aimed, muzzle) : seen;
    const Vec3 velocity =
        BallisticsUtils::LaunchVelocity(BallisticTrajectoryType::Low, muzzle, target, ballisticSpeed, ballisticGravity);

    const Ref<AbstractProjectile> projectile = _pool->Get(BulletPrefab, nullptr, false);
    projectile->transform().setPose(muzzle, Quat::lookRotation((target - muzzle).normalized()));
    projectile->Initialize(ownerTransform, BulletOwnerType::Player, nullptr, muzzle, target, velocity);
    // At a close foe the shot meets the part where the crosshair saw it, in this frame, not where its swing has
    // carried it by the next physics step.
    if (atCloseFoe) projectile->HitAhead(distance(muzzle, target) + closeShotLead);
    // With the crosshair on a body, only bodies stop it on its way to the muzzle: a door post or a wall corner beside
    // him, which the view looks past, would take a shot meant for the foe beyond.
    // From the line of sight short of a close foe, nothing lies between the shot and the part that the crosshair is on,
    // while from his body it would cross the arm that the foe reaches out at him.
    if (ownerTransform && !atCloseFoe) {
        const bool onBody = aimed && aimed->collider->object().layer() == bodyLayer();
        projectile->StartFrom(body, onBody || fromSight ? LayerMask::of(bodyLayer()) : LayerMask::all);
    }
}

void PlayerWeapon::Reload() {
    _canShoot = false;
    _canReload = false;
    _isReloading = true;
}

void PlayerWeapon::ReloadFinished() {
    const int add = std::min(MagCapacity - BulletsInMag, bulletAll);
    BulletsInMag += add;
    bulletAll -= add;
    OnFireOutBulletEvent(inventoryWeaponUp, bulletAll, BulletsInMag);
    _canShoot = true;
    _canReload = true;
    _isReloading = false;
}

void PlayerWeapon::UpdateParent() {
    _startParent = transform().parent();
    _startLocalPosition = transform().localPosition();
    _startLocalRotation = transform().localEulerAngles();
}

void PlayerWeapon::ScopeActive() {
    if (!hasScopeView()) return;

    const Transform& pose = *ScopeSettings.WeaponLocalPositionRotation;
    transform().setParent(ScopeSettings.WeaponParent);
    transform().setLocalPose(pose.localPosition(), pose.localRotation());
    if (ScopeSettings.Hands) ScopeSettings.Hands->setActive(true);
    _isScoping = true;
}

void PlayerWeapon::ScopeDisactivate() {
    if (!hasScopeView()) return;

    transform().setParent(_startParent);
    transform().setLocalPose(_startLocalPosition, Quat::euler(_startLocalRotation));
    if (ScopeSettings.Hands) ScopeSettings.Hands->setActive(false);
    _isScoping = false;
}

Routine PlayerWeapon::ReturnRotationBack() {
    while (_isScoping) {
        const Transform& pose = *ScopeSettings.WeaponLocalPositionRotation;
        if (std::abs(deltaAngle(transform().localEulerAngles().x, pose.localEulerAngles().x)) <= settledAngle) {
            transform().setLocalRotation(pose.localRotation());
            co_return;
        }
        transform().setLocalRotation(slerp(transform().localRotation(), pose.localRotation(), BackSpeed));
        co_await nextFrame();
    }
}

}  // namespace Brackwater
