/*
 * Turns a trigger press, a release or a running burst into projectiles. shootWeapon asks
 * shotIsAllowed and then calls fireShot, which handles recoil, shake, noise, sound and flash
 * before it loops over the muzzles with fireProjectile. A projectile is spawned, aimed, given its
 * gravity, spread and projectileInfo, and then either resolved at once as a ray or initialized to
 * fly. The projectile being built lives in members such as newProjectileGameObject and
 * currentProjectileSystem, so the helpers rely on fireProjectile having set them first. lastShoot
 * paces shots, bursts and dry fire alike.
 */
#include "engine/Animation/ClipPlayer.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Projectiles/projectileInfo.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/fireWeaponSteps.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

// The trigger and the shot: the guards of a press or release, what a shot does in its order, and each projectile of it.

namespace Velmora {

using namespace engine;

namespace {

/// A third-person wall test starts this far behind the muzzle, in metres.
constexpr float wallTestBehindMuzzle = 0.4f;
/// The muzzle-in-wall test reaches this much further than the weapon's rays.
constexpr float crossingTestExtraLength = 2;

}  // namespace

// The result is the number of seconds between shots, not shots per second, so a smaller value
// fires faster: a fireRate of 0.2 with a multiplier of 0.5 gives 0.1 s.
float playerWeaponSystem::getFireRate() {
    return weaponSettings.fireRate * weaponsManager->fireRateMultiplierStat;
}

// The hold action skips the guards of shotIsAllowed, so it also fires during a reload or with an
// empty magazine. The down and up actions of the same weapon are fired inside those guards.
void playerWeaponSystem::checkWeaponAbilityHoldButton() {
    if (weaponSettings.weaponWithAbility) fireIf(weaponSettings.useHoldButton, weaponSettings.holdButtonAction);
}

bool playerWeaponSystem::isShootingBurst() {
    return shootingBurst;
}

bool playerWeaponSystem::isAimingWeapon() {
    return aimingInThirdPerson || aimingInFirstPerson;
}

bool playerWeaponSystem::weaponIsMoving() {
    return IKWeaponManager->isWeaponMoving();
}

bool playerWeaponSystem::isWeaponOnRecoil() {
    return IKWeaponManager->isWeaponOnRecoil();
}

Ref<IKWeaponSystem> playerWeaponSystem::getIKWeaponSystem() {
    return IKWeaponManager;
}

void playerWeaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown) {
    if (!shotIsAllowed(shootAtKeyDown)) return;
    fireShot(isThirdPersonView, shootAtKeyDown);
}

// More than a query: on its way it can fire the ability button events, draw reserve ammunition
// from the inventory, play the dry-fire click, switch weapons and make the shooter visible to the
// AI. Call it once per press or release, and not merely to ask whether a shot is possible.
bool playerWeaponSystem::shotIsAllowed(bool shootAtKeyDown) {
    if (!IKWeaponManager->weaponCanFire() || IKWeaponManager->isWeaponMoving() || reloading ||
        reloadingWithAnimationActive)
        return false;

    weaponInfo& settings = weaponSettings;
    // Fired before the ammunition and interval tests, so an ability weapon reacts to its button
    // even when no shot follows.
    if (settings.weaponWithAbility) {
        if (shootAtKeyDown)
            fireIf(settings.useDownButton, settings.downButtonAction);
        else
            fireIf(settings.useUpButton, settings.upButtonAction);
    }

    if (settings.weaponUsesAmmo && settings.clipSize < 1) {
        // With a reserve left the update reloads; a press never does.
        if (shootAtKeyDown && settings.remainAmmo == 0 && !settings.infiniteAmmo) {
            // The inventory may refill remainAmmo, which is why the reserve is tested again below.
            // The click and the weapon change happen only if it is still 0.
            if (isUseRemainAmmoFromInventoryActive()) weaponsManager->setWeaponRemainAmmoFromInventory(Ref(*this));
            if (settings.remainAmmo == 0) {
                playDryFireSound();
                if (!weaponsManager->pauseWeaponReloadActive && weaponsManager->changeToNextWeaponIfAmmoEmpty)
                    weaponsManager->changeToNextWeaponWithAmmo();
            }
        }
        // An empty magazine ends the request here on a press and on a release, whatever the
        // reserve holds.
        return false;
    }

    // The comparison is strict: with lastShoot at 10.0 and an interval of 0.2, a shot at exactly
    // 10.2 is still refused.
    if (!(Time::now() > lastShoot + getFireRate())) return false;
    if (settings.shootAProjectile || settings.launchProjectile) weaponsManager->setVisibleToAIState(true);

    if (!fireWeaponShots::homingLetsShotGo(settings.isHommingProjectile, shootAtKeyDown, !locatedEnemies.empty(),
                                           aimingHommingProjectile))
        return false;

    // While either animation flag is set the fire clip counts as running and holds back the next
    // shot, even if the fire interval is already over.
    return !(weaponHasAnimation && settings.useFireAnimation && (animationForwardPlayed || animationBackPlayed));
}

