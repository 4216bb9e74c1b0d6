/*
 * Turns the fire input into shots. The input methods feed shootWeapon, which checks state,
 * magazine and fire interval, then marks lock-on targets, switches on a beam, or spawns
 * projectiles at each firing point. The freshly spawned projectile sits in the currentProjectile
 * members, through which the ray-cast, seeker and launch code reach it, so one shot must be set up
 * before the next is spawned. A launched projectile is only prepared at firing time;
 * updateLaunchSequence throws it once the launcher's clip has ended. Beams, casings and auto-fire
 * keep their own state between calls and rely on their update methods being run repeatedly.
 */
#include <algorithm>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Light.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/explosiveBarrel.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Projectiles/projectileInfo.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleLaser.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "framework/Weapons/fireWeaponShots.h"

namespace Velmora {

using namespace engine;

namespace {

/// The aim rays from the camera pass through triggers, such as the zone round the vehicle in which a character may
/// get in, which the camera looks through from behind.
constexpr Triggers aimThroughTriggers = Triggers::Ignore;
/// A ray-cast shot lands this far out from the surface it hits, metres.
constexpr float rayHitSurfaceOffset = 0.02f;
/// A launcher's projectile rests in it turned this way.
constexpr Vec3 restingProjectileAngles{0, 0, -90};
/// The velocity change of a lobbed projectile with nothing to aim at.
constexpr float lobWithoutTargetSpeed = 100;
/// A parabolic launch covers this many metres a second of straight distance.
constexpr float parableThrowSpeed = 20;
// Serves both as the guard before a division by length and as the distance at which a throw counts
// as already at its target.
constexpr float shortestVector = 1e-5f;
/// Casings go this many seconds after the last ejection.
constexpr float shellsLifetime = 3;

// getParableSpeed relies on the zero result: a target straight above or below leaves no level
// part, and dividing by its length would give invalid numbers.
Vec3 normalizedOrZero(Vec3 vector) {
    const float length = vector.length();
    return length > shortestVector ? vector / length : Vec3::zero;
}

// Compares squared lengths, so vectors less than 0.00001 apart count as equal. It recognises a
// zero spread and the (-1, -1, -1) marker of getParableSpeed without an exact float comparison.
bool sameVector(Vec3 a, Vec3 b) {
    return (a - b).lengthSquared() < 1e-10f;
}
}  // namespace

// May return null, which applyRecoil takes to mean no push.
Ref<Transform> vehicleWeaponSystem::currentVehicleCameraTransform() const {
    if (!vehicleCameraManager) return nullptr;
    return vehicleCameraManager->getCurrentCameraTransform();
}

// Without a HUD manager no hit is recognised as the vehicle's own, so a ray-cast shot then takes
// its first hit, whatever it is.
bool vehicleWeaponSystem::hitsThisVehicle(const RayHit& hit) const {
    return hudManager && hudManager->checkIfDetectSurfaceBelongToVehicle(hit.collider);
}

// The fire input

void vehicleWeaponSystem::inputShootWeapon() {
    if (!weaponsEnabled || !weaponsActivate) return;
    const vehicleWeapons* weapon = currentWeapon();
    if (weapon && weapon->automatic) shootWeapon(true);
}

void vehicleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton) {
    if (!weaponsEnabled || !weaponsActivate) return;
    if (holdingButton) {
        shootWeapon(true);
        return;
    }
    // The release goes to shootWeapon first because a lock-on weapon fires on it, and that shot
    // writes lastShoot. Zeroing lastShoot afterwards lets the next press fire without waiting: at
    // game time 50 with a fireRate of 2, the test becomes 50 > 0 + 2.
    shootWeapon(false);
    lastShoot = 0;
    const vehicleWeapons* weapon = currentWeapon();
    if (usingLaser && weapon && weapon->clipSize > 0) changeWeaponLaserState(false);
}

// One firing attempt

