/*
 * Fires a simple weapon from trigger input down to each projectile. Input methods end in
 * shootWeapon, which checks magazine, fire rate and animation, plays the effects and calls
 * fireProjectile for each projectile of each muzzle. There a projectile is taken, aimed or
 * launched, given its settings and then either left to fly or resolved at once as a ray. onUpdate
 * does what follows a shot: casings, the fire clip, automatic reload and clearing up.
 * currentProjectile and its system are fields shared by these steps, so they always refer to the
 * projectile fired last.
 */
#include "framework/Weapons/simpleWeaponSystem.h"

#include <algorithm>
#include <limits>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Projectiles/projectileInfo.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/playerWeaponsManager.h"

// The shot of the lightweight firing component: the trigger, each projectile of a shot and its effects.

namespace Velmora {

using namespace engine;

void simpleWeaponSystem::onStart() {
    weaponInfo& settings = weaponSettings;
    settings.InitializeAudioElements();
    if (outOfAmmo) outOfAmmoAudioElement.clip = outOfAmmo;

    // The authored count is the capacity; from here on `clipSize` counts the rounds in the magazine.
    settings.ammoPerClip = settings.clipSize;
    // The capacity has to be copied before this. With 30 authored rounds, ammoPerClip stays 30 and
    // clipSize becomes 0; the other way round the capacity would be 0 too.
    if (settings.startWithEmptyClip) settings.clipSize = 0;

    if (!settings.animation.empty()) {
        weaponHasAnimation = true;
        if (weaponAnimation) weaponAnimation->setSpeed(settings.animation, settings.animationSpeed);
    } else {
        shellCreated = true;  // No casings before the first shot.
    }

    // Kept so that setNormalVelocity can undo any number of reductions.
    originalWeaponSpeed = weaponSpeed;
    settings.auxRemainAmmo = settings.remainAmmo;
    if (mainPlayerWeaponsManager) usingScreenSpaceCamera = mainPlayerWeaponsManager->isUsingScreenSpaceCamera();
    // Unlimited reach for the aiming and shot rays until something sets a shorter distance.
    currentRaycastDistance = std::numeric_limits<float>::infinity();
}

void simpleWeaponSystem::onUpdate() {
    const weaponInfo& settings = weaponSettings;
    if (!shellCreated) {
        // A weapon without a fire clip drops its casings on the first update after the shot. One
        // with a clip waits until the clip has been started and is no longer playing.
        const bool fireClipDone = !weaponHasAnimation || (animationForwardPlayed && weaponAnimation &&
                                                          !weaponAnimation->isPlaying(settings.animation));
        if (fireClipDone) ejectShells();
    }
    if (!reloading) {
        // The fire clip is stepped only with rounds in the magazine and outside a reload. With an
        // empty magazine the same update looks at the automatic reload instead, which needs rounds
        // in reserve or infinite ammo.
        if (weaponHasAnimation && settings.clipSize > 0) {
            updateFireAnimation();
        } else if (settings.clipSize <= 0 && (settings.remainAmmo > 0 || settings.infiniteAmmo) &&
                   settings.autoReloadWhenClipEmpty) {
            reloadWeapon(settings.reloadDelayThirdPerson);
        }
    }
    removeShellsAfterTime();
}

// The trigger

void simpleWeaponSystem::inputShootWeaponOnPressDown() {
    shootWeapon(true);
}

void simpleWeaponSystem::inputShootWeaponOnPressUp() {
    shootWeapon(false);
}

void simpleWeaponSystem::inputShootWeaponOnPress() {
    if (weaponSettings.automatic) shootWeapon(true);
}

void simpleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton) {
    setHoldShootWeaponState(holdingButton);
}

void simpleWeaponSystem::setHoldShootWeaponState(bool state) {
    // The old routine is stopped first, so two hold loops never run side by side. A release is
    // sent only if a hold was active, so repeated calls with false do nothing more.
    holdShootCoroutine.stop();
    if (holdShootActive) shootWeapon(false);
    holdShootActive = false;
    if (!state) return;
    holdShootActive = true;
    restart(holdShootCoroutine, holdShoot());
}

