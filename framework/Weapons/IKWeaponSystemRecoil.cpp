/*
 * Moves the weapon mesh for sway and bob, and moves the weapon itself through the kick and return
 * of a shot. Sway turns look and movement input into a target offset and rotation, then eases the
 * local pose of `mainWeaponMeshTransform` towards them a little on each call. Recoil works on
 * `weaponTransform` through routines held in `weaponMovement`: the kick runs to a recoil pose,
 * with an optional random part, and then hands the same slot to the return motion. Both halves
 * read `aiming` and `currentSwayInfo`, so a change to either affects sway and recoil together. An
 * animated shot skips the recoil routines and leaves the movement to the weapon animator.
 */
#include <cmath>

#include "engine/Core/Random.h"
#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponAnimatorSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Movement and camera input at or below this is no input.
constexpr float inputDeadZone = 0.01f;
/// After the character stops, the weapon keeps the moving follow rates this long, in seconds.
constexpr float movingSmoothLinger = 0.6f;

// `fmod` keeps the sign of its first argument, so a negative remainder is moved up by one turn:
// 725 gives 5, while -30 gives 330.
float wrapDegrees(float angle) {
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

Vec3 wrapDegrees(Vec3 angles) {
    return {wrapDegrees(angles.x), wrapDegrees(angles.y), wrapDegrees(angles.z)};
}

}  // namespace

// Sway