void vehicleWeaponSystem::shootWeapon(bool shootAtKeyDown) {
    // A release only matters while lock-on targets are being marked. This stands before the pause
    // check so that shootingPreviously is cleared even when firing is refused.
    if (!shootAtKeyDown && !aimingHomingProjectile) {
        shootingPreviously = false;
        return;
    }
    if (!weaponsActivate || weaponsPaused) return;
    vehicleWeapons* weapon = currentWeapon();
    if (!weapon) return;
    // An empty magazine ends the attempt before any effect is made, so the sound, flash and recoil
    // below belong to real shots.
    if (weapon->clipSize <= 0) {
        if (weapon->autoReloadWhenClipEmpty) autoReload();
        return;
    }
    // The comparison is strict: after a shot at 10.0 with a fireRate of 0.5, an attempt at 10.5 is
    // refused and one at 10.51 passes. The release of a lock-on weapon has to pass it too.
    if (!(Time::now() > lastShoot + weapon->fireRate)) return;
    shootingPreviously = true;

    // Holding the input only opens the marking phase, in which markHomingTarget gathers targets.
    // Neither lastShoot nor the ammunition is touched until the release comes through here with
    // shootAtKeyDown false.
    if (weapon->isHommingProjectile && shootAtKeyDown) {
        aimingHomingProjectile = true;
        return;
    }
    // A release that gets this far was marking. With no target marked, or with a weapon now
    // selected that does not lock on, marking is called off and no round is used.
    if (!shootAtKeyDown && (!weapon->isHommingProjectile || locatedEnemies.empty())) {
        aimingHomingProjectile = false;
        shootingPreviously = false;
        checkShotShake();
        return;
    }

    checkShotShake();
    // A beam is only switched on here. Its ammunition, shot sound and fire interval are handled in
    // updateLaser for as long as it burns.
    if (weapon->isLaser) {
        changeWeaponLaserState(true);
        return;
    }
    playWeaponSoundEffect(true);
    createMuzzleFlash();

    if (weapon->weapon && !weapon->animation.empty() && weapon->weaponAnimation) {
        if (weapon->launchProjectile) {
            // The playback speed doubles as the launch phase: 1 means firing, -1 means swinging
            // back. It is set to 1 again because the previous launch left it at -1, and
            // updateLaunchSequence would otherwise take this launch for a finished one.
            weapon->weaponAnimation->setSpeed(weapon->animation, 1);
            // The spawned projectile takes the model's place in the launcher; the model is shown
            // again when the return animation has ended.
            if (weapon->projectileModel) weapon->projectileModel->setActive(false);
        }
        weapon->weaponAnimation->play(weapon->animation);
    }

    const Vec3 gravityNormal = gravityControlManager ? gravityControlManager->getCurrentNormal() : Vec3::up;
    // The list is copied: a firing point may be taken away by what a shot sets off.
    const List<Ref<Transform>> firingPoints = weapon->projectilePosition;
    // The index is handed on because it also picks the lock-on target, so a missing point is
    // skipped without shifting the others. useAmmo is called per firing point, not per projectile:
    // two points with projectilesPerShoot at 3 spawn six projectiles but call it twice.
    for (int i = 0; i < firingPoints.count(); i++) {
        if (!firingPoints[i]) continue;
        shootProjectiles(firingPoints[i], i, gravityNormal);
        useAmmo();
        lastShoot = Time::now();
        checkIfEnableWeaponCursor();
        applyRecoil();
    }
    createShells();

    // The marks are cleared only after the loop, since shootProjectiles reads both
    // aimingHomingProjectile and locatedEnemies. Clearing them earlier would leave the projectiles
    // without targets.
    if (weapon->isHommingProjectile && !shootAtKeyDown && aimingHomingProjectile) {
        if (!locatedEnemies.empty()) removeLocatedEnemiesIcons();
        aimingHomingProjectile = false;
    }
}