// Assumes that shotIsAllowed has just agreed, because it tests neither ammunition nor the interval
// itself. The surface test has to come before the muzzle loop, since fireProjectile reads
// weaponCrossingSurface for its aim and for the choice between ray and flight.
void playerWeaponSystem::fireShot(bool isThirdPersonView, bool shootAtKeyDown) {
    weaponInfo& settings = weaponSettings;
    // Receives the burst flag and counter on every shot, including the ones that updateBurst
    // triggers through shootWeapon.
    fireWeaponShots::startBurst(settings, shootingBurst, currentBurstAmount);

    shakeCameraForShot();
    IKWeaponManager->startRecoil(isThirdPersonView);
    IKWeaponManager->setLastTimeMoved();
    // The two kinds of shake exclude each other: a dual weapon with its own shake switched off
    // does not fall back to the single-weapon shake.
    if (usingDualWeapon) {
        if (settings.shakeUpperBodyShootingDualWeapons)
            weaponsManager->checkDualWeaponShakeUpperBodyRotationCoroutine(
                settings.dualWeaponShakeAmount, settings.dualWeaponShakeSpeed, usingRightHandDualWeapon);
    } else if (settings.shakeUpperBodyWhileShooting) {
        weaponsManager->checkShakeUpperBodyRotationCoroutine(settings.shakeAmount, settings.shakeSpeed);
    }
    IKWeaponManager->setShotCameraNoise();

    makeShotNoise();
    playShotSound();

    if (settings.useMuzzleFlash)
        restart(muzzleFlashCoroutine,
                fireWeaponShots::flashLight(settings.muzzleFlahsLight, settings.muzzleFlahsDuration));

    spawnMuzzleParticles(isThirdPersonView);
    checkWeaponCrossingSurface(isThirdPersonView);

    // A weapon authored with a fire clip but without a player for it fires without the clip.
    if (weaponHasAnimation && settings.useFireAnimation && weaponAnimation) {
        fireWeaponShots::playFireClip(*weaponAnimation, settings.animation, settings.animationSpeed);
        // From here shotIsAllowed and updateBurst refuse further shots until the animation flags
        // are cleared.
        animationForwardPlayed = true;
        if (hasSound(settings.cockSoundAudioElement)) playSound(settings.cockSoundAudioElement);
    }
    if (!settings.createShellsOnReload) shellCreated = false;

    // Read once, so the projectiles of one shot share the same surface normal and camera
    // direction.
    const Vec3 currentNormal = weaponsManager->getCurrentNormal();
    const Vec3 cameraForward = mainCameraTransform->forward();
    // Ammunition is spent per muzzle, not per projectile: two muzzles with 8 projectiles per shot
    // send out 16 projectiles and use 2 rounds. A weapon without muzzles spends nothing here.
    for (int muzzle = 0; muzzle < settings.projectilePosition.count(); muzzle++) {
        for (int shot = 0; shot < settings.projectilesPerShoot; shot++)
            fireProjectile(muzzle, currentNormal, cameraForward);
        useRoundOfShot();
        lastShoot = Time::now();
        // Firing sets the casing timer back to 0, so the wait before the casings are cleared
        // starts again.
        destroyShellsTimer = 0;
    }

    // An ability weapon may have no muzzle, in which case the loop above never ran. Setting the
    // time here keeps its fire interval working.
    if (settings.weaponWithAbility) {
        lastShoot = Time::now();
        destroyShellsTimer = 0;
        fireIf(settings.useEventOnFireWeapon, settings.eventOnFireWeapon);
    }

    pushShooter();
    // Only a shot made on release lets the homing targets go, and only after the muzzle loop has
    // sent its projectiles.
    if (!shootAtKeyDown && settings.isHommingProjectile && aimingHommingProjectile) releaseHomingTargets();
    if (useObjectDurability) checkDurabilityOnAttack();
}

