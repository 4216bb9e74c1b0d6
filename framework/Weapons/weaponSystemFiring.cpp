/*
 * Fires the secondary weapon, from the trigger to the projectile. shootWeapon() asks
 * shotIsAllowed(), then fireShot() runs recoil, noise, flash and clip once and calls
 * fireProjectile() for each projectile of each muzzle. A projectile is spawned, turned and given
 * its projectileInfo, and then either flies or is settled at once by a ray. Members such as
 * newProjectileGameObject hold the latest projectile only, as the next one overwrites them.
 * lastShoot paces the fire rate, and updateBurst() sends the later shots of a burst back through
 * shootWeapon(), so they pass the same checks.
 */
#include <algorithm>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Projectiles/projectileInfo.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/fireWeaponSteps.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponSystem.h"

// The secondary weapon's shot: as the main weapon's, with rays of unlimited length on its own layer, no stats and no
// silencer.

namespace Velmora {

using namespace engine;

namespace {

// Used as the length of the rays here, so the layer alone limits what a shot can reach.
constexpr float unlimited = std::numeric_limits<float>::infinity();

}  // namespace

void weaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown) {
    if (!shotIsAllowed(shootAtKeyDown)) return;
    fireShot(isThirdPersonView);
    // The release that fires at the locked targets also lets them go. A release that was refused
    // has already returned above and keeps them.
    if (!shootAtKeyDown && weaponSettings.isHommingProjectile && aimingHommingProjectile) releaseHomingTargets();
}

bool weaponSystem::shotIsAllowed(bool shootAtKeyDown) {
    if (!IKWeaponManager->weaponCanFire() || IKWeaponManager->isWeaponMoving() || reloading) return false;

    weaponInfo& settings = weaponSettings;
    // The ability comes before the ammunition check, so its press or release action runs with an
    // empty magazine too. It does not run while the weapon is moving or reloading, as those cases
    // have returned above.
    if (settings.weaponWithAbility) {
        if (shootAtKeyDown)
            fireIfAuthored(settings.useDownButton, settings.downButtonAction);
        else
            fireIfAuthored(settings.useUpButton, settings.upButtonAction);
    }

    if (getClipSize() <= 0) {
        // With a reserve the update reloads; without one a press or a release clicks.
        if (getRemainAmmo() <= 0 && !settings.infiniteAmmo) playDryFireSound();
        return false;
    }
    // Strictly later: after a shot at 10 s with a fireRate of 0.2, the next one goes only once the
    // clock is past 10.2 s.
    if (!(Time::now() > lastShoot + settings.fireRate)) return false;
    if (settings.shootAProjectile || settings.launchProjectile) weaponsManager->setVisibleToAIState(true);

    if (!fireWeaponShots::homingLetsShotGo(settings.isHommingProjectile, shootAtKeyDown, !locatedEnemies.empty(),
                                           aimingHommingProjectile))
        return false;
    // While the fire clip is marked as playing forward or back, the shot is refused.
    // updateFireAnimation() steps that clip and must keep running for the weapon to fire again.
    return !(weaponHasAnimation && (animationForwardPlayed || animationBackPlayed));
}