// Needs a chosen weapon, which shootWeapon has checked: the record is dereferenced without a test.
// The last projectile spawned stays in the currentProjectile members for the launch sequence.
void vehicleWeaponSystem::shootProjectiles(Ref<Transform> firingPoint, int pointIndex, Vec3 gravityNormal) {
    vehicleWeapons& weapon = *currentWeapon();
    for (int shot = 0; shot < weapon.projectilesPerShoot; shot++) {
        if (!weapon.projectileToShoot) return;
        currentProjectile =
            fireWeaponShots::spawn(weapon.projectileToShoot, firingPoint->position(), firingPoint->rotation(),
                                   projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
        currentProjectileSystem = currentProjectile->getComponent<projectileSystem>();
        if (currentProjectileSystem) {
            // A pooled object may carry the state of an earlier flight, so it is reset before this
            // shot's settings are given to it.
            currentProjectileSystem->checkToResetProjectile();
            currentProjectileRigidbody = currentProjectileSystem->mainRigidbody;
        }

        Transform& projectile = currentProjectile->transform();
        if (!weapon.launchProjectile) {
            // The ray starts at the camera, but the projectile starts at the muzzle, so it is
            // turned to face the point the driver sees. With a muzzle one metre left of the camera
            // and a target 50 metres ahead, that is about 1.1 degrees to the right. With no hit,
            // or while the weapon is not yet aligned, it keeps the firing point's rotation.
            const std::optional<RayHit> aim = Physics::castRay(currentMainCameraPosition, projectileDirectionToLook,
                                                               infinity, layer, aimThroughTriggers);
            if (aim && !aim->collider->isTrigger() && aimingCorrectly && !weapon.fireWeaponForward)
                projectile.lookAt(aim->point);
        } else if (!launchingProjectile) {
            prepareLaunch(firingPoint, gravityNormal);
        }

        // Drawn after the aim is set, because lookAt replaces the whole rotation and would wipe
        // the spread out. The same draw goes to resolveRayCastShot, so the ray and the visible
        // projectile share one deviation.
        const Vec3 spread = weapon.useProjectileSpread ? setProjectileSpread() : Vec3::zero;
        if (!sameVector(spread, Vec3::zero)) projectile.setRotation(projectile.rotation() * Quat::euler(spread));

        // The settings must be in place before the projectile is started or resolved below. Each
        // projectile gets its own record, so none shares later changes with another.
        if (currentProjectileSystem) currentProjectileSystem->setProjectileInfo(setProjectileInfo());

        // The target is looked for from the firing point, so each point may find a different one.
        // With none found the projectile simply flies without a target.
        if (weapon.isSeeker) {
            closestEnemy = setSeekerProjectileInfo(firingPoint->position());
            if (closestEnemy) {
                Log::info("{}", closestEnemy->name());
                if (currentProjectileSystem) currentProjectileSystem->setEnemy(closestEnemy);
            }
        }

        // A ray-cast shot is settled within this call, while any other projectile is started here
        // and goes on by itself.
        if (weapon.useRayCastShoot) {
            if (currentProjectileSystem) resolveRayCastShot(firingPoint, spread);
        } else if (currentProjectileSystem) {
            currentProjectileSystem->initializeProjectile();
        }

        if (aimingHomingProjectile && !locatedEnemies.empty() && currentProjectileSystem) {
            // Firing point and mark are paired by index. With four points and three marks, points
            // 0 to 2 go after marks 0 to 2 and the projectile of point 3 is removed.
            // markHomingTarget never marks more targets than there are points, so no mark is left
            // over.
            if (pointIndex < locatedEnemies.count()) {
                currentProjectileSystem->setProjectileInfo(setProjectileInfo());
                currentProjectileSystem->setEnemy(locatedEnemies[pointIndex]);
                currentProjectileSystem->initializeProjectile();
            } else {
                currentProjectileSystem->destroyProjectile();
            }
        }
    }
}

// Picks an origin and direction for the shot, casts, and looks again if the first thing met is the
// vehicle itself. Every path ends in either resolve or miss, so the projectile is always finished
// off exactly once.
void vehicleWeaponSystem::resolveRayCastShot(Ref<Transform> firingPoint, Vec3 spread) {
    const vehicleWeapons& weapon = *currentWeapon();
    projectileSystem& projectile = *currentProjectileSystem;
    const Vec3 weaponForward = weapon.weapon ? weapon.weapon->transform().forward() : firingPoint->forward();
    const Quat spreadRotation = Quat::euler(spread);
    const bool spreading = !sameVector(spread, Vec3::zero);

    // The starting choice is straight out of the muzzle. The cases below override it in order, so
    // a later one wins over an earlier one.
    Vec3 origin = firingPoint->position();
    Vec3 direction = weaponForward;
    if (aimingCorrectly && !weapon.fireWeaponForward) {
        origin = currentMainCameraPosition;
        direction = projectileDirectionToLook;
    }
    // With a camera that does not turn with the look input, the shot starts at weaponLookDirection
    // instead. A weapon without a turning base then fires along its own forward, but keeps the
    // origin chosen so far.
    if (!currentCameraUseRotationInput) {
        if (!weapon.fireWeaponForward && weaponLookDirection) {
            origin = weaponLookDirection->position();
            direction = projectileDirectionToLook;
        }
        if (!hasBaseRotation) direction = weaponForward;
    }
    // Applied after all the choices above, so whichever direction won is the one that is spread.
    if (spreading) direction = spreadRotation * direction;

    // The trail ends at the true hit point, while the impact is placed slightly out along the
    // surface normal: a hit on a flat floor at height 0 lands at height 0.02.
    auto resolve = [&](const RayHit& hit, Vec3 shotDirection) {
        if (weapon.useFakeProjectileTrails) projectile.creatFakeProjectileTrail(hit.point);
        projectile.rayCastShoot(hit.collider, hit.point + hit.normal * rayHitSurfaceOffset, shotDirection);
    };
    // The projectile is started only to be removed at once. Its trail is drawn before that, to a
    // point 50 units along the shot, since there is no hit to end it at.
    auto miss = [&] {
        projectile.initializeProjectile();
        if (weapon.useFakeProjectileTrails) {
            projectile.setFakeProjectileTrailSpeedMultiplier(0.3f);
            projectile.setDestroyTrailAfterTimeState(true);
            projectile.creatFakeProjectileTrail(origin + direction * 50);
        }
        projectile.destroyProjectile();
    };

    const std::optional<RayHit> first = Physics::castRay(origin, direction, infinity, layer);
    if (!first) return miss();
    if (!hitsThisVehicle(*first)) return resolve(*first, direction);

    // Looks past the vehicle by listing all hits along the line and taking the first listed one
    // that is not its own. Unlike the first ray this one has a limit: with maxDistanceToRaycastAll
    // at 200, a wall 250 away behind the vehicle's own hull counts as a miss.
    if (weapon.useRaycastAllToCheckSurfaceFound && !weapon.fireWeaponForward) {
        Vec3 secondOrigin;
        Vec3 secondDirection;
        if (currentCameraUseRotationInput) {
            if (aimingCorrectly) {
                secondOrigin = currentMainCameraPosition;
                secondDirection = projectileDirectionToLook.normalized();
            } else {
                secondOrigin = firingPoint->position();
                secondDirection = weaponForward.normalized();
            }
        } else {
            secondOrigin = weaponLookDirection ? weaponLookDirection->position() : firingPoint->position();
            secondDirection = projectileDirectionToLook.normalized();
            if (!hasBaseRotation && mainCameraTransform) secondDirection = mainCameraTransform->forward();
        }
        if (spreading) secondDirection = spreadRotation * secondDirection;
        for (const RayHit& hit :
             Physics::castRayAll(secondOrigin, secondDirection, weapon.maxDistanceToRaycastAll, layer))
            if (!hitsThisVehicle(hit)) return resolve(hit, projectileDirectionToLook);
        return miss();
    }

    // Starting at the muzzle leaves out the vehicle parts that lie between the camera and the
    // weapon. If this ray meets the vehicle as well, the shot is a miss.
    const std::optional<RayHit> fromMuzzle = Physics::castRay(firingPoint->position(), direction, infinity, layer);
    if (fromMuzzle && !hitsThisVehicle(*fromMuzzle)) return resolve(*fromMuzzle, direction);
    miss();
}

Vec3 vehicleWeaponSystem::setProjectileSpread() {
    const vehicleWeapons* weapon = currentWeapon();
    return weapon ? fireWeaponShots::randomSpread(weapon->spreadAmount) : Vec3::zero;
}

// Uses the current record unchecked, so a weapon must have been chosen before the call.
Ref<SceneObject> vehicleWeaponSystem::setSeekerProjectileInfo(Vec3 shootPosition) {
    const vehicleWeapons& weapon = *currentWeapon();
    return applyDamage::setSeekerProjectileInfo(shootPosition, weapon.tagToLocate, usingScreenSpaceCamera,
                                                weapon.targetOnScreenForSeeker, mainCamera, layer,
                                                transform().position(), false, nullptr);
}

// A weapon setting reaches the projectile only through this record. A new one has to be copied
// here or in the fireWeaponShots helpers, or it has no effect on shots. Needs a chosen weapon.
Shared<projectileInfo> vehicleWeaponSystem::setProjectileInfo() {
    const vehicleWeapons& w = *currentWeapon();
    Shared<projectileInfo> made = makeShared<projectileInfo>();
    projectileInfo& to = *made;
    fireWeaponShots::copyCommonShotSettings(w, to);
    to.projectileDamage = w.projectileDamage;
    to.impactDecalIndex = w.impactDecalIndex;

    to.owner = vehicle;
    to.targetToDamageLayer = layer;
    to.targetForScorchLayer = targetForScorchLayer;
    to.useCustomIgnoreTags = useCustomIgnoreTags;
    to.customTagsToIgnoreList = customTagsToIgnoreList;
    to.projectilesPoolEnabled = projectilesPoolEnabled;
    to.maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
    to.forwardDirection = projectileDirectionToLook;

    // A vehicle's weapon hands on the antidote switch only with damage over time.
    const bool defaultAntidote = to.removeDamageOverTimeState;
    // The default is read before this copy and put back after it, so the order of these three
    // statements matters.
    fireWeaponShots::copySwitchedShotSettings(w, to, true);
    if (!w.damageTargetOverTime) to.removeDamageOverTimeState = defaultAntidote;
    // The optional groups are copied only when their switch is on; otherwise the new record keeps
    // its own defaults.
    if (w.useRemoteEventOnObjectsFound) {
        to.useRemoteEventOnObjectsFound = true;
        to.remoteEventNameList = w.remoteEventNameList;
    }
    if (w.useRemoteEventOnObjectsFoundOnExplosion) {
        to.useRemoteEventOnObjectsFoundOnExplosion = true;
        to.remoteEventNameOnExplosion = w.remoteEventNameOnExplosion;
    }
    if (w.sliceObjectsDetected) {
        to.sliceObjectsDetected = true;
        to.layerToSlice = w.layerToSlice;
        to.useBodyPartsSliceList = w.useBodyPartsSliceList;
        to.bodyPartsSliceList = w.bodyPartsSliceList;
        to.maxDistanceToBodyPart = w.maxDistanceToBodyPart;
        to.randomSliceDirection = w.randomSliceDirection;
        to.showSliceGizmo = w.showSliceGizmo;
        to.activateRigidbodiesOnNewObjects = w.activateRigidbodiesOnNewObjects;
        to.useGeneralProbabilitySliceObjects = w.useGeneralProbabilitySliceObjects;
        to.generalProbabilitySliceObjects = w.generalProbabilitySliceObjects;
    }
    return made;
}

// Launched projectiles

void vehicleWeaponSystem::prepareLaunch(Ref<Transform> firingPoint, Vec3 gravityNormal) {
    const vehicleWeapons& weapon = *currentWeapon();
    Transform& projectile = currentProjectile->transform();
    if (weapon.projectileModel) {
        // The projectile rests in the launcher in place of its model until the throw.
        projectile.setParent(firingPoint);
        projectile.setLocalRotation(Quat::euler(restingProjectileAngles));
    }
    if (!currentProjectileRigidbody) currentProjectileRigidbody = currentProjectile->getComponent<Rigidbody>();
    // Kept kinematic until launchCurrentProjectile, so that gravity and collisions do not move it
    // out of the launcher while the clip plays.
    if (currentProjectileRigidbody) currentProjectileRigidbody->setKinematic(true);
    fireWeaponShots::fallAlongNormal(*currentProjectile, gravityNormal);
    // An explosive barrel used as the projectile is armed here and given the vehicle as its owner,
    // along with this weapon's force and radius.
    if (const Ref<explosiveBarrel> barrel = currentProjectile->getComponent<explosiveBarrel>()) {
        barrel->canExplodeState(true);
        barrel->setExplosiveBarrelOwner(vehicle);
        barrel->setExplosionValues(weapon.explosionForce, weapon.explosionRadius);
    }
    // The target point is fixed at the moment of firing. The driver may look elsewhere during the
    // animation and the throw still goes to aimedZone. When nothing is hit, aimedZone keeps an old
    // value, and objectiveFound tells getParableSpeed not to use it.
    if (weapon.useParableSpeed) {
        const std::optional<RayHit> aim =
            Physics::castRay(currentMainCameraPosition, projectileDirectionToLook, infinity, layer, aimThroughTriggers);
        objectiveFound = bool(aim);
        if (aim) aimedZone = aim->point;
    }
    // From here updateLaunchSequence takes over, and shootProjectiles prepares no further launch
    // until this is cleared.
    launchingProjectile = true;
}

// Runs the launch in two phases told apart by the clip's speed. When the forward run ends, the
// projectile is thrown and the clip is played backwards; when the backward run ends, the model
// returns and the launcher is free again.
void vehicleWeaponSystem::updateLaunchSequence() {
    if (!launchingProjectile) return;
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon) return;
    const Vec3 cameraForward = mainCameraTransform ? mainCameraTransform->forward() : transform().forward();
    // With no animation to wait for, the projectile is thrown on the first pass.
    if (!weapon->weapon || weapon->animation.empty()) {
        launchCurrentProjectile(cameraForward);
        launchingProjectile = false;
        return;
    }
    const Ref<ClipPlayer> clip = weapon->weaponAnimation;
    if (!clip || clip->isPlaying(weapon->animation)) return;
    if (clip->speed(weapon->animation) == 1) {
        clip->setSpeed(weapon->animation, -1);
        // Backward playback has to begin at the end of the clip; from time 0 it would have nothing
        // left to play.
        clip->setTime(weapon->animation, clip->length(weapon->animation));
        clip->play(weapon->animation);
        // Detached before the throw, so that the projectile no longer follows the launcher's
        // movement.
        if (currentProjectile) currentProjectile->transform().setParent(nullptr);
        launchCurrentProjectile(cameraForward);
    } else if (clip->speed(weapon->animation) == -1) {
        launchingProjectile = false;
        if (weapon->projectileModel) weapon->projectileModel->setActive(true);
    }
}