Routine simpleWeaponSystem::holdShoot() {
    while (true) {
        // The wait comes first, so the first shot of a hold follows the next physics step. The
        // loop has no end of its own and runs until its handle is stopped; the pace of the shots
        // is set by the checks in shootWeapon.
        co_await afterPhysicsStep();
        shootWeapon(true);
    }
}

void simpleWeaponSystem::shootWeaponExternally() {
    shootWeapon(true);
    shootWeapon(false);
}

void simpleWeaponSystem::shootWeapon(bool shootAtKeyDown) {
    // Takes the view from the weapons manager, which must therefore be set, although onStart
    // manages without it.
    shootWeapon(!mainPlayerWeaponsManager->isFirstPersonActive(), shootAtKeyDown);
}

void simpleWeaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown) {
    weaponInfo& settings = weaponSettings;
    // The ability actions run ahead of the checks below, so they are called even with an empty
    // magazine or before the fire rate allows a new shot.
    if (settings.weaponWithAbility) {
        if (shootAtKeyDown)
            fireIfAuthored(settings.useDownButton, settings.downButtonAction);
        else
            fireIfAuthored(settings.useUpButton, settings.upButtonAction);
    }

    if (settings.clipSize <= 0) {
        // The dry click is for a weapon with nothing left at all. With rounds still in reserve the
        // trigger stays silent, and onUpdate may start a reload.
        if (settings.remainAmmo == 0 && !settings.infiniteAmmo) playDryFireSound();
        return;
    }
    // With a fire rate of 0.2 and the last shot at 10.0, a pull at 10.1 is ignored and one at
    // 10.25 fires. The comparison is strict, so exactly 10.2 is still too early.
    if (!(Time::now() > lastShoot + settings.fireRate)) return;
    // While either half of the fire animation is marked as played, no new shot starts, so a long
    // clip can slow the weapon below its fire rate.
    if (weaponHasAnimation && (animationForwardPlayed || animationBackPlayed)) return;

    if (settings.useNoise)
        fireWeaponShots::makeNoise(fireWeaponShots::noiseOf(settings),
                                   playerControllerGameObject->transform().position(), mainNoiseMeshManagerName,
                                   noiseMeshManager, noiseMeshManagerFound);
    playShotSound();
    if (settings.useMuzzleFlash && settings.muzzleFlahsLight)
        restart(muzzleFlashCoroutine,
                fireWeaponShots::flashLightObject(settings.muzzleFlahsLight, settings.muzzleFlahsDuration));
    // Read once, so all projectiles of this shot share the same camera ray even if the camera
    // moves in response to it.
    const Vec3 origin = mainCameraTransform->position();
    const Vec3 direction = mainCameraTransform->forward();
    spawnMuzzleParticles();

    // Decided once for the whole shot: one answer applies to each muzzle and projectile.
    const bool crossing = checkCrossingSurface(isThirdPersonView, origin, direction);

    if (weaponHasAnimation && weaponAnimation) {
        fireWeaponShots::playFireClip(*weaponAnimation, settings.animation, settings.animationSpeed);
        animationForwardPlayed = true;
        if (settings.cockSoundAudioElement.clip) {
            if (weaponsEffectsSource) settings.cockSoundAudioElement.audioSource = weaponsEffectsSource;
            Audio::AudioPlayer::PlayOneShot(&settings.cockSoundAudioElement, Ref(object()), 1);
        }
    }
    // Arms onUpdate to throw out the casings of this shot.
    shellCreated = false;

    // Cleared only after the early returns, so a refused trigger pull leaves the list of the last
    // real shot in place.
    lastProjectilesSystemListFired.clear();
    // The list can change while the shots fly: an outside projectile set as the next one, or new muzzles.
    const List<Ref<Transform>> muzzles = settings.projectilePosition;
    for (const Ref<Transform>& muzzle : muzzles) {
        // With two muzzles and projectilesPerShoot at 6, one shot makes 12 projectiles but takes
        // only 2 rounds.
        for (int shot = 0; shot < settings.projectilesPerShoot; shot++)
            fireProjectile(muzzle, crossing, origin, direction);
        // One round per muzzle and shot, however many projectiles leave it.
        if (!settings.infiniteAmmo) useAmmo(1);
        lastShoot = Time::now();
        // Each shot sets the clearing timer back to zero, so the wait for removing casings is
        // counted from the latest shot.
        destroyShellsTimer = 0;
        // Sent once per muzzle and not per projectile: the listener gets the last projectile that
        // left that muzzle.
        if (sendProjectileEventOnFire) projectileEventOnFire(currentProjectile);
    }
}