void weaponSystem::fireShot(bool isThirdPersonView) {
    weaponInfo& settings = weaponSettings;
    // Works on shootingBurst and currentBurstAmount, which updateBurst() reads afterwards to fire
    // the rest of the burst.
    fireWeaponShots::startBurst(settings, shootingBurst, currentBurstAmount);

    fireWeaponShots::shakeCameraForShot(*weaponsManager, *IKWeaponManager);
    IKWeaponManager->startRecoil(isThirdPersonView);
    IKWeaponManager->setLastTimeMoved();
    if (settings.shakeUpperBodyWhileShooting)
        weaponsManager->checkShakeUpperBodyRotationCoroutine(settings.shakeAmount, settings.shakeSpeed);
    IKWeaponManager->setShotCameraNoise();

    makeShotNoise();
    playShotSound();
    if (settings.useMuzzleFlash && settings.muzzleFlahsLight)
        restart(muzzleFlashCoroutine,
                fireWeaponShots::flashLightObject(settings.muzzleFlahsLight, settings.muzzleFlahsDuration));
    spawnMuzzleParticles();
    // Tested once, from the first muzzle, and the answer holds for every projectile of this shot.
    const bool crossing = checkCrossingSurface(isThirdPersonView);

    if (weaponHasAnimation && weaponAnimation) {
        fireWeaponShots::playFireClip(*weaponAnimation, settings.animation, settings.animationSpeed);
        animationForwardPlayed = true;
        if (settings.cockSoundAudioElement.clip) playSound(settings.cockSoundAudioElement);
    }
    // Marks the casings of this shot as still due; ejectShells() sets it back to true.
    shellCreated = false;

    // Read once, so every projectile of the shot is given the same forwardDirection.
    const Vec3 cameraForward = mainCameraTransform->forward();
    // A muzzle costs one round however many projectiles leave it: two muzzles with
    // projectilesPerShoot at 8 fire 16 projectiles for 2 rounds. The magazine is not looked at
    // again between muzzles, so a last round still fires both.
    for (int muzzle = 0; muzzle < settings.projectilePosition.count(); muzzle++) {
        for (int shot = 0; shot < settings.projectilesPerShoot; shot++) fireProjectile(muzzle, crossing, cameraForward);
        useRoundOfShot();
        lastShoot = Time::now();
        destroyShellsTimer = 0;
    }
    // With no muzzle the loop above does not run, so a weapon with an ability has its pacing and
    // its casing timer set here.
    if (settings.weaponWithAbility) {
        lastShoot = Time::now();
        destroyShellsTimer = 0;
    }

    if (settings.applyForceAtShoot) {
        forceDirection =
            fireWeaponShots::shooterPush(*mainCameraTransform, settings.forceDirection, settings.forceAmount);
        weaponsManager->externalForce(forceDirection);
    }
}

void weaponSystem::spawnMuzzleParticles() {
    const weaponInfo& settings = weaponSettings;
    if (!settings.shootParticles) return;
    for (const Ref<Transform>& muzzle : settings.projectilePosition) {
        newMuzzleParticlesClone = fireWeaponShots::spawnAtMuzzle(
            settings.shootParticles, muzzle, projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
        if (weaponsManager->isFirstPersonActive()) weaponsManager->setWeaponPartLayer(newMuzzleParticlesClone);
    }
}

bool weaponSystem::checkCrossingSurface(bool isThirdPersonView) {
    const weaponInfo& settings = weaponSettings;
    // An empty muzzle list has to return here, because the test below reads the first muzzle.
    if (isThirdPersonView || !settings.checkCrossingSurfacesOnCameraDirection || settings.projectilePosition.empty())
        return false;
    return fireWeaponShots::muzzleCrossesSurface(
        mainCameraTransform->position(), settings.projectilePosition[0]->position(), mainCameraTransform->forward(),
        unlimited, layer, &hitCamera, &hitWeapon);
}

void weaponSystem::fireProjectile(int muzzleIndex, bool crossing, Vec3 cameraForward) {
    const weaponInfo& settings = weaponSettings;
    currentProjectilePosition = settings.projectilePosition[muzzleIndex];
    newProjectileGameObject =
        fireWeaponShots::spawn(weaponProjectile, currentProjectilePosition->position(), mainCameraTransform->rotation(),
                               projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
    currentProjectileSystem = newProjectileGameObject->getComponent<projectileSystem>();
    // Pooled projectiles are used again, so what the last flight left is reset before anything of
    // this shot is set.
    currentProjectileSystem->checkToResetProjectile();

    // The muzzle is off the camera's line, so the projectile is turned to the point the camera
    // looks at. A launched one gets its own course instead. A trigger collider is kept in hit but
    // does not turn the projectile.
    if (!settings.launchProjectile && !crossing) {
        const std::optional<RayHit> target =
            Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), unlimited, layer);
        if (target) hit = *target;
        if (target && !target->collider->isTrigger() && !settings.fireWeaponForward)
            newProjectileGameObject->transform().lookAt(target->point);
    }

    currentProjectileRigidbody = currentProjectileSystem->mainRigidbody;
    // launchProjectileBody() works on this member, so the body has to be found before the launch:
    // the projectile's own field first, then its object.
    if (!currentProjectileRigidbody) currentProjectileRigidbody = newProjectileGameObject->getComponent<Rigidbody>();
    if (settings.launchProjectile) launchProjectileBody();

    // The spread is added after lookAt(), which would otherwise replace it. The angles are kept
    // for resolveRayCastShot(), whose ray does not read the projectile's rotation.
    Vec3 spread = Vec3::zero;
    if (settings.useProjectileSpread) {
        spread = getSpreadAmount();
        newProjectileGameObject->transform().rotate(spread);
    }

    newProjectileInfo = createProjectileInfo(cameraForward);
    // The projectile must hold its info before it is settled by a ray or starts to fly.
    currentProjectileSystem->setProjectileInfo(newProjectileInfo);

    fireWeaponSteps::aimShotAtItsTarget(*this, muzzleIndex);

    // When the muzzle reaches through a surface, a projectile starting there could miss it, so
    // even a weapon with flying projectiles is settled by a ray from the camera.
    if (settings.useRayCastShoot || crossing)
        resolveRayCastShot(crossing, spread);
    else
        currentProjectileSystem->initializeProjectile();
}