void vehicleWeaponSystem::launchCurrentProjectile(Vec3 cameraDirection) {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !currentProjectile) return;
    if (!currentProjectileRigidbody) currentProjectileRigidbody = currentProjectile->getComponent<Rigidbody>();
    if (!currentProjectileRigidbody) return;
    Rigidbody& body = *currentProjectileRigidbody;
    // Must come before the push, since a kinematic body does not respond to forces.
    body.setKinematic(false);
    if (weapon->useParableSpeed) {
        const Vec3 velocity = getParableSpeed(currentProjectile->transform().position(), aimedZone, cameraDirection);
        // The marker means there was neither a surface nor a fallback distance, so the projectile
        // is thrown straight ahead at a fixed speed.
        if (sameVector(velocity, Vec3(-1, -1, -1)))
            body.addForce(currentProjectile->transform().forward() * lobWithoutTargetSpeed, ForceMode::VelocityChange);
        else
            body.addForce(velocity, ForceMode::VelocityChange);
        return;
    }
    // An impulse is divided by the body's mass, unlike the velocity changes above: a
    // projectileSpeed of 50 adds 25 metres a second to a projectile of mass 2.
    if (weapon->parableDirectionTransform)
        body.addForce(weapon->parableDirectionTransform->forward() * weapon->projectileSpeed, ForceMode::Impulse);
}