void IKWeaponSystem::setWeaponSway(float mouseX, float mouseY, float vertical, float horizontal, bool running,
                                   bool shooting, bool onGround, bool externalShakingActive, bool usingDevice,
                                   bool isThirdPersonView, bool canMove) {
    // Each of these exits leaves the mesh in the pose of the last call; nothing here eases it back
    // to the centre. The flag `resetingWeaponSwayValue` belongs to `swayValueCoroutine`, and this
    // method stays out of its way while it is set.
    if (weaponSwayPaused || !currentlyUsingSway || !currentSwayInfo.useSway || resetingWeaponSwayValue) return;
    if (isThirdPersonView && isDeactivateIKIfNotAimingActive()) return;
    if (!carrying) return;

    Transform& mesh = *mainWeaponMeshTransform;
    const weaponSwayInfo& sway = currentSwayInfo;
    // The easing below is tuned by the physics step, so this method has to be called once per
    // step. Called once per rendered frame, the sway would follow faster at higher frame rates.
    const float dt = Time::physicsStep();
    const float now = Time::now();

    // Two weapons in third person get no sway at all: the mesh is only eased back to its neutral
    // local pose. The return also skips the idle timing and the animator choice below.
    if (isUsingDualWeapon() && isThirdPersonView) {
        mesh.setLocalPose(lerp(mesh.localPosition(), Vec3::zero, clamp01(dt * sway.resetSwayRotationSmooth)),
                          slerp(mesh.localRotation(), Quat::identity, dt * sway.resetSwayRotationSmooth));
        return;
    }

    horizontalABS = std::abs(horizontal);
    verticalABS = std::abs(vertical);
    mouseXABS = std::abs(mouseX);
    mouseYABS = std::abs(mouseY);

    if (useWeaponIdle) {
        movementNotActive = horizontalABS < inputDeadZone && verticalABS < inputDeadZone;
        cameraRotationNotActive = mouseXABS < inputDeadZone && mouseYABS < inputDeadZone;
        // Being airborne counts as activity, even with no input. The idle sway needs a full quiet
        // spell: with `lastTimeMoved` at 10 and a wait of 3 seconds it can start just after 13.
        // External shaking keeps pushing that moment back without marking the player as moving.
        if (movementNotActive && cameraRotationNotActive && onGround) {
            playerMoving = false;
            if (externalShakingActive) lastTimeMoved = now;
            idleActive = now > lastTimeMoved + timeToActiveWeaponIdle && !moving && !usingDevice && canMove;
        } else {
            playerMoving = true;
            idleActive = false;
            lastTimeMoved = now;
            lastTimePlayerMoving = now;
        }
    }

    // In third person only walking forward and back sways the weapon.
    float cameraX = 0;
    float cameraY = 0;
    // This comes after the idle test on purpose of order: side steps and camera turns still count
    // as activity there, though in third person they add nothing to the sway itself. `vertical` is
    // left as it is.
    if (isThirdPersonView) {
        horizontalABS = 0;
        mouseXABS = 0;
        mouseYABS = 0;
        horizontal = 0;
    } else {
        cameraX = clamp(mouseX, -1, 1);
        cameraY = clamp(mouseY, -1, 1);
    }

    // Aiming cancels the running boost even while `running` is still true. The multipliers are
    // members, so they must be put back to 1 or the boost would outlast the run.
    if (running && !aiming) {
        swayPositionRunningMultiplier = sway.swayPositionRunningMultiplier;
        swayRotationRunningMultiplier = sway.swayRotationRunningMultiplier;
        bobPositionRunningMultiplier = sway.bobPositionRunningMultiplier;
        bobRotationRunningMultiplier = sway.bobRotationRunningMultiplier;
    } else {
        swayPositionRunningMultiplier = 1;
        swayRotationRunningMultiplier = 1;
        bobPositionRunningMultiplier = 1;
        bobRotationRunningMultiplier = 1;
    }

    usingPositionSway = false;
    usingRotationSway = false;
    // Someone who stops at time 10 keeps the moving rates until 10.6, and only then do the reset
    // rates take over. The last part of the bob therefore fades at the rate it was played with.
    if (playerMoving || now < lastTimePlayerMoving + movingSmoothLinger) {
        currentSwayRotationSmooth = sway.swayRotationSmooth;
        currentSwayPositionSmooth = sway.swayPositionSmooth;
    } else {
        currentSwayRotationSmooth = sway.resetSwayRotationSmooth;
        currentSwayPositionSmooth = sway.resetSwayPositionSmooth;
    }
    swayPosition = Vec3::zero;
    swayRotation = Vec3::zero;

    if (sway.usePositionSway) {
        usingPositionSway = true;
        // The minus sign makes the weapon trail behind the look direction. Input up to the minimum
        // mouse amount gives no offset on that axis.
        swayPosition.x = mouseXABS > sway.minMouseAmountForSway ? -cameraX * sway.swayPositionVertical : 0;
        swayPosition.y = mouseYABS > sway.minMouseAmountForSway ? -cameraY * sway.swayPositionHorizontal : 0;
        swayPosition.x *= swayPositionRunningMultiplier;
        swayPosition.y *= swayPositionRunningMultiplier;
        // The limit is applied after the running multiplier, so running cannot push the look
        // offset past it. An offset of -0.05 with a multiplier of 2 becomes -0.1, and a maximum of
        // 0.08 holds it at -0.08. The bob is added later and is not held by this limit.
        swayPosition.x = clamp(swayPosition.x, -sway.swayPositionMaxAmount, sway.swayPositionMaxAmount);
        swayPosition.y = clamp(swayPosition.y, -sway.swayPositionMaxAmount, sway.swayPositionMaxAmount);
    }

    // Half-pressed sticks give a weaker bob: 0.3 forward and 0.4 sideways give 0.7. A full
    // diagonal would add up to 2 and is held at 1, so it bobs no harder than walking straight.
    const float inputMultiplier = std::min(std::abs(vertical) + std::abs(horizontal), 1.0f);
    if (sway.useBobPosition) {
        usingPositionSway = true;
        if ((verticalABS > inputDeadZone || horizontalABS > inputDeadZone) && onGround) {
            mainSwayTargetPosition = getSwayPosition(sway.bobPositionSpeed, sway.bobPositionAmount, 1);
            if (aiming) mainSwayTargetPosition *= sway.bobPositionPercentageAiming;
            mainSwayTargetPosition *= bobPositionRunningMultiplier;
            if (sway.useInputMultiplierForBobPosition) mainSwayTargetPosition *= inputMultiplier;
        } else {
            mainSwayTargetPosition = Vec3::zero;
        }
    }

    if (usingPositionSway) {
        swayPosition += mainSwayTargetPosition;
        if (aiming) {
            // The bob is reduced twice while aiming, first by its own percentage and then by this
            // one. A bob of 0.02 with percentages of 0.5 and 0.2 ends up as 0.002.
            swayPosition *= sway.swayPositionPercentageAiming;
        } else {
            swayExtraPosition = sway.movingExtraPosition;
            if (vertical > inputDeadZone) swayPosition.z += swayExtraPosition.z;
            if (vertical < -inputDeadZone) swayPosition.z -= swayExtraPosition.z;
            if (horizontal > 0) swayPosition.x += swayExtraPosition.x;
            if (horizontal < 0) swayPosition.x -= swayExtraPosition.x;
        }
        // The idle wave replaces everything summed so far instead of adding to it. It is set
        // before the clamp, so the same x and y limits hold for it.
        if (!moving && idleActive) swayPosition = getSwayPosition(idleSpeed, idlePositionAmount, 1);
        if (sway.useSwayPositionClamp) {
            swayPosition.x =
                clamp(swayPosition.x, sway.swayPositionHorizontalClamp.x, sway.swayPositionHorizontalClamp.y);
            swayPosition.y = clamp(swayPosition.y, sway.swayPositionVerticalClamp.x, sway.swayPositionVerticalClamp.y);
        }
        // Each step covers a share of the distance that is left: a step of 0.02 with a rate of 5
        // covers a tenth of it. The clamp stops a high rate from carrying the mesh past its
        // target.
        mesh.setLocalPosition(lerp(mesh.localPosition(), swayPosition, clamp01(dt * currentSwayPositionSmooth)));
    }

    if (sway.useRotationSway) {
        usingRotationSway = true;
        swayRotation.z = mouseXABS > sway.minMouseAmountForSway ? cameraX * sway.swayRotationHorizontal : 0;
        swayRotation.x = mouseYABS > sway.minMouseAmountForSway ? cameraY * sway.swayRotationVertical : 0;
        swayRotation *= swayRotationRunningMultiplier;
    }

    if (sway.useBobRotation) {
        usingRotationSway = true;
        // Shooting removes only the tilt that comes from movement; the rotation from the camera
        // input stays.
        if (shooting) {
            swayTilt = Vec3::zero;
        } else {
            swayTilt = Vec3{sway.bobRotationVertical * vertical, 0, sway.bobRotationHorizontal * horizontal} *
                       bobRotationRunningMultiplier;
            if (aiming) swayTilt *= sway.bobRotationPercentageAiming;
            if (sway.useInputMultiplierForBobRotation) swayTilt *= inputMultiplier;
        }
    }

    if (usingRotationSway) {
        swayRotation += swayTilt;
        if (aiming) swayRotation *= sway.swayRotationPercentageAiming;
        // The same sine helper serves for rotation, with its amounts now read as Euler angles. The
        // idle wave may also turn the mesh about y, an axis the clamp below does not limit.
        if (!moving && idleActive) swayRotation = getSwayPosition(idleSpeed, idleRotationAmount, 1);
        if (sway.useSwayRotationClamp) {
            swayRotation.x = clamp(swayRotation.x, sway.swayRotationClampX.x, sway.swayRotationClampX.y);
            swayRotation.z = clamp(swayRotation.z, sway.swayRotationClampZ.x, sway.swayRotationClampZ.y);
        }
        swayTargetRotation = Quat::euler(swayRotation);
        mesh.setLocalRotation(
            lerp(mesh.localRotation(), swayTargetRotation, std::min(dt * currentSwayRotationSmooth, 1.0f)));
    }

    // One state is requested on each call. Running comes first whether or not the character is on
    // the ground, and a character in the air who is not running gets the idle state.
    if (!isThirdPersonView && useWeaponAnimatorFirstPerson && !aiming) {
        weaponAnimatorSystem& animator = *mainWeaponAnimatorSystem;
        if (running)
            animator.setRunState(true);
        else if (onGround && !movementNotActive)
            animator.setWalkState(true);
        else
            animator.setIdleState(true);
    }
}

