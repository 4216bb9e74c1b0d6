/*
 * Runs a turret that sweeps, aims and fires at what its target manager spots, can be steered by
 * hand, and breaks into fading pieces on death. onUpdate takes the fading or the automatic step,
 * then casings, grab and ground checks, and last the manual step. Taking control pauses
 * targetManager, which keeps the automatic step off the same weapon. Both steps meet in
 * lootAtTurretTarget and shootWeapon, where a shared timer leads to fire. setWeapon loads the
 * values of currentWeapon and activateWeapon brings its model out, so a change of weapon needs
 * both.
 */
#include "framework/AI/AITurret.h"

#include <algorithm>
#include <functional>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/enemyLaser.h"
#include "framework/AI/manageAITarget.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/OverrideSystem/overrideInputManager.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/weaponShellSystem.h"

namespace Velmora {

using namespace engine;

namespace {
/// The idle sweep turns the base this many times faster than the aim.
constexpr float sweepRateFactor = 3;
/// Degrees a second that the machine gun's rotor spins while it aims.
constexpr float rotorSpeed = 800;
/// Seconds after the weapons came out by hand before they may fire, so that the press that brought them out
/// does not fire too.
constexpr float manualFireDelay = 0.6f;
/// Casings go this many seconds after the last shot.
constexpr float shellsLifetime = 3;
/// Seconds that the broken pieces take from opaque to clear.
constexpr float fadeTime = 5;
/// Levelling and landing take a third of a second at full speed.
constexpr float settleRate = 3;
/// Metres below the turret within which a drop finds ground.
constexpr float groundReach = 1.2f;
/// The turret settles this far above the ground it lands on.
constexpr float landingHeight = 0.5f;
/// A second ray along the camera starts this far past the controller, who stands in the way.
constexpr float pastAttackerOffset = 0.2f;
/// The push that throws the broken pieces apart.
constexpr float breakForce = 500;
constexpr float breakRadius = 50;
constexpr float breakUpwardModifier = 3;
constexpr const char* recoilClip = "cannonRecoil";
constexpr const char* scannerLayerName = "Scanner";

Ref<SceneObject> spawnShot(Ref<SceneObject> prefab, const Transform& place, bool pooled, int poolCapacity) {
    if (pooled) return VLM_PoolingSystem::Spawn(prefab, place.position(), place.rotation(), poolCapacity);
    return instantiate(prefab, place.position(), place.rotation());
}

// All three axes must be locked; a body with one or two locked still counts as free to turn.
bool rotationFrozen(const Rigidbody& body) {
    const FrozenAxes locks = body.frozen();
    return locks.rotationX && locks.rotationY && locks.rotationZ;
}
}  // namespace

// Start-up.

void AITurret::onStart() {
    // Goes first because activateWeapon later copies these elements into
    // currentWeaponAudioElement, which needs their clips and sources filled in.
    InitializeAudioElements();
    // Without an attacker the turret answers for its own shots. This is settled before the beam is
    // given its owner below.
    if (!turretAttacker) turretAttacker = Ref(object());
    setWeapon();
    if (const Ref<enemyLaser> beam = laserBeam->getComponent<enemyLaser>()) beam->setOwner(turretAttacker);
    laserBeam->setActive(false);
    currentRotationSpeed = rotationSpeed;
    // Slow motion and manual control both overwrite currentRotationSpeed; this copy is what they
    // go back to.
    orignalRotationSpeed = rotationSpeed;
    aimMachineGun->setActive(false);
    aimCannon->setActive(false);
    // Comes after setWeapon so that the draw replaces the preset weapon. It loads values only; the
    // model stays folded until activateWeapon runs.
    if (randomWeaponAtStart) setRandomWeapon();
}

void AITurret::InitializeAudioElements() {
    // A clip or source left empty on the turret keeps whatever the element already holds.
    const auto take = [&](Audio::AudioElement& element, const Shared<AudioClip>& clip) {
        if (clip) element.clip = clip;
        if (audioSource) element.audioSource = audioSource;
    };
    take(locatedEnemyAudioElement, locatedEnemy);
    take(machineGunAudioElement, machineGunSound);
    take(laserAudioElement, laserSound);
    take(cannonAudioElement, cannonSound);
    // An empty list leaves the existing shell elements as they are instead of clearing them.
    if (shellDropSoundList.empty()) return;
    shellDropAudioElements.clear();
    for (const Shared<AudioClip>& clip : shellDropSoundList) {
        Audio::AudioElement element;
        element.clip = clip;
        shellDropAudioElements.add(element);
    }
}

// Choosing a weapon.

void AITurret::setWeapon() {
    // Shooting reads typeWeaponChoosed while requests are put in currentWeapon; this line brings
    // the two level.
    typeWeaponChoosed = currentWeapon;
    switch (typeWeaponChoosed) {
        case weaponType::cannon:
            shootTimerLimit = missileFireRate;
            shootPosition = cannonShootPosition;
            shellPosition = cannonShellPosition;
            break;
        case weaponType::machineGun:
            shootTimerLimit = machineGunFireRate;
            shootPosition = machineGunShootPosition;
            shellPosition = machineGunShellPosition;
            break;
        case weaponType::laser:
            // The beam keeps the interval and casing port of the weapon before it.
            shootPosition = laserShootPosition;
            break;
    }
}

void AITurret::setWeapon(int weaponNumber) {
    // A number outside 0 to 2 keeps the current weapon, whose values are then simply loaded again.
    if (weaponNumber >= 0 && weaponNumber <= 2) currentWeapon = static_cast<weaponType>(weaponNumber);
    setWeapon();
}

void AITurret::setRandomWeapon() {
    // The draw stops short of 2, so only the cannon or the laser come out; scenes rely on it.
    currentWeapon = static_cast<weaponType>(Random::range(0, 2));
    setWeapon();
}

void AITurret::chooseWeapon(int candidate) {
    typeWeaponChoosed = static_cast<weaponType>(candidate);
    // The weapon already in use ends here, so its deploy clip and the alert sound do not play a
    // second time.
    if (currentWeapon == typeWeaponChoosed) return;
    currentWeapon = typeWeaponChoosed;
    setWeapon();
    activateWeapon();
}

void AITurret::chooseNextWeapon() {
    // The remainder wraps the end of the list: after 2 comes (2 + 1) % 3 = 0.
    chooseWeapon((static_cast<int>(typeWeaponChoosed) + 1) % 3);
}

void AITurret::choosePreviousWeapon() {
    // Adding 2 steps back by one without going below zero: from 0 it gives 2, where (0 - 1) % 3
    // would give -1.
    chooseWeapon((static_cast<int>(typeWeaponChoosed) + 2) % 3);
}

void AITurret::inputSetNextOrPreviousWeapon(bool state) {
    if (state)
        chooseNextWeapon();
    else
        choosePreviousWeapon();
}

// Deploying and folding.

void AITurret::fold(Ref<ClipPlayer> animation, const std::string& clip, bool& deployed) {
    // Folding is the deploy clip played backwards, so it has to start at the clip's end; from time
    // zero there would be nothing left to play. The flag drops at once, while the clip is still
    // running.
    animation->setSpeed(clip, -1);
    animation->setTime(clip, animation->length(clip));
    animation->play(clip);
    deployed = false;
}

void AITurret::deploy(Ref<ClipPlayer> animation, const std::string& clip, bool& deployed) {
    // An earlier fold leaves the clip's speed at -1, so it is set forward again here.
    animation->setSpeed(clip, 1);
    animation->play(clip);
    deployed = true;
}

// Folding counts as well as deploying, so the shot timer also waits until the previous weapon is
// put away.
bool AITurret::deployAnimationPlaying() const {
    return cannonAnim->isPlaying(cannonAnimationName) || machineGunAnim->isPlaying(machineGunAnimationName);
}

void AITurret::activateWeapon() {
    Audio::AudioPlayer::PlayOneShot(&locatedEnemyAudioElement, Ref(object()), Random::range(0.8f, 1.2f));
    typeWeaponChoosed = currentWeapon;
    switch (typeWeaponChoosed) {
        case weaponType::cannon:
            aimCannon->setActive(true);
            setWeapon();
            // Folds only a gun that is out: fold jumps to the deployed end of the clip, and a
            // folded gun would spring open first.
            if (machineGunDeployed) fold(machineGunAnim, machineGunAnimationName, machineGunDeployed);
            laserBeam->setActive(false);
            deploy(cannonAnim, cannonAnimationName, cannonDeployed);
            currentWeaponAudioElement = cannonAudioElement;
            break;
        case weaponType::laser:
            setWeapon();
            // Must run before the two lines below: it switches the beam off, and it ends the
            // looping on the source of the weapon that is being put away.
            deactivateWeapon();
            laserBeam->setActive(true);
            currentWeaponAudioElement = laserAudioElement;
            if (currentWeaponAudioElement.audioSource) currentWeaponAudioElement.audioSource->loop = true;
            // The beam never passes through fire, where the other weapons play their sound, so its
            // looping sound starts here.
            Audio::AudioPlayer::Play(&currentWeaponAudioElement, Ref(object()));
            break;
        case weaponType::machineGun:
            aimMachineGun->setActive(true);
            setWeapon();
            if (cannonDeployed) fold(cannonAnim, cannonAnimationName, cannonDeployed);
            laserBeam->setActive(false);
            deploy(machineGunAnim, machineGunAnimationName, machineGunDeployed);
            currentWeaponAudioElement = machineGunAudioElement;
            break;
    }
}

void AITurret::deactivateWeapon() {
    // The element still belongs to the weapon being put away; without this a looping sound would
    // run on after the weapon is folded.
    if (currentWeaponAudioElement.audioSource) currentWeaponAudioElement.audioSource->loop = false;
    if (cannonDeployed) fold(cannonAnim, cannonAnimationName, cannonDeployed);
    if (machineGunDeployed) fold(machineGunAnim, machineGunAnimationName, machineGunDeployed);
    laserBeam->setActive(false);
}

// From the eyes.

void AITurret::setOnSpottedState(bool state) {
    if (state) {
        activateWeapon();
        return;
    }
    // With the target lost the head is brought level over several frames while the weapons fold.
    restart(headLevelling, levelObject(head));
    deactivateWeapon();
}

void AITurret::cancelCheckSuspectTurret() {
    setOnSpottedState(false);
}

// Slow motion.

void AITurret::setReducedVelocity(float speedMultiplierValue) {
    currentRotationSpeed = speedMultiplierValue;
    speedMultiplier = speedMultiplierValue;
}

void AITurret::setNormalVelocity() {
    speedMultiplier = 1;
    currentRotationSpeed = orignalRotationSpeed;
}

// Every frame.

void AITurret::onUpdate() {
    if (dead)
        fadeBrokenParts();
    else if (!targetManager->paused)
        automaticStep();
    // Casings, grabbing and manual control stand outside the branch above, so they go on while the
    // target manager is paused.
    checkDroppedShellsRemoval();
    grabStep();
    if (kinematicActive) lookForGroundStep();
    if (controlOverriden) manualStep();
}

void AITurret::fadeBrokenParts() {
    for (const Ref<Renderer>& part : rendererParts) {
        // A piece that was destroyed on its own leaves an empty reference in the list.
        if (!part) continue;
        Color& color = part->ownMaterial()->color;
        // Each second takes a fifth off the alpha: a frame of 0.02 s removes 0.004, and a piece
        // that starts opaque is clear after 5 s.
        color.a -= Time::delta() / fadeTime;
        // The first piece to become clear takes the whole turret with it, as the pieces hang below
        // its transform. The loop ends there.
        if (color.a <= 0) {
            destroy(Ref(object()));
            return;
        }
    }
}

void AITurret::automaticStep() {
    if (targetManager->onSpotted) {
        lootAtTurretTarget(targetManager->placeToShoot);
        shootWeapon(targetManager->enemyToShoot, targetManager->placeToShoot, true);
        if (typeWeaponChoosed == weaponType::laser && !laserBeam->active()) laserBeam->setActive(true);
        // The two differ when currentWeapon was changed without setWeapon; the new weapon is then
        // brought out in the middle of the fight.
        if (typeWeaponChoosed != currentWeapon) activateWeapon();
    } else if (!targetManager->checkingThreat) {
        // The idle sweep; while a suspect is checked the base stands still.
        rotatingBase->transform().rotate(Vec3::up, currentRotationSpeed * Time::delta() * sweepRateFactor);
    }
    // The aim parts stay on until the folding clip has finished, otherwise the weapon would vanish
    // halfway.
    if (!deployAnimationPlaying() && !targetManager->onSpotted) switchOffAimParts();
}

void AITurret::switchOffAimParts() {
    if (aimMachineGun->active()) aimMachineGun->setActive(false);
    if (aimCannon->active()) aimCannon->setActive(false);
}

void AITurret::grabStep() {
    if (object().tag() == untaggedName) {
        // The frozen rotation doubles as a memory of the state: once it is set this branch is
        // skipped, so levelling starts once for each release and not every frame.
        if (!mainRigidbody->isKinematic() && !rotationFrozen(*mainRigidbody)) {
            mainRigidbody->setFreezeRotation(true);
            restart(selfLevelling, levelObject(Ref(object())));
        }
        return;
    }
    if (rotationFrozen(*mainRigidbody)) {
        mainRigidbody->setFreezeRotation(false);
        // Any other tag frees the rotation and starts the search for ground, which goes on until
        // landOn clears the flag.
        kinematicActive = true;
    }
}

void AITurret::lookForGroundStep() {
    const std::optional<RayHit> hit =
        Physics::castRay(transform().position(), Vec3::down, groundReach, layerForGravity);
    // A kinematic body is left where it is; landOn makes the body kinematic, so a landed turret
    // does not land again.
    if (!hit || mainRigidbody->isKinematic() || !kinematicActive) return;
    // An object with its own gravity component is not set down here, and a trigger is no ground to
    // stand on.
    if (getComponent<artificialObjectGravity>() || hit->collider->isTrigger()) return;
    restart(landing, landOn(hit->point, hit->normal));
}

void AITurret::manualStep() {
    if (shootingWeapons) {
        const std::optional<RayHit> hit = Physics::castRay(rayCastPosition->transform().position(),
                                                           rayCastPosition->transform().forward(), infinity, layer);
        // Whatever the eyes' ray meets first becomes the enemy of the shot, or none on a miss. The
        // false below lets the timer run in either case.
        currentEnemyToShoot = hit ? Ref(hit->collider->object()) : Ref<SceneObject>();
        shootWeapon(currentEnemyToShoot, overridePositionToLook, false);
    }

    if (useCustomInputCameraDirection) {
        if (currentCameraTransformDirection)
            currentRaycastPositionRotation = Quat::lookRotation(currentCameraTransformDirection->forward());
    } else {
        // Without an override input there is no hand on the controls.
        axisValues = overrideInput ? overrideInput->getCustomMovementAxis() : Vec2{};
        horizontalInput = axisValues.x;
        verticalInput = axisValues.y;
        currentLookAngle.x += horizontalInput * inputRotationSpeed;
        // Only the pitch is limited; the turn above may go round freely. rangeAngleX must hold the
        // smaller angle in x, since std::clamp needs its lower bound first.
        currentLookAngle.y =
            std::clamp(currentLookAngle.y - verticalInput * inputRotationSpeed, rangeAngleX.x, rangeAngleX.y);
        // The turn is about the world's up and the pitch about the right axis, in this order, so
        // the view never rolls. The reverse order would tilt the horizon.
        currentRaycastPositionRotation =
            Quat::angleAxis(currentLookAngle.x, Vec3::up) * Quat::angleAxis(currentLookAngle.y, Vec3::right);
    }
    Transform& eyes = rayCastPosition->transform();
    // Only a part of the remaining angle is covered each frame, so the eyes trail the wanted
    // direction and slow down as they reach it.
    eyes.setRotation(
        slerp(eyes.rotation(), currentRaycastPositionRotation, Time::delta() * raycastPositionRotationSpeed));
    lootAtTurretTarget(overridePositionToLook);
}

// Aiming and shooting.

void AITurret::lootAtTurretTarget(Ref<Transform> objective) {
    if (!objective) return;
    const Vec3 up = transform().up();
    // A share of the remaining angle, not degrees: a speed of 10 in a frame of 0.02 s closes 0.2
    // of the gap.
    const float factor = currentRotationSpeed * Time::delta();

    Transform& base = rotatingBase->transform();
    Vec3 flat = objective->position() - base.position();
    // Takes away the part along the turret's own up, so the base turns about that axis only, even
    // on a slope. For an upright turret an offset of (3, 2, 4) becomes (3, 0, 4).
    flat -= up * transform().directionToLocal(flat).y;
    base.setRotation(slerp(base.rotation(), Quat::lookRotation(flat.normalized(), up), factor));

    Transform& headTransform = head->transform();
    // The head keeps the full direction with its height, so it does the tilting that the base
    // leaves out.
    headTransform.setRotation(slerp(headTransform.rotation(),
                                    Quat::lookRotation(objective->position() - headTransform.position(), up), factor));
}

void AITurret::shootWeapon(Ref<SceneObject> enemyToShoot, Ref<Transform> placeToShoot, bool checkTargetOnRaycast) {
    // The beam does its own damage.
    if (typeWeaponChoosed == weaponType::laser) return;

    if (!deployAnimationPlaying()) {
        // Manual fire counts as on target from the start; automatic fire has to prove it with the
        // ray below.
        bool onTarget = !checkTargetOnRaycast;
        if (!onTarget && enemyToShoot) {
            const Transform& eyes = rayCastPosition->transform();
            // The ray often meets a collider on a limb, so a hit counts when its object lies
            // within the enemy's hierarchy. Anything else in front, such as a wall, holds the
            // timer.
            if (const std::optional<RayHit> hit = Physics::castRay(eyes.position(), eyes.forward(), infinity, layer))
                onTarget = hit->collider->object().transform().isWithin(Ref(enemyToShoot->transform()));
        }
        // Time off target adds nothing but loses nothing either. At a multiplier of 0.5 an
        // interval of 1 s takes 2 s to fill.
        if (onTarget) timer += Time::delta() * speedMultiplier;
    }

    // The laser has returned above, so whatever is not the cannon is the machine gun here and in
    // fire.
    const Ref<SceneObject> aimPart = typeWeaponChoosed == weaponType::cannon ? aimCannon : aimMachineGun;
    // An enemy without an aim point is fired at along where the weapon points.
    if (placeToShoot) {
        Transform& aim = aimPart->transform();
        aim.setRotation(slerp(aim.rotation(), Quat::lookRotation(placeToShoot->position() - aim.position()),
                              currentRotationSpeed * Time::delta()));
    }
    if (typeWeaponChoosed == weaponType::machineGun)
        rotor->transform().rotate(Vec3::forward, Time::delta() * rotorSpeed * speedMultiplier);

    // One shot a call at most, and the overrun is dropped. With an interval of 0.1 and frames of
    // 0.03 s the fourth frame fires at 0.12, and counting starts again from zero.
    if (timer >= shootTimerLimit) fire(enemyToShoot);
}

void AITurret::fire(Ref<SceneObject> enemyToShoot) {
    timer = 0;
    // Each shot puts off the clearing of all casings, so during steady fire it is the limit in
    // ejectShell that keeps their number down.
    destroyShellsTimer = 0;

    Ref<SceneObject> shotTemplate;
    if (typeWeaponChoosed == weaponType::cannon) {
        if (const Ref<ClipPlayer> recoil = aimCannon->getComponent<ClipPlayer>()) recoil->play(recoilClip);
        shotTemplate = hommingMissile;
    } else {
        shotTemplate = regularProjectile;
    }
    Audio::AudioPlayer::Play(&currentWeaponAudioElement, Ref(object()));

    const Ref<SceneObject> shot =
        spawnShot(shotTemplate, shootPosition->transform(), projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
    // Turned before the projectile is initialized below. Automatic shots keep the direction of the
    // muzzle.
    if (controlOverriden && currentCameraTransformDirection) aimShotAlongCamera(*shot);

    if (const Ref<projectileSystem> projectile = shot->getComponent<projectileSystem>()) {
        // A pooled projectile may carry values from an earlier flight, so the reset goes first,
        // and initializing waits until owner, layers and enemy are set.
        projectile->checkToResetProjectile();
        projectile->setProjectileOnwer(turretAttacker);
        projectile->setTargetToDamageLayer(layerToDamage);
        projectile->setEnemy(enemyToShoot);
        projectile->initializeProjectile();
    }
    if (bulletShell) ejectShell();
}

void AITurret::aimShotAlongCamera(SceneObject& shot) {
    const Vec3 origin = currentCameraTransformDirection->position();
    const Vec3 direction = currentCameraTransformDirection->forward();
    const std::optional<RayHit> hit = Physics::castRay(origin, direction, infinity, layer);
    // With nothing under the camera's ray the shot keeps the direction of the muzzle.
    if (!hit) return;
    if (Ref(hit->collider->object()) != turretAttacker) {
        shot.transform().lookAt(hit->point);
        return;
    }
    // The controller stands in the way of the camera: look past it.
    if (const std::optional<RayHit> beyond =
            Physics::castRay(hit->point + direction * pastAttackerOffset, direction, infinity, layer))
        shot.transform().lookAt(beyond->point);
}

void AITurret::ejectShell() {
    const Transform& port = shellPosition->transform();
    const Ref<SceneObject> casing =
        spawnShot(bulletShell, port, projectilesPoolEnabled, maxAmountOfPoolElementsOnWeapon);
    // The draw stops short of the last sound, which is never used; scenes are tuned to it.
    if (!shellDropAudioElements.empty())
        newClipToShell = shellDropAudioElements[Random::range(0, shellDropAudioElements.count() - 1)];
    if (const Ref<weaponShellSystem> shellSystem = casing->getComponent<weaponShellSystem>())
        shellSystem->setShellValues(port.forward() * (shellEjectionForce * VLM_Utils::getCurrentScaleTime()), nullptr,
                                    newClipToShell);

    // Without timed removal the casings are not recorded, so the limit below does not apply to
    // them either.
    if (!removeDroppedShellsAfterTime) return;
    shells.add(casing);
    // The new casing is added first, so with a limit of 20 the 21st pushes out the oldest, which
    // stands at index 0.
    if (shells.count() > maxAmountOfShellsBeforeRemoveThem) {
        const Ref<SceneObject> oldest = shells[0];
        shells.removeAt(0);
        removeShell(oldest);
    }
    shellsOnSceneToRemove = true;
    shellsActive = true;
}

void AITurret::removeShell(Ref<SceneObject> shell) {
    if (!shell) return;
    // The same flag chose in ejectShell whether the casing came from the pool, and a pooled one
    // has to go back there to be used again.
    if (projectilesPoolEnabled)
        VLM_PoolingSystem::Despawn(shell);
    else
        destroy(shell);
}

void AITurret::checkDroppedShellsRemoval() {
    if (!shellsOnSceneToRemove || !removeDroppedShellsAfterTime || !shellsActive) return;
    destroyShellsTimer += Time::delta();
    if (destroyShellsTimer <= shellsLifetime) return;
    for (const Ref<SceneObject>& shell : shells) removeShell(shell);
    // The list has to be emptied, since a casing returned to the pool may be handed out again and
    // must not be removed through an old entry.
    shells.clear();
    destroyShellsTimer = 0;
    shellsOnSceneToRemove = false;
    shellsActive = false;
}

// Manual control.

void AITurret::overrideTurretControlState(bool state) {
    // A repeated call changes nothing; otherwise a second start would reset the look angles in the
    // middle of steering.
    if (state == controlOverriden) return;
    if (state) {
        const Vec3 angles = rayCastPosition->transform().eulerAngles();
        // Starts from where the eyes look now, so the view does not jump. The axes swap places:
        // angles of (10, 90, 0) give a turn of 90 and a pitch of 10.
        currentLookAngle = {angles.y, angles.x};
        controlOverriden = true;
        // Stops automaticStep, which would aim and fire the same weapon against the hand on the
        // controls.
        targetManager->paused = true;
        currentRotationSpeed = overrideRotationSpeed;
    } else {
        currentLookAngle = {};
        axisValues = {};
        // Cleared so that fire held at the end does not go on by itself at the next takeover.
        shootingWeapons = false;
        controlOverriden = false;
        targetManager->paused = false;
        currentRotationSpeed = orignalRotationSpeed;
        restart(headLevelling, levelObject(head));
        deactivateWeapon();
    }
    // Any change of control cancels a delayed end still waiting, which would otherwise cut a later
    // takeover short.
    disableOverrideRoutine.stop();
}

void AITurret::disableOverrideAfterDelay(float delayDuration) {
    if (!object().isActiveInHierarchy()) return;
    restart(disableOverrideRoutine, endOverrideLater(delayDuration));
}

Routine AITurret::endOverrideLater(float delayDuration) {
    // Counted in real time, so slow motion does not stretch the delay.
    co_await realSeconds(delayDuration);
    overrideTurretControlState(false);
}

void AITurret::stopDisableOverrideAfterDelay() {
    disableOverrideRoutine.stop();
}

void AITurret::inputSetShootState(bool state) {
    // Weapons brought out at 5 s accept the shoot input only after 5.6 s.
    if (!weaponsActive || Time::now() <= lastTimeWeaponsActivated + manualFireDelay) return;
    shootingWeapons = state;
}

void AITurret::inputSetWeaponsState() {
    enableOrDisableWeapons(!weaponsActive);
    // The flag has just been switched, so the time is taken only when the weapons came out, not
    // when they were put away.
    if (weaponsActive) lastTimeWeaponsActivated = Time::now();
}

void AITurret::enableOrDisableWeapons(bool state) {
    weaponsActive = state;
    if (!state) {
        deactivateWeapon();
        return;
    }
    if (typeWeaponChoosed == weaponType::laser && !laserBeam->active()) laserBeam->setActive(true);
    activateWeapon();
}

void AITurret::startOverride() {
    overrideTurretControlState(true);
}

void AITurret::stopOverride() {
    overrideTurretControlState(false);
}

void AITurret::setNewCurrentCameraTransformDirection(Ref<Transform> newTransform) {
    currentCameraTransformDirection = newTransform;
}

void AITurret::setNewTurretAttacker(Ref<SceneObject> newAttacker) {
    turretAttacker = newAttacker;
}

// Held, dropped and killed.

void AITurret::dropCharacter(bool state) {
    // True makes onUpdate look for ground below the turret; false ends the search.
    kinematicActive = state;
}

Routine AITurret::levelObject(Ref<SceneObject> target) {
    Transform& part = target->transform();
    const Quat start = part.localRotation();
    Quat level = Quat::lookRotation(cross(part.right(), Vec3::up), Vec3::up);
    // The upright pose loses its turn about y, as the turret has always been levelled.
    level.y = 0;
    // Zeroing y leaves the quaternion shorter than one, and slerp needs a unit rotation.
    level = level.normalized();
    float t = 0;
    while (t < 1) {
        t += Time::delta() * settleRate * speedMultiplier;
        // The cap stops the last step from overshooting: frames of 0.05 s at normal speed add 0.15
        // each, and the seventh would reach 1.05.
        part.setLocalRotation(slerp(start, level, std::min(t, 1.0f)));
        co_await nextFrame();
    }
}

Routine AITurret::landOn(Vec3 point, Vec3 normal) {
    // Ends the search in lookForGroundStep, which would otherwise keep starting the landing over.
    kinematicActive = false;
    mainRigidbody->setUseGravity(true);
    // A kinematic body is not moved by physics, so nothing pulls against the pose set in the loop
    // below.
    mainRigidbody->setKinematic(true);
    Transform& self = transform();
    const Quat start = self.rotation();
    // Crossing the right axis with the normal gives a forward that lies in the ground's plane: the
    // turret keeps its heading and stands square to a slope.
    const Quat upright = Quat::lookRotation(cross(self.right(), normal), normal);
    float t = 0;
    for (;;) {
        t += Time::delta() * settleRate;
        self.setRotation(slerp(start, upright, t));
        // Follows the rotation because it uses the up axis just set. Here t is the longest move
        // allowed in the frame, so the turret starts slowly and gathers speed.
        self.setPosition(moveTowards(self.position(), point + self.up() * landingHeight, t));
        co_await nextFrame();
        if (t >= 1) break;
    }
    object().setLayer(Layers::standard);
}

void AITurret::setDeathState() {
    if (currentWeaponAudioElement.audioSource) currentWeaponAudioElement.audioSource->loop = false;
    dead = true;
    // Switched off before the pieces are collected, so the beam is passed over and does not become
    // one of them.
    laserBeam->setActive(false);
    // A snapshot: the pieces move to the turret's root as they break off.
    List<Ref<Transform>> parts;
    const std::function<void(Transform&)> collect = [&](Transform& node) {
        // An inactive node is left out with everything below it, so aim parts that are switched
        // off do not break off.
        if (!node.object().isActiveInHierarchy()) return;
        parts.add(Ref(node));
        for (const Ref<Transform>& child : node.children()) collect(*child);
    };
    collect(transform());
    for (const Ref<Transform>& part : parts)
        if (part) breakApart(*part);
}

void AITurret::breakApart(Transform& part) {
    SceneObject& piece = part.object();
    const Ref<Renderer> renderer = piece.getComponent<Renderer>();
    // A project without this layer gives no value, and then the renderer alone decides.
    const std::optional<int> scannerLayer = Layers::find(scannerLayerName);
    if (!renderer || (scannerLayer && piece.layer() == *scannerLayer)) {
        // Parts that do not fly off lose their collider, so nothing unseen stays behind to hold
        // the pieces up.
        if (const Ref<Collider> collider = piece.getComponent<Collider>()) collider->setEnabled(false);
        return;
    }
    // This list is what fadeBrokenParts works through each frame; a piece missing from it would
    // never fade.
    rendererParts.add(renderer);
    // The shader named by `transparent` is the engine's blending by alpha.
    renderer->ownMaterial()->blend = Blend::Alpha;
    // Hanging each piece directly below the turret frees it from its old parent's movement and
    // still lets it go when the turret is destroyed. The turret itself cannot be its own parent.
    if (&part != &transform()) part.setParent(Ref(transform()));
    // Keeps the debris from stopping rays that respect this layer.
    piece.setLayer(Layers::ignoreRaycast);
    Ref<Rigidbody> body = piece.getComponent<Rigidbody>();
    // Added only where there is none; the turret's own object, for one, may already carry a body.
    if (!body) body = Ref(piece.addComponent<Rigidbody>());
    piece.addComponent<BoxCollider>().fitToMeshes();
    // The blast is centred one unit above the turret's origin along its own up, the same point for
    // every piece, so they fly apart from each other.
    body->addExplosionForce(breakForce, transform().position() + transform().up(), breakRadius, breakUpwardModifier);
}

}  // namespace Velmora