// Splits the way to the target into a level part and a height, gives both the same flight time,
// and adds the upward speed that makes up for gravity in that time.
Vec3 vehicleWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection) {
    const vehicleWeapons* weapon = currentWeapon();
    // aimedZone means nothing without a hit, so the target is replaced by a point straight ahead
    // at the weapon's maximum distance, or the marker is returned if the weapon does not use one.
    if (!objectiveFound) {
        if (!weapon || !weapon->useMaxDistanceWhenNoSurfaceFound) return Vec3(-1, -1, -1);
        target = origin + cameraDirection * weapon->maxDistanceWhenNoSurfaceFound;
    }
    const Vec3 toTarget = target - origin;
    // A target where the projectile already is would take no time to reach: it is not thrown at all.
    if (toTarget.length() <= shortestVector) return Vec3::zero;
    const Transform& frame = vehicleCameraTransform ? *vehicleCameraTransform : transform();
    const Vec3 up = frame.up();
    // Height is measured along the up axis of the aiming camera, or of this object while no camera
    // has been given.
    const float height = frame.directionToLocal(toTarget).y;
    const Vec3 level = toTarget - up * height;
    // Uses the straight distance, height included: 20 metres take one second and 40 take two. It
    // cannot be zero, because such short throws have already returned.
    const float flightTime = toTarget.length() / parableThrowSpeed;
    const Vec3 levelVelocity = normalizedOrZero(level) * (level.length() / flightTime);
    // Climbing h in time t against gravity g needs h / t + g * t / 2. For a target 40 metres away
    // at the same height, t is 2, the level speed is 20 and, with a gravity of 9.81, the rise is
    // 9.81: after two seconds it has gone up 19.62 and fallen 19.62.
    const float rise = height / flightTime + flightTime * Physics::gravity().length() * 0.5f;
    // What is left of the level velocity along up is taken out, so that rise alone sets the
    // vertical speed.
    return levelVelocity - up * frame.directionToLocal(levelVelocity).y + up * rise;
}