void weaponSystem::launchProjectileBody() {
    const weaponInfo& settings = weaponSettings;
    // Gravity and forces do not move a kinematic body, so it stays put while its course is worked
    // out.
    currentProjectileRigidbody->setKinematic(true);
    fireWeaponShots::fallAlongNormal(*newProjectileGameObject, weaponsManager->getCurrentNormal());

    if (settings.useParableSpeed) {
        const std::optional<RayHit> target =
            Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), unlimited, layer);
        // On a miss aimedZone keeps the point of an earlier throw, so objectiveFound is set on
        // each throw to tell whether the point belongs to this one.
        objectiveFound = bool(target);
        if (target) aimedZone = target->point;
    }

    fireWeaponShots::launch how;
    how.useParableSpeed = settings.useParableSpeed;
    how.aimedZone = aimedZone;
    how.objectiveFound = objectiveFound;
    how.cameraForward = mainCameraTransform->forward();
    how.cameraRig = Ref(playerCameraGameObject->transform());
    how.useMaxDistanceWhenNoSurfaceFound = settings.useMaxDistanceWhenNoSurfaceFound;
    how.maxDistanceWhenNoSurfaceFound = settings.maxDistanceWhenNoSurfaceFound;
    // Without a direction of its own, a thrown shot goes where the camera looks.
    how.direction = settings.parableDirectionTransform ? settings.parableDirectionTransform->forward()
                                                       : mainCameraTransform->forward();
    how.speed = settings.projectileSpeed;
    fireWeaponShots::launchBody(*currentProjectileRigidbody, newProjectileGameObject->transform(), how);
}

Vec3 weaponSystem::getSpreadAmount() {
    const weaponInfo& settings = weaponSettings;
    // Later cases replace earlier ones. Take spreadAmount 3 and lowerSpreadAmount 1 with the
    // weapon carried in first person: not aiming gives 3, aiming gives 0 without useSpreadAming, 1
    // with it and useLowerSpreadAiming, and 3 with it alone. When no case applies the amount stays
    // 0.
    float amount = 0;
    if (carryingWeaponInFirstPerson) amount = settings.spreadAmount;
    if (carryingWeaponInThirdPerson)
        amount = settings.sameSpreadInThirdPerson ? settings.spreadAmount : settings.thirdPersonSpreadAmount;
    if (aimingInFirstPerson) {
        if (!settings.useSpreadAming)
            amount = 0;
        else if (settings.useLowerSpreadAiming)
            amount = settings.lowerSpreadAmount;
    }
    return fireWeaponShots::randomSpread(amount);
}