// Gives each axis its own sine wave: `speed` is in radians per second and `amount` is the furthest
// the axis goes either way. A speed of about 6.28 makes one full swing per second. The phase comes
// from the game clock, so a bob may begin in the middle of a swing; the easing in `setWeaponSway`
// hides that jump. The result also stays in `currentSwayPosition`.
Vec3 IKWeaponSystem::getSwayPosition(Vec3 speed, Vec3 amount, float multiplier) {
    const float now = Time::now();
    currentSwayPosition = Vec3{amount.x * std::sin(speed.x * now), amount.y * std::sin(speed.y * now),
                               amount.z * std::sin(speed.z * now)} *
                          multiplier;
    return currentSwayPosition;
}

// Both lines are needed: with the coroutine stopped but the flag still set, `setWeaponSway` would
// keep returning at its first test.
void IKWeaponSystem::stopResetSwayValue() {
    swayValueCoroutine.stop();
    resetingWeaponSwayValue = false;
}

void IKWeaponSystem::checkIfResetWeaponSway() {
    if (aiming && !isFirstPersonActive()) resetSwayValue();
}

void IKWeaponSystem::setWeaponSwayPausedState(bool state) {
    weaponSwayPaused = state;
}

// Recoil

void IKWeaponSystem::startRecoil(bool isThirdPersonView) {
    if (weaponsManager->pauseRecoilOnWeaponActive) return;
    const IKWeaponInfo& record = isThirdPersonView ? *thirdPersonWeaponInfo : *firstPersonWeaponInfo;
    if (!record.weaponHasRecoil) return;

    // A shot takes the weapon out of its surface, run and melee states. This happens after the
    // exits above, so a weapon without recoil, or one whose recoil is paused, leaves these states
    // untouched.
    surfaceDetected = false;
    weaponInRunPosition = false;
    playerRunning = false;
    setCurrentSwayInfo(true);
    cursorHidden = false;
    meleeAtacking = false;

    // The animator has separate switches for aimed and unaimed shots. If the matching one is on,
    // `checkShootAnimatorState` sets `shootAnimatorActive`, and the test after this block skips
    // the kick routine. `weaponOnRecoil` then stays set until `shootAnimatorStateComplete` clears
    // it.
    if (!isThirdPersonView && useWeaponAnimatorFirstPerson) {
        const weaponAnimatorSystem& animator = *mainWeaponAnimatorSystem;
        if (aiming ? animator.useAnimationForRecoilWithAim : animator.useAnimationForRecoilWithoutAim)
            checkShootAnimatorState(true);
    }
    if (shootAnimatorActive) return;
    stopWeaponMovement();
    restart(weaponMovement, recoilKickMotion(isThirdPersonView));
}