// The arc is shown only for a launcher that asks for it; every other case, including having no
// weapon, ends in hiding it. Calling this after a weapon change therefore also clears the previous
// weapon's arc.
void vehicleWeaponSystem::checkParableTrayectory(bool parableState) {
    const vehicleWeapons* weapon = currentWeapon();
    if (parableState && weapon && weapon->activateLaunchParable && weapon->launchProjectile) {
        if (!parable) return;
        if (weapon->parableTrayectoryPosition) {
            parable->transform().setPosition(weapon->parableTrayectoryPosition->position());
            parable->transform().setRotation(weapon->parableTrayectoryPosition->rotation());
            if (!weapon->projectilePosition.empty()) parable->shootPosition = weapon->projectilePosition[0];
        }
        parable->mainCameraTransform = currentVehicleCameraTransform();
        parable->changeParableState(true);
        return;
    }
    if (parable) parable->changeParableState(false);
}

// Lock-on marks

void vehicleWeaponSystem::markHomingTarget() {
    // Adds at most one mark per call, and no more marks than the weapon has firing points, because
    // each point serves one target.
    const vehicleWeapons* weapon = currentWeapon();
    if (!aimingHomingProjectile || !weapon || locatedEnemies.count() >= weapon->projectilePosition.count()) return;
    homingProjectileRayPosition = usingCameraWithNoInput && weaponLookDirection ? weaponLookDirection->position()
                                  : mainCameraTransform                         ? mainCameraTransform->position()
                                                                                : transform().position();
    const std::optional<RayHit> hit =
        Physics::castRay(homingProjectileRayPosition, projectileDirectionToLook, infinity, layer, aimThroughTriggers);
    if (!hit) return;
    // The hit may be on a limb or another part, so the tag test is made on the whole character or
    // vehicle. The mark itself is the place to shoot at, and duplicates are checked against that
    // place.
    const Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(Ref(hit->collider->object()));
    if (!target || target == vehicle || !weapon->tagToLocate.contains(target->tag())) return;
    const Ref<SceneObject> placeToShoot = applyDamage::getPlaceToShootGameObject(target);
    if (!placeToShoot || locatedEnemies.contains(placeToShoot)) return;
    locatedEnemies.add(placeToShoot);
    VLM_Utils::addElementToPlayerScreenObjectivesManager(currentDriver, placeToShoot, weapon->locatedEnemyIconName);
}

// Null marks are skipped, but the whole list is cleared in any case, so the next marking phase
// starts empty.
void vehicleWeaponSystem::removeLocatedEnemiesIcons() {
    for (const Ref<SceneObject>& mark : List<Ref<SceneObject>>(locatedEnemies))
        if (mark) VLM_Utils::removeElementToPlayerScreenObjectivesManager(currentDriver, mark);
    locatedEnemies.clear();
}

// Automatic fire at tagged targets