void playerWeaponSystem::useRoundOfShot() {
    // A weapon without ammunition keeps counting down, but a magazine never reads below empty: with two muzzles and
    // one round left the second muzzle still fires, and the count stays at 0.
    weaponSettings.clipSize--;
    if (weaponSettings.weaponUsesAmmo && weaponSettings.clipSize < 0) weaponSettings.clipSize = 0;
    refreshAmmoDisplays();
}

void playerWeaponSystem::shakeCameraForShot() {
    if (weaponsManager->useCameraShakeOnShootEnabled)
        fireWeaponShots::shakeCameraForShot(*weaponsManager, *IKWeaponManager);
}

// Spawns one effect per muzzle. newMuzzleParticlesClone is overwritten each time, so afterwards it
// refers to the effect of the last muzzle.
void playerWeaponSystem::spawnMuzzleParticles(bool isThirdPersonView) {
    if (!weaponSettings.shootParticles) return;
    for (const Ref<Transform>& muzzle : weaponSettings.projectilePosition) {
        newMuzzleParticlesClone = fireWeaponShots::spawnAtMuzzle(
            weaponSettings.shootParticles, muzzle, projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
        if (!isThirdPersonView && weaponSettings.setShootParticlesLayerOnFirstPerson)
            weaponsManager->setWeaponPartLayer(newMuzzleParticlesClone);
    }
}

void playerWeaponSystem::checkWeaponCrossingSurface(bool isThirdPersonView) {
    // Cleared first, so that a result from an earlier shot cannot leak into a third-person shot or
    // one with the check switched off. The first muzzle alone is tested, and its answer holds for
    // the whole shot.
    weaponCrossingSurface = false;
    if (isThirdPersonView || !weaponSettings.checkCrossingSurfacesOnCameraDirection ||
        weaponSettings.projectilePosition.empty())
        return;

    // The camera and the muzzle see different things: the muzzle is inside a wall, so the shot resolves as a ray.
    weaponCrossingSurface = fireWeaponShots::muzzleCrossesSurface(
        mainCameraTransform->position(), weaponSettings.projectilePosition[0]->position(),
        mainCameraTransform->forward(), currentRaycastDistance + crossingTestExtraLength, currentLayerToCheck,
        &hitCamera, &hitWeapon);
}

// The order matters. A pooled projectile must be reset before it is configured, the aim comes
// before the spread because lookAt would overwrite the spread turn, and setProjectileInfo precedes
// both endings, which work on the same projectile system.
void playerWeaponSystem::fireProjectile(int muzzleIndex, Vec3 currentNormal, Vec3 cameraForward) {
    weaponInfo& settings = weaponSettings;
    surfaceFound = false;
    currentProjectilePosition = settings.projectilePosition[muzzleIndex];
    // Starts at the muzzle but with the rotation of the camera. If no target is found later, this
    // rotation remains the aim.
    newProjectileGameObject =
        fireWeaponShots::spawn(weaponProjectile, currentProjectilePosition->position(), mainCameraTransform->rotation(),
                               projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
    currentProjectileSystem = newProjectileGameObject->getComponent<projectileSystem>();
    currentProjectileSystem->checkToResetProjectile();
    if (projectileSpecialActionActive)
        currentProjectileSystem->setProjectileSpecialActionActiveState(projectileSpecialActionValue);

    // Three kinds of shot keep the spawn rotation: thrown ones, which get their path from
    // launchProjectileBody, those whose muzzle crosses a surface, and those fired straight along
    // the weapon.
    if (!settings.launchProjectile && !weaponCrossingSurface && !settings.fireWeaponForward)
        aimProjectileAtCameraTarget();

    currentProjectileRigidbody = currentProjectileSystem->mainRigidbody;
    // A projectile whose system names no main body falls back to the Rigidbody on its own object.
    if (!currentProjectileRigidbody) currentProjectileRigidbody = newProjectileGameObject->getComponent<Rigidbody>();

    if (settings.launchProjectile)
        launchProjectileBody(currentNormal);
    else
        adjustProjectileGravity(currentNormal);

    Vec3 spread = Vec3::zero;
    if (settings.useProjectileSpread) {
        spread = getSpreadAmount();
        // A multiplier of 0 or less is ignored, so it leaves the spread at full size and does not
        // remove it. With a multiplier of 0.5, a spread of 4 degrees on an axis becomes 2.
        if (weaponsManager->spreadMultiplierStat > 0) spread *= weaponsManager->spreadMultiplierStat;
        newProjectileGameObject->transform().rotate(spread);
    }

    if (settings.setProjectileMeshRotationToFireRotation)
        currentProjectileSystem->projectileLocalRotation = currentProjectilePosition->localEulerAngles();

    newProjectileInfo = createProjectileInfo(cameraForward);
    currentProjectileSystem->setProjectileInfo(newProjectileInfo);

    fireWeaponSteps::aimShotAtItsTarget(*this, muzzleIndex);

    // A muzzle inside a surface forces the ray even for a weapon that normally sends out flying
    // projectiles. The spread is passed on because the ray is built from the camera or the muzzle
    // and not from the projectile's own rotation.
    if (settings.useRayCastShoot || weaponCrossingSurface)
        resolveRayCastShot(spread);
    else
        currentProjectileSystem->initializeProjectile();
}

// Turns the projectile from the muzzle towards the point the camera looks at, which makes up for
// the offset between the two. On a miss nothing changes: surfaceFound stays false, as
// fireProjectile left it, and the hit members keep their older values.
void playerWeaponSystem::aimProjectileAtCameraTarget() {
    const std::optional<RayHit> target =
        fireWeaponShots::castPastShooter(mainCameraTransform->position(), mainCameraTransform->forward(),
                                         currentRaycastDistance, currentLayerToCheck, playerCollider, true);
    if (!target) return;
    newProjectileGameObject->transform().lookAt(target->point);
    surfaceFound = true;
    surfaceFoundHit = *target;
    hit = *target;
}

// Gathers the values for a thrown shot and hands them to fireWeaponShots::launchBody. It needs
// currentProjectileRigidbody, which fireProjectile sets just before the call. Gravity is adjusted
// first, so the body already has its gravity component when it is launched.
void playerWeaponSystem::launchProjectileBody(Vec3 currentNormal) {
    weaponInfo& settings = weaponSettings;
    currentProjectileRigidbody->setKinematic(true);
    adjustProjectileGravity(currentNormal);

    if (settings.useParableSpeed) {
        // The flag is a member that outlives the shot, so it is cleared before each new search for
        // a target.
        objectiveFound = false;
        if (surfaceFound) {
            aimedZone = surfaceFoundHit.point;
            objectiveFound = true;
        } else if (const std::optional<RayHit> target =
                       fireWeaponShots::castPastShooter(mainCameraTransform->position(), mainCameraTransform->forward(),
                                                        currentRaycastDistance, currentLayerToCheck, playerCollider)) {
            aimedZone = target->point;
            objectiveFound = true;
        }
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

void playerWeaponSystem::adjustProjectileGravity(Vec3 currentNormal) {
    weaponInfo& settings = weaponSettings;
    if (!settings.checkGravitySystemOnProjectile) return;
    // Compares squared lengths, so a normal less than 0.00001 away from straight up counts as
    // normal gravity and needs no extra component. A normal that is off by 0.01 gives 0.0001 and
    // goes on.
    if ((currentNormal - Vec3::up).lengthSquared() < 1e-10f) return;

    Ref<artificialObjectGravity> gravity = newProjectileGameObject->getComponent<artificialObjectGravity>();
    // A component that is already on the object is reused, so a projectile that comes back from
    // the pool does not collect a second one.
    if (!gravity) gravity = Ref(newProjectileGameObject->addComponent<artificialObjectGravity>());
    gravity->setCurrentGravity(-currentNormal);
    // Zero gravity takes precedence: the circumnavigation values are copied only when the player
    // is not in that mode.
    if (weaponsManager->isPlayerOnZeroGravityMode())
        gravity->setZeroGravityActiveState(true);
    else if (settings.checkCircumnavigationValuesOnProjectile)
        VLM_Utils::setGravityValueOnObjectFromPlayerValues(gravity, playerControllerGameObject,
                                                           settings.gravityForceForCircumnavigationOnProjectile);
}

// Gives a random spread for the current view and aim. The amount stays 0 when neither view carries
// the weapon. In third person the free-fire mode decides between the two amounts, not
// aimingInThirdPerson.
Vec3 playerWeaponSystem::getSpreadAmount() {
    const weaponInfo& settings = weaponSettings;
    float amount = 0;
    if (carryingWeaponInFirstPerson)
        amount =
            aimingInFirstPerson ? settings.firstPersonSpreadAmountAiming : settings.firstPersonSpreadAmountNoAiming;
    // Third person is asked second, so it wins when both views claim the weapon.
    if (carryingWeaponInThirdPerson)
        amount = weaponsManager->isUsingFreeFireMode() ? settings.thirdPersonSpreadAmountNoAiming
                                                       : settings.thirdPersonSpreadAmountAiming;
    return fireWeaponShots::randomSpread(amount);
}

// Chooses the origin and direction of the ray in steps, where a later step overrides an earlier
// one: the camera by default, then the muzzle for a weapon that fires forward, then the muzzle
// again if a wall is close in third person.
void playerWeaponSystem::resolveRayCastShot(Vec3 spread) {
    const weaponInfo& settings = weaponSettings;
    const Ref<Transform> muzzle = currentProjectilePosition;
    fireWeaponShots::rayShot shot;
    shot.origin = mainCameraTransform->position();
    shot.direction = mainCameraTransform->forward();
    if (settings.fireWeaponForward && !weaponCrossingSurface) {
        shot.origin = muzzle->position();
        shot.direction = transform().forward();
    }
    if (settings.checkIfSurfacesCloseToWeapon && carryingWeaponInThirdPerson && !weaponsManager->usedByAI) {
        // Starting behind the muzzle lets the ray meet a wall that the muzzle already pokes into.
        // The length counts from that start: with minDistanceToCheck at 1 and both directions
        // equal, the test reaches 0.6 m past the muzzle.
        const Vec3 start = muzzle->position() - muzzle->forward() * wallTestBehindMuzzle;
        if (Physics::castRay(start, mainCameraTransform->forward(), settings.minDistanceToCheck, currentLayerToCheck)) {
            // With a surface this close the shot leaves the muzzle along the weapon, so it cannot
            // hit something that the camera sees past the obstacle.
            shot.origin = muzzle->position();
            shot.direction = transform().forward();
        }
    }
    // Applied last, so the spread bends whichever direction was chosen above.
    if (spread != Vec3::zero) shot.direction = Quat::euler(spread) * shot.direction;

    shot.length = currentRaycastDistance;
    shot.layers = currentLayerToCheck;
    shot.shooter = playerCollider;
    shot.useFakeTrails = settings.useFakeProjectileTrails;
    fireWeaponShots::resolveRayShot(*currentProjectileSystem, shot);
}

void playerWeaponSystem::pushShooter() {
    if (!weaponSettings.applyForceAtShoot) return;
    forceDirection =
        fireWeaponShots::shooterPush(*mainCameraTransform, weaponSettings.forceDirection, weaponSettings.forceAmount);
    weaponsManager->externalForce(forceDirection);
}

// Does nothing unless a homing aim is in progress. releaseHomingTargets ends that aim, so no more
// targets are located until aimingHommingProjectile is set again.
void playerWeaponSystem::lockHomingTargets() {
    if (!aimingHommingProjectile) return;
    fireWeaponShots::lockHomingTarget(locatedEnemies, weaponSettings.projectilePosition.count(), *mainCameraTransform,
                                      currentRaycastDistance, *weaponsManager, playerControllerGameObject,
                                      weaponSettings.tagToLocate, weaponSettings.locatedEnemyIconName);
}

void playerWeaponSystem::releaseHomingTargets() {
    fireWeaponShots::releaseHomingTargets(locatedEnemies, *weaponsManager);
    aimingHommingProjectile = false;
}

// Repeats the interval and animation tests of shotIsAllowed, so fireBurstShot, which is handed the
// burst counter, is not reached while those tests would refuse the shot.
void playerWeaponSystem::updateBurst() {
    if (!shootingBurst) return;
    if (!(Time::now() > lastShoot + getFireRate())) return;
    if (weaponHasAnimation && weaponSettings.useFireAnimation && (animationForwardPlayed || animationBackPlayed))
        return;

    // Asked again for each burst shot, so a change of view in the middle of a burst is followed.
    const bool thirdPerson = !weaponsManager->isFirstPersonActive();
    fireWeaponShots::fireBurstShot(currentBurstAmount, shootingBurst,
                                   [&](bool shootAtKeyDown) { shootWeapon(thirdPerson, shootAtKeyDown); });
}

// Builds a new info object for each projectile, so later changes to the weapon's settings do not
// rewrite the plain values copied into it. The two copy helpers run first and the weapon's own
// values are written after them, so a field that both touch ends with the value set here.
Shared<projectileInfo> playerWeaponSystem::createProjectileInfo(Vec3 cameraForward) {
    const weaponInfo& settings = weaponSettings;
    const playerWeaponsManager& manager = *weaponsManager;
    auto info = std::make_shared<projectileInfo>();
    fireWeaponShots::copyCommonShotSettings(settings, *info);
    fireWeaponShots::copySwitchedShotSettings(settings, *info, true);

    // The extra damage is added before multiplying, so it is scaled too: (20 + 5) * 1.5 gives
    // 37.5, not 35.
    info->projectileDamage = (settings.projectileDamage + manager.extraDamageStat) * manager.damageMultiplierStat;
    info->owner = playerControllerGameObject;
    info->targetToDamageLayer = manager.targetToDamageLayer;
    info->targetForScorchLayer = manager.targetForScorchLayer;
    info->useCustomIgnoreTags = manager.useCustomIgnoreTags;
    info->customTagsToIgnoreList = manager.customTagsToIgnoreList;
    info->impactDecalIndex = impactDecalIndex;
    info->forwardDirection = cameraForward;
    if (useRemoteEventOnObjectsFound) {
        info->useRemoteEventOnObjectsFound = true;
        info->remoteEventNameList = remoteEventNameList;
    }
    if (useRemoteEventOnObjectsFoundOnExplosion) {
        info->useRemoteEventOnObjectsFoundOnExplosion = true;
        info->remoteEventNameOnExplosion = remoteEventNameOnExplosion;
    }
    info->allowDamageForProjectileOwner = settings.allowDamageForProjectileOwner;
    info->projectilesPoolEnabled = projectilesPoolEnabled;
    info->maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
    // The slice values are copied only when slicing is on; otherwise these fields keep what they
    // already had.
    if (settings.sliceObjectsDetected) {
        info->sliceObjectsDetected = true;
        info->layerToSlice = settings.layerToSlice;
        info->useBodyPartsSliceList = settings.useBodyPartsSliceList;
        info->bodyPartsSliceList = settings.bodyPartsSliceList;
        info->maxDistanceToBodyPart = settings.maxDistanceToBodyPart;
        info->randomSliceDirection = settings.randomSliceDirection;
        info->showSliceGizmo = settings.showSliceGizmo;
        info->activateRigidbodiesOnNewObjects = settings.activateRigidbodiesOnNewObjects;
        info->useGeneralProbabilitySliceObjects = settings.useGeneralProbabilitySliceObjects;
        info->generalProbabilitySliceObjects = settings.generalProbabilitySliceObjects;
    }
    return info;
}

}  // namespace Velmora