bool simpleWeaponSystem::checkCrossingSurface(bool isThirdPersonView, Vec3 origin, Vec3 direction) {
    const weaponInfo& settings = weaponSettings;
    // Only the first muzzle is tested, and only in first person. The test for an empty list
    // protects the index 0 used below.
    if (isThirdPersonView || !settings.checkCrossingSurfacesOnCameraDirection || settings.projectilePosition.empty())
        return false;
    // The camera and the muzzle see different things: the muzzle is inside a wall, and the shot resolves as a ray.
    return fireWeaponShots::muzzleCrossesSurface(origin, settings.projectilePosition[0]->position(), direction,
                                                 currentRaycastDistance, layer);
}

Ref<SceneObject> simpleWeaponSystem::takeProjectile(const Ref<Transform>& muzzle) {
    // The flag is kept apart from the reference so that a projectile destroyed while waiting can
    // be told from none having been set. In that case the flag is cleared and an ordinary
    // projectile is spawned.
    if (externalProjectileToFireAssigned) {
        if (externalProjectileToFire) {
            externalProjectileToFire->transform().setPosition(muzzle->position());
            externalProjectileToFire->transform().setRotation(muzzle->rotation());
            return externalProjectileToFire;
        }
        externalProjectileToFireAssigned = false;  // It went before it could be fired.
    }
    // A spawned projectile starts at the muzzle but turned like the camera, whereas an outside one
    // takes the muzzle's rotation. That rotation stays if no aiming step in fireProjectile
    // replaces it.
    return fireWeaponShots::spawn(weaponProjectile, muzzle->position(), mainCameraTransform->rotation(),
                                  projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
}

void simpleWeaponSystem::fireProjectile(const Ref<Transform>& muzzle, bool crossing, Vec3 origin, Vec3 direction) {
    const weaponInfo& settings = weaponSettings;
    surfaceFound = false;
    // Must be read before takeProjectile, and tests the same two conditions, so it tells whether
    // the projectile handed back is the outside one.
    const bool external = externalProjectileToFireAssigned && externalProjectileToFire;
    currentProjectile = takeProjectile(muzzle);
    currentProjectileSystem = currentProjectile->getComponent<projectileSystem>();
    if (external) {
        currentProjectileSystem->checkEventOnProjectileFiredExternally();
        // An outside projectile is used once. With three projectiles per shot, the first is the
        // outside one and the other two are spawned.
        externalProjectileToFireAssigned = false;
        externalProjectileToFire = nullptr;
    }
    currentProjectileSystem->checkToResetProjectile();
    lastProjectilesSystemListFired.add(currentProjectileSystem);

    Transform& shot = currentProjectile->transform();
    // A launched projectile gets its direction from launchProjectile, and a crossing shot is
    // resolved as a ray from the camera, so neither is aimed here.
    if (!settings.launchProjectile && !crossing) {
        if (settings.fireWeaponForward) {
            shot.setRotation(muzzle->rotation());
        } else if (const std::optional<RayHit> target = fireWeaponShots::castPastShooter(
                       origin, direction, currentRaycastDistance, layer, playerCollider, true)) {
            // Turning toward the point under the camera's middle makes up for the distance between
            // muzzle and camera. If the ray meets nothing, the projectile keeps the rotation it
            // was taken with.
            shot.lookAt(target->point);
            surfaceFound = true;
            surfaceFoundHit = *target;
        }
    }

    if (settings.launchProjectile) launchProjectile(origin, direction);

    // Stays zero when spread is off, which the ray part below reads as "leave the direction
    // alone".
    Vec3 spread = Vec3::zero;
    if (settings.useProjectileSpread) {
        // A new random spread is drawn for each projectile, so the pellets of one shot scatter.
        // The aiming amount for third person is used in both views.
        spread = fireWeaponShots::randomSpread(settings.thirdPersonSpreadAmountAiming);
        shot.rotate(spread);
    }

    currentProjectileSystem->setProjectileInfo(createProjectileInfo(direction));

    if (settings.isSeeker) {
        const Ref<SceneObject> enemy = applyDamage::setSeekerProjectileInfo(
            muzzle->position(), settings.tagToLocate, usingScreenSpaceCamera, settings.targetOnScreenForSeeker,
            mainCamera, targetToDamageLayer, transform().position(), false, nullptr);
        // The homing routine is started only if a target was found; otherwise the projectile goes
        // on without one.
        if (enemy) currentProjectileSystem->start(currentProjectileSystem->missileWaiting(enemy));
    }

    // A flying projectile is done here. A crossing shot goes on to the ray even if the weapon
    // normally fires flying projectiles, because one started inside the wall could miss what the
    // player sees.
    if (!crossing && !settings.useRayCastShoot) {
        currentProjectileSystem->initializeProjectile();
        return;
    }
    fireWeaponShots::rayShot ray;
    ray.origin = origin;
    ray.direction = direction;
    // A forward-firing weapon casts from the muzzle along this component's forward axis. When the
    // muzzle is inside a surface, the camera ray set above is kept instead.
    if (settings.fireWeaponForward && !crossing) {
        ray.origin = muzzle->position();
        ray.direction = transform().forward();
    }
    // The projectile was already turned by this spread; the ray needs it too, or all pellets would
    // hit one point.
    if (spread != Vec3::zero) ray.direction = Quat::euler(spread) * ray.direction;
    ray.length = currentRaycastDistance;
    ray.layers = layer;
    ray.shooter = playerCollider;
    ray.useFakeTrails = settings.useFakeProjectileTrails;
    ray.trailOnMiss = false;  // Only a shot that hits draws a trail.
    fireWeaponShots::resolveRayShot(*currentProjectileSystem, ray);
}

// Expects fireProjectile to have set currentProjectile and currentProjectileSystem already. It
// finds the body, collects the aim and the settings in one structure and leaves the throw itself
// to launchBody.
void simpleWeaponSystem::launchProjectile(Vec3 origin, Vec3 direction) {
    const weaponInfo& settings = weaponSettings;
    currentProjectileRigidbody = currentProjectileSystem->mainRigidbody;
    // The projectile's own reference is preferred; the component search is only for projectiles
    // that have none set.
    if (!currentProjectileRigidbody) currentProjectileRigidbody = currentProjectile->getComponent<Rigidbody>();
    currentProjectileRigidbody->setKinematic(true);
    fireWeaponShots::fallAlongNormal(*currentProjectile, mainPlayerWeaponsManager->getCurrentNormal());

    if (settings.useParableSpeed) {
        // Cleared first because the result is a field: on a miss, the target found for an earlier
        // throw would otherwise still count as found.
        objectiveFound = false;
        if (surfaceFound) {
            aimedZone = surfaceFoundHit.point;
            objectiveFound = true;
        } else if (const std::optional<RayHit> target = fireWeaponShots::castPastShooter(
                       origin, direction, currentRaycastDistance, layer, playerCollider)) {
            aimedZone = target->point;
            objectiveFound = true;
        }
    }

    fireWeaponShots::launch how;
    how.useParableSpeed = settings.useParableSpeed;
    how.aimedZone = aimedZone;
    how.objectiveFound = objectiveFound;
    how.cameraForward = direction;
    // The camera rig is optional and is passed on only when it is set.
    if (playerCameraGameObject) how.cameraRig = Ref(playerCameraGameObject->transform());
    how.useMaxDistanceWhenNoSurfaceFound = settings.useMaxDistanceWhenNoSurfaceFound;
    how.maxDistanceWhenNoSurfaceFound = settings.maxDistanceWhenNoSurfaceFound;
    // Without a direction of its own, a thrown shot goes where the camera looks.
    how.direction = settings.parableDirectionTransform ? settings.parableDirectionTransform->forward() : direction;
    how.speed = settings.projectileSpeed;
    fireWeaponShots::launchBody(*currentProjectileRigidbody, currentProjectile->transform(), how);
}

Shared<projectileInfo> simpleWeaponSystem::createProjectileInfo(Vec3 cameraForward) {
    const weaponInfo& settings = weaponSettings;
    // A new object for each projectile, so later changes to the weapon's settings do not reach the
    // values written here for a shot already fired.
    auto info = makeShared<projectileInfo>();
    fireWeaponShots::copyCommonShotSettings(settings, *info);
    fireWeaponShots::copySwitchedShotSettings(settings, *info, false);
    info->projectileDamage = settings.projectileDamage;
    // The owner is the character and not the weapon object.
    info->owner = playerControllerGameObject;
    info->targetToDamageLayer = targetToDamageLayer;
    info->targetForScorchLayer = mainPlayerWeaponsManager->targetForScorchLayer;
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

// Runs once per shot before any projectile leaves, and spawns one effect for each muzzle: eight
// pellets from one muzzle still give a single effect.
void simpleWeaponSystem::spawnMuzzleParticles() {
    const weaponInfo& settings = weaponSettings;
    if (!settings.shootParticles) return;
    for (const Ref<Transform>& muzzle : settings.projectilePosition) {
        const Ref<SceneObject> particles = fireWeaponShots::spawnAtMuzzle(
            settings.shootParticles, muzzle, projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
        // The layer follows the view the character is in, whatever view the shot was aimed for.
        if (settings.setShootParticlesLayerOnFirstPerson && mainPlayerWeaponsManager->isFirstPersonActive())
            mainPlayerWeaponsManager->setWeaponPartLayer(particles);
    }
}

// The outside projectile and the muzzles

void simpleWeaponSystem::addExternalProjectileToFire(Ref<SceneObject> projectile) {
    externalProjectileToFire = projectile;
    // Passing null also clears the flag, so reference and flag stay in step and the next shot
    // spawns its own projectile.
    externalProjectileToFireAssigned = bool(projectile);
}

void simpleWeaponSystem::removeExternalProjectileToFire(Ref<SceneObject> projectile) {
    // Only the projectile that is waiting can be removed; a late call for an earlier one must not
    // discard its successor.
    if (externalProjectileToFire != projectile) return;
    externalProjectileToFire = nullptr;
    externalProjectileToFireAssigned = false;
}

void simpleWeaponSystem::sendRemoteEventToExternalProjectile(const std::string& remoteEventName) {
    // The projectile stays assigned after the event and can still be fired.
    if (!externalProjectileToFireAssigned || !externalProjectileToFire) return;
    if (const Ref<projectileSystem> projectile = externalProjectileToFire->getComponent<projectileSystem>())
        projectile->checkRemoteEventOnProjectile(remoteEventName);
}

void simpleWeaponSystem::setCustomprojectilePosition(const List<Ref<Transform>>& newProjectilePosition) {
    // A shot in progress is not disturbed, as shootWeapon loops over its own copy of the muzzles.
    weaponSettings.projectilePosition = newProjectilePosition;
}

Ref<projectileSystem> simpleWeaponSystem::getCurrentProjectileSystem() {
    return currentProjectileSystem;
}

// Returns the weapon's own list by reference. The next shot clears and refills it, so a caller
// that needs the entries for longer has to copy them.
const List<Ref<projectileSystem>>& simpleWeaponSystem::getLastProjectilesSystemListFired() {
    return lastProjectilesSystemListFired;
}

void simpleWeaponSystem::checkParableTrayectory(bool, bool) {}

void simpleWeaponSystem::setReducedVelocity(float multiplier) {
    // Reductions multiply: from a speed of 1, two calls with 0.5 leave 0.25. A single
    // setNormalVelocity brings back the speed stored at the start.
    weaponSpeed *= multiplier;
}

void simpleWeaponSystem::setNormalVelocity() {
    weaponSpeed = originalWeaponSpeed;
}

const std::string& simpleWeaponSystem::getWeaponSystemName() {
    return weaponSettings.Name;
}

void simpleWeaponSystem::getImpactListInfo() {
    // The manager reference is local and starts empty, so nothing found here is kept for the next
    // call.
    Ref<decalManager> manager;
    fireWeaponShots::listImpactNames(mainDecalManagerName, manager, impactDecalList);
}

// Effects

void simpleWeaponSystem::playShotSound() {
    Audio::AudioElement& element = weaponSettings.shootAudioElement;
    if (!element.clip) return;
    if (weaponsEffectsSource) {
        // The pitch follows the weapon's speed, so a slowed weapon also sounds lower. Without a
        // shared source the sound element is played with the source it already has.
        weaponsEffectsSource->pitch = weaponSpeed;
        element.audioSource = weaponsEffectsSource;
    }
    Audio::AudioPlayer::Play(&element, Ref(object()));
}

void simpleWeaponSystem::playDryFireSound() {
    // The click keeps to the fire rate as well, since it sets lastShoot like a real shot. A held
    // trigger on an empty weapon therefore clicks at the firing pace instead of on each call.
    if (!(Time::now() > lastShoot + weaponSettings.fireRate)) return;
    if (weaponsEffectsSource) {
        weaponsEffectsSource->pitch = weaponSpeed;
        outOfAmmoAudioElement.audioSource = weaponsEffectsSource;
    }
    Audio::AudioPlayer::PlayOneShot(&outOfAmmoAudioElement, Ref(object()), 1);
    lastShoot = Time::now();
}

void simpleWeaponSystem::updateFireAnimation() {
    const weaponInfo& settings = weaponSettings;
    fireWeaponShots::stepFireClip(weaponAnimation, settings.animation, settings.animationSpeed,
                                  settings.playAnimationBackward, animationForwardPlayed, animationBackPlayed);
}

void simpleWeaponSystem::ejectShells() {
    // Set before the test for a casing, so a weapon without one is also finished and onUpdate does
    // not come back here every frame.
    shellCreated = true;
    const weaponInfo& settings = weaponSettings;
    if (!settings.shell) return;
    for (const Ref<Transform>& point : settings.shellPosition) {
        const Ref<SceneObject> casing = fireWeaponShots::ejectShell(
            settings.shell, *point, settings.shellEjectionForce, projectilesPoolEnabled,
            maxAmountOfPoolElementsOnWeapon, playerCollider, settings.shellDropAudioElements, newClipToShell);
        // Without timed removal the casings are not recorded in the list, and this component does
        // not clear them away.
        if (!settings.removeDroppedShellsAfterTime) continue;
        fireWeaponShots::keepShell(shells, casing, settings.maxAmountOfShellsBeforeRemoveThem, projectilesPoolEnabled);
        shellsActive = true;
        shellsOnSceneToRemove = true;
    }
}

void simpleWeaponSystem::removeShellsAfterTime() {
    // The expiry test is reached only while casings are waiting for removal, because the flag is
    // tested first.
    if (shellsOnSceneToRemove && fireWeaponShots::shellsExpired(destroyShellsTimer, Time::delta()))
        fireWeaponShots::removeShells(shells, projectilesPoolEnabled, destroyShellsTimer, shellsActive,
                                      shellsOnSceneToRemove);
}

}  // namespace Velmora