void vehicleWeaponSystem::checkAutoShootOnTag() {
    // Decides only whether a valid target is under the camera's forward ray and keeps the answer
    // in autoShootOnTagActive; no shot is fired here. Losing the ray or the weapon ends the state.
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weapon->autoShootOnTag || !mainCameraTransform) return resetAutoShootValues();
    const std::optional<RayHit> hit =
        Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), weapon->maxDistanceToRaycast,
                         weapon->layerToAutoShoot, aimThroughTriggers);
    if (!hit) return resetAutoShootValues();

    currentTargetDetectedOnAutoShootOnTag = Ref(hit->collider->object());
    // An object is judged once, when the ray first comes onto it, and the answer stands while the
    // ray stays there.
    if (previousTargetDetectedOnAutoShootOnTag &&
        previousTargetDetectedOnAutoShootOnTag == currentTargetDetectedOnAutoShootOnTag)
        return;
    previousTargetDetectedOnAutoShootOnTag = currentTargetDetectedOnAutoShootOnTag;
    // A collider may be a part of something larger, so the tag and layer are read from the
    // character or vehicle that owns it, or from the object itself when there is none.
    Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(currentTargetDetectedOnAutoShootOnTag);
    if (!owner) owner = currentTargetDetectedOnAutoShootOnTag;
    const bool qualifies = weapon->autoShootTagList.contains(owner->tag()) ||
                           (weapon->shootAtLayerToo && weapon->layerToAutoShoot.contains(owner->layer()));
    if (qualifies)
        autoShootOnTagActive = true;
    else if (autoShootOnTagActive)
        resetAutoShootValues();
}

// Acts like letting go of the fire input, and only if automatic fire was on, so it does not
// disturb a shot the driver is holding by hand. Forgetting the previous target lets the same
// object be judged afresh later.
void vehicleWeaponSystem::resetAutoShootValues() {
    if (!autoShootOnTagActive) return;
    shootWeapon(false);
    previousTargetDetectedOnAutoShootOnTag = nullptr;
    currentTargetDetectedOnAutoShootOnTag = nullptr;
    autoShootOnTagActive = false;
}

// Lasers

Ref<vehicleLaser> vehicleWeaponSystem::laserOfCurrentWeapon() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weapon->weapon) return nullptr;
    // Each weapon keeps the beam under its own object, so that one laser never drives another's.
    if (weaponLasers.count() < weapons.count()) weaponLasers.resize(weapons.count());
    // The reference points into the list, so it is taken only after the resize, which may move the
    // elements. A beam not found is looked for again on the next call.
    Ref<vehicleLaser>& beam = weaponLasers[choosedWeapon];
    // Inactive children are included because a beam may be switched off when it is first needed.
    if (!beam) beam = weapon->weapon->getComponentInChildren<vehicleLaser>(Inactive::Include);
    return beam;
}

void vehicleWeaponSystem::changeWeaponLaserState(bool state) {
    // The beam that burns goes out, even when the driver has changed weapon since it came on.
    const Ref<vehicleLaser> beam = !state && currentVehicleLaser ? currentVehicleLaser : laserOfCurrentWeapon();
    // Without a beam nothing changes: usingLaser stays as it was, so updateLaser does not start
    // spending ammunition on a laser that is not there.
    if (!beam) return;
    // The previous weapon's beam goes out before the new one comes on, since currentVehicleLaser
    // can keep track of only one.
    if (state && currentVehicleLaser && currentVehicleLaser != beam) currentVehicleLaser->changeLaserState(false);
    beam->changeLaserState(state);
    usingLaser = state;
    currentVehicleLaser = state ? beam : nullptr;
}

// Does for a burning beam what shootWeapon does for single shots, using the same lastShoot and
// fireRate. With a fireRate of 0.1, ammunition is used at most about ten times a second, however
// often this runs.
void vehicleWeaponSystem::updateLaser() {
    if (!usingLaser) return;
    vehicleWeapons* weapon = currentWeapon();
    if (!weapon) return;
    if (weapon->clipSize > 0) {
        if (weapon->weaponAnimation) weapon->weaponAnimation->play(weapon->animation);
        if (Time::now() > lastShoot + weapon->fireRate) {
            lastShoot = Time::now();
            checkIfEnableWeaponCursor();
            playWeaponSoundEffect(true);
            useAmmo();
        }
    }
    checkShotShake();
    // Tested again after useAmmo, so a magazine emptied in this very call is dealt with at once.
    if (weapon->clipSize > 0) return;
    if (weapon->autoReloadWhenClipEmpty)
        autoReload();
    else
        changeWeaponLaserState(false);  // An empty beam that will not reload goes out rather than burn on.
}

// Effects

void vehicleWeaponSystem::checkShotShake() {
    const vehicleWeapons* weapon = currentWeapon();
    if (weapon) testWeaponShake(choosedWeapon);
}

// The index is checked because it may come from outside. A weapon with one setting for both views
// uses its third-person values; otherwise the camera's current view picks the values, and each
// view has its own switch.
void vehicleWeaponSystem::testWeaponShake(int weaponIndex) {
    if (weaponIndex < 0 || weaponIndex >= weapons.count() || !vehicleCameraManager) return;
    const vehicleCameraController::shakeSettingsInfo& shake = weapons[weaponIndex].shootShakeInfo;
    if (!shake.useDamageShake) return;
    if (shake.sameValueBothViews) {
        vehicleCameraManager->setCameraExternalShake(shake.thirdPersonDamageShake);
    } else if (vehicleCameraManager->currentState.firstPersonCamera) {
        if (shake.useDamageShakeInFirstPerson)
            vehicleCameraManager->setCameraExternalShake(shake.firstPersonDamageShake);
    } else if (shake.useDamageShakeInThirdPerson) {
        vehicleCameraManager->setCameraExternalShake(shake.thirdPersonDamageShake);
    }
}