void IKWeaponSystem::startRecoilFromExternalFunction() {
    startRecoil(!(weaponsManager && weaponsManager->isFirstPersonActive()));
}

void IKWeaponSystem::endRecoil(bool isThirdPersonView) {
    weaponMovement.stop();
    restart(weaponMovement, recoilReturnMotion(isThirdPersonView));
}

void IKWeaponSystem::setWeaponHasRecoilState(bool state) {
    thirdPersonWeaponInfo->weaponHasRecoil = state;
    firstPersonWeaponInfo->weaponHasRecoil = state;
}

void IKWeaponSystem::checkShootAnimatorState(bool state) {
    if (!useWeaponAnimatorFirstPerson) return;
    weaponOnRecoil = state;
    shootAnimatorActive = state;
    mainWeaponAnimatorSystem->setShootState(state);
}

// Chooses the resting pose or its recoil partner by a fixed priority. Third person uses the aim
// poses whatever the stance; first person tries aiming, then crouching, then walking. The kick and
// the return each ask when they start, so if aiming begins during a walking kick, the return
// already heads for the aim pose.
Ref<Transform> IKWeaponSystem::recoilPose(bool isThirdPersonView, bool kick) {
    IKWeaponInfo& record = isThirdPersonView ? *thirdPersonWeaponInfo : *firstPersonWeaponInfo;
    const auto pick = [&](Ref<Transform> IKWeaponInfo::*single, Ref<Transform> dualWeaponInfo::*dual) {
        return poseOf(record, single, dual);
    };
    if (isThirdPersonView)
        return kick ? pick(&IKWeaponInfo::aimRecoilPosition, &dualWeaponInfo::aimRecoilPosition)
                    : pick(&IKWeaponInfo::aimPosition, &dualWeaponInfo::aimPosition);
    if (aiming) {
        // The sight poses come straight from the record, with no counterpart for dual weapons.
        if (weaponSystemManager->isUsingSight() && record.useSightPosition)
            return kick ? record.sightRecoilPosition : record.sightPosition;
        return kick ? pick(&IKWeaponInfo::aimRecoilPosition, &dualWeaponInfo::aimRecoilPosition)
                    : pick(&IKWeaponInfo::aimPosition, &dualWeaponInfo::aimPosition);
    }
    if (crouchingActive)
        return kick ? pick(&IKWeaponInfo::crouchRecoilPosition, &dualWeaponInfo::crouchRecoilPosition)
                    : pick(&IKWeaponInfo::crouchPosition, &dualWeaponInfo::crouchPosition);
    return kick ? pick(&IKWeaponInfo::walkRecoilPosition, &dualWeaponInfo::walkRecoilPosition)
                : pick(&IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
}

Routine IKWeaponSystem::recoilKickMotion(bool isThirdPersonView) {
    // The offsets are members, so they are cleared here; otherwise a shot with the random part
    // switched off would still show the values of an earlier one.
    weaponOnRecoil = true;
    recoilExtraPosition = Vec3::zero;
    recoilRandomPosition = Vec3::zero;
    recoilExtraRotatation = Vec3::zero;
    recoilRandomRotation = Vec3::zero;

    const IKWeaponInfo& record = isThirdPersonView ? *thirdPersonWeaponInfo : *firstPersonWeaponInfo;
    currentAimRecoilPositionTransform = recoilPose(isThirdPersonView, true);
    // The pose target has to be in place before the random part, which adds to
    // `weaponPositionTarget` and `weaponRotationTarget` instead of setting them.
    targetPoseOf(*currentAimRecoilPositionTransform);

    if (record.useExtraRandomRecoil) {
        const bool firstPerson = !isThirdPersonView;
        if (record.useExtraRandomRecoilPosition) {
            // The random kick only ever lifts the weapon and pulls it back, never down or forward.
            recoilExtraPosition = record.extraRandomRecoilPosition;
            const Vec3 e = recoilExtraPosition;
            // With a setting of (0.02, 0.01, 0.05), x falls between -0.02 and 0.02, y between 0
            // and 0.01, and z between -0.05 and 0.
            recoilRandomPosition.x = Random::range(-e.x, e.x);
            recoilRandomPosition.y = Random::range(0.0f, e.y);
            recoilRandomPosition.z = Random::range(-e.z, 0.0f);
            if (firstPerson && aiming) recoilRandomPosition *= currentSwayInfo.swayPositionPercentageAiming;
            weaponPositionTarget += recoilRandomPosition;
        }
        if (record.useExtraRandomRecoilRotation) {
            recoilExtraRotatation = record.extraRandomRecoilRotation;
            const Vec3 r = recoilExtraRotatation;
            // The x angle is random in one direction only. A setting of (4, 2, 1) gives x from -4
            // to 0, y from -2 to 2 and z from -1 to 1.
            recoilRandomRotation.x = Random::range(-r.x, 0.0f);
            recoilRandomRotation.y = Random::range(-r.y, r.y);
            recoilRandomRotation.z = Random::range(-r.z, r.z);
            if (firstPerson) recoilRandomRotation *= currentSwayInfo.swayRotationPercentageAiming;
            // The wrap changes the numbers but not the orientation: -10 becomes 350, and a random
            // -3 makes it 347, which is the same turn as -13.
            weaponRotationTarget = Quat::euler(wrapDegrees(weaponRotationTarget.eulerAngles()) + recoilRandomRotation);
        }
    }

    currentRecoilSpeed = record.recoilSpeed;
    co_await recoilStep();
    // This replaces the motion in `weaponMovement`, the slot this routine itself runs in. Keep it
    // as the last statement, since nothing placed after it could be relied on to run.
    endRecoil(isThirdPersonView);
}

Routine IKWeaponSystem::recoilReturnMotion(bool isThirdPersonView) {
    const IKWeaponInfo& record = isThirdPersonView ? *thirdPersonWeaponInfo : *firstPersonWeaponInfo;
    currentAimRecoilPositionTransform = recoilPose(isThirdPersonView, false);
    targetPoseOf(*currentAimRecoilPositionTransform);
    weaponOnRecoil = true;
    currentRecoilSpeed = record.endRecoilSpeed;
    co_await recoilStep();
    // Cleared only when the weapon is back at rest, so the flag covers both the kick and the
    // return.
    weaponOnRecoil = false;
}

// Moves the weapon from its present local pose to the current targets. The caller must set both
// targets and `currentRecoilSpeed` first, and the speed must be above 0 or `t` never reaches 1.
Routine IKWeaponSystem::recoilStep() {
    Transform& weapon = *weaponTransform;
    const Vec3 startPosition = weapon.localPosition();
    const Quat startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        // The factor 2 halves the time: a speed of 5 raises `t` by 10 per second, so the move
        // lasts about 0.1 seconds. `t` may pass 1 on the last frame, and the clamp on the position
        // makes it land exactly on the target.
        t += Time::delta() * currentRecoilSpeed * 2;
        weapon.setLocalPose(startPosition + (weaponPositionTarget - startPosition) * clamp01(t),
                            slerp(startRotation, weaponRotationTarget, t));
        co_await nextFrame();
    }
}

// Shot camera noise and shake

void IKWeaponSystem::setShotCameraNoise() {
    if (!useShotCameraNoise) return;
    // In both settings x is the lower end of the random range and y the upper end. The vector
    // passed on has the horizontal amount first.
    const float verticalAmount = Random::range(verticalShotCameraNoiseAmount.x, verticalShotCameraNoiseAmount.y);
    const float horizontalAmount = Random::range(horizontalShotCameraNoiseAmount.x, horizontalShotCameraNoiseAmount.y);
    weaponsManager->setShotCameraNoise(Vec2{horizontalAmount, verticalAmount});
}

void IKWeaponSystem::checkWeaponCameraShake() {
    weaponSystemManager->checkWeaponCameraShake();
}

void IKWeaponSystem::setUseShotShakeState(bool state) {
    useShotShakeInFirstPerson = state;
    useShotShakeInThirdPerson = state;
}

void IKWeaponSystem::checkMeleeAttackShakeInfo() {
    weaponSystemManager->checkMeleeAttackShakeInfo();
}

}  // namespace Velmora