Shared<projectileInfo> weaponSystem::createProjectileInfo(Vec3 cameraForward) {
    const weaponInfo& settings = weaponSettings;
    const playerWeaponsManager& manager = *weaponsManager;
    // Each projectile gets a record of its own, so a later shot does not alter that of one already
    // in flight.
    auto info = makeShared<projectileInfo>();
    fireWeaponShots::copyCommonShotSettings(settings, *info);
    fireWeaponShots::copySwitchedShotSettings(settings, *info, false);
    // The extra damage is added before the multiplier: 10 with 5 extra and a multiplier of 2 gives
    // 30, not 25.
    info->projectileDamage = (settings.projectileDamage + manager.extraDamageStat) * manager.damageMultiplierStat;
    info->owner = playerControllerGameObject;
    info->targetToDamageLayer = manager.targetToDamageLayer;
    info->targetForScorchLayer = manager.targetForScorchLayer;
    info->impactDecalIndex = impactDecalIndex;
    info->forwardDirection = cameraForward;
    info->useRemoteEventOnObjectsFound = useRemoteEventOnObjectsFound;
    info->remoteEventNameList = remoteEventNameList;
    info->useRemoteEventOnObjectsFoundOnExplosion = useRemoteEventOnObjectsFoundOnExplosion;
    info->remoteEventNameOnExplosion = remoteEventNameOnExplosion;
    info->projectilesPoolEnabled = projectilesPoolEnabled;
    info->maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
    return info;
}

void weaponSystem::resolveRayCastShot(bool crossing, Vec3 spread) {
    Vec3 origin = mainCameraTransform->position();
    Vec3 direction = mainCameraTransform->forward();
    // The ray starts at the camera unless the weapon fires along its own forward. With a crossed
    // surface the camera is used regardless, because a ray from the muzzle could begin beyond that
    // surface.
    if (weaponSettings.fireWeaponForward && !crossing) {
        origin = currentProjectilePosition->position();
        direction = transform().forward();
    }
    if (spread != Vec3::zero) direction = Quat::euler(spread) * direction;
    if (const std::optional<RayHit> target = Physics::castRay(origin, direction, unlimited, layer)) {
        currentProjectileSystem->rayCastShoot(target->collider, target->point, direction);
        return;
    }
    // A ray that meets nothing still leaves a spawned projectile behind, so it is started and then
    // ended, in that order.
    currentProjectileSystem->initializeProjectile();
    currentProjectileSystem->destroyProjectile();
}

void weaponSystem::useRoundOfShot() {
    if (sharesAmmo()) {
        // The main weapon's magazine, never below empty, and its displays.
        mainPlayerWeaponSystem->useAmmo(1);
        return;
    }
    // As on the main weapon, two muzzles on a last round leave the magazine empty, not below.
    weaponSettings.clipSize = std::max(0, weaponSettings.clipSize - 1);
    showMagazineOnPanel();
}

void weaponSystem::lockHomingTargets() {
    if (!aimingHommingProjectile) return;
    fireWeaponShots::lockHomingTarget(locatedEnemies, weaponSettings.projectilePosition.count(), *mainCameraTransform,
                                      unlimited, *weaponsManager, playerControllerGameObject,
                                      weaponSettings.tagToLocate, weaponSettings.locatedEnemyIconName);
}

void weaponSystem::releaseHomingTargets() {
    fireWeaponShots::releaseHomingTargets(locatedEnemies, *weaponsManager);
    // With the flag cleared, lockHomingTargets() adds no more targets until aiming starts again.
    aimingHommingProjectile = false;
}

void weaponSystem::updateBurst() {
    if (!shootingBurst) return;
    // The same waits as in shotIsAllowed(), tested here as well because fireBurstShot() also
    // handles the burst's count and should be called only when a shot can go.
    if (!(Time::now() > lastShoot + weaponSettings.fireRate)) return;
    if (weaponHasAnimation && (animationForwardPlayed || animationBackPlayed)) return;
    // A burst shot has no button press to bring the view with it, so the view is read afresh for
    // each one.
    const bool thirdPerson = !weaponsManager->isFirstPersonActive();
    fireWeaponShots::fireBurstShot(currentBurstAmount, shootingBurst,
                                   [&](bool shootAtKeyDown) { shootWeapon(thirdPerson, shootAtKeyDown); });
}

}  // namespace Velmora