void vehicleWeaponSystem::createMuzzleFlash() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weapon->muzzleParticles) return;
    for (const Ref<Transform>& point : List<Ref<Transform>>(weapon->projectilePosition))
        if (point)
            fireWeaponShots::spawnAtMuzzle(weapon->muzzleParticles, point, projectilesPoolEnabled,
                                           maxAmountOfPoolElementsOnWeapon);
}

void vehicleWeaponSystem::enableMuzzleFlashLight() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weapon->useMuzzleFlash) return;
    restart(muzzleFlashRoutine, muzzleFlash());
}

Routine vehicleWeaponSystem::muzzleFlash() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon) co_return;
    if (weapon->muzzleFlahsLight) weapon->muzzleFlahsLight->object().setActive(true);
    // The record pointer from before the wait is not used after it, as the selection may have
    // changed; the weapon is asked for again.
    co_await seconds(weapon->muzzleFlahsDuration);
    // The light put out is that of the weapon current by then.
    if (const vehicleWeapons* now = currentWeapon(); now && now->muzzleFlahsLight)
        now->muzzleFlahsLight->object().setActive(false);
}

void vehicleWeaponSystem::createShells() {
    vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weapon->ejectShellOnShot) return;
    for (const Ref<Transform>& point : List<Ref<Transform>>(weapon->shellPosition)) {
        if (!weapon->shell) break;
        if (!point) continue;
        // A casing sounds like any drop sound but the last, which is never drawn: authored weapons rely on it.
        List<Audio::AudioElement> dropSound;
        if (const int sounds = weapon->shellDropAudioElements.count(); sounds > 0) {
            // With four sounds the bound is 3, so index 0, 1 or 2 is drawn. With a single sound,
            // std::max lifts the bound from 0 to 1, so index 0 can still be drawn.
            newClipToShell = weapon->shellDropAudioElements[Random::range(0, std::max(1, sounds - 1))];
            dropSound.add(newClipToShell);
        }
        const Ref<SceneObject> casing =
            fireWeaponShots::ejectShell(weapon->shell, *point, weapon->shellEjectionForce, projectilesPoolEnabled,
                                        maxAmountOfPoolElementsOnWeapon, nullptr, dropSound, newClipToShell);
        // The cap keeps long bursts from filling the scene, because the timer below does not run
        // out while casings keep coming.
        fireWeaponShots::keepShell(shells, casing, maxShellsOnScene, projectilesPoolEnabled);
        shellsOnSceneToRemove = true;
    }
    // Each ejection restarts the wait, so casings are cleared after a pause in firing rather than
    // each at its own age.
    destroyShellsTimer = 0;
}

// All casings go together: one ejected at second 0 and one at second 2 both disappear shortly
// after second 5. The list is copied before the loop and emptied only once every casing has been
// removed.
void vehicleWeaponSystem::removeDroppedShells() {
    if (!shellsOnSceneToRemove || shells.empty()) return;
    destroyShellsTimer += Time::delta();
    if (destroyShellsTimer <= shellsLifetime) return;
    for (const Ref<SceneObject>& casing : List<Ref<SceneObject>>(shells))
        fireWeaponShots::remove(casing, projectilesPoolEnabled);
    shells.clear();
    destroyShellsTimer = 0;
    shellsOnSceneToRemove = false;
}

// Called once per firing point, so a weapon with two barrels pushes twice per shot. Without a
// custom transform, the push is directed in the frame of the vehicle's current camera.
void vehicleWeaponSystem::applyRecoil() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weapon->applyForceAtShoot || !mainRigidbody) return;
    const Ref<Transform> frame =
        weapon->useCustomTransformToForceShoot ? weapon->customTransformToForceShoot : currentVehicleCameraTransform();
    if (!frame) return;
    // The force is scaled by mass because an impulse is divided by it again, so forceAmount has
    // the same effect on a light and a heavy vehicle. For a forceAmount of 2 and a mass of 1500,
    // the amount handed over is 3000.
    mainRigidbody->addForce(
        fireWeaponShots::shooterPush(*frame, weapon->forceDirection, weapon->forceAmount * mainRigidbody->mass()),
        ForceMode::Impulse);
}

// The manager reference starts empty on each call and is not kept, so the list reflects the scene
// at the time of the call.
void vehicleWeaponSystem::getImpactListInfo() {
    Ref<decalManager> manager;
    fireWeaponShots::listImpactNames(mainDecalManagerName, manager, impactDecalList);
}

}  // namespace Velmora
