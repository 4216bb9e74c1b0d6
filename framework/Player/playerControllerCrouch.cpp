// Crouching, the crouch slide and the capsule.

#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/healthManagement.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// Applies the conditions for a press by the player. Calls from the code itself, such as the end of
// a slide, go straight to crouch and skip them.
void playerController::inputCrouch() {
    if (!playerActionsInputEnabled || crouchInputPaused || !inputCanBeUsed || !enabled() || usingSubMenu ||
        playerMenuActive)
        return;
    // In third person a busy weapon blocks going down but not standing up, so the player is not
    // held in a crouch.
    if (!playerCameraManager->isFirstPersonActive() && isPlayerUsingWeapons() &&
        weaponsManager->checkIfWeaponStateIsBusy() && !crouching)
        return;
    crouch();
}

void playerController::crouch() {
    const bool thirdPerson = !playerCameraManager->isFirstPersonActive();
    // The press that ends a third-person slide does nothing else, so the crouch state stays as it
    // was.
    if (slidindOnThirdPersonActive && useCrouchSlidingOnThirdPersonEnabled) {
        slidindOnThirdPersonActive = false;
        eventOnCrouchSlidingThirdPersonEnd();
        return;
    }
    if (playerOnGround && !gravityPowerActive && checkWeaponsStateToCrouch()) {
        // This slide runs through its events alone: crouching stays false and the capsule is not
        // changed here.
        if (thirdPerson && !crouching && running && crouchSlidingEnabled && useCrouchSlidingOnThirdPersonEnabled) {
            slidindOnThirdPersonActive = true;
            eventOnCrouchSlidingThirdPersonStart();
            return;
        }
        crouching = !crouching;
        // If something blocks the head, the toggle is undone, and the lines below simply apply the
        // crouched state again.
        if (!crouching && !playerCanGetUpFromCrouch()) crouching = true;
        if (thirdPerson && weaponsManagerLocated && isPlayerUsingWeapons()) {
            if (weaponsManager->ignoreCrouchWhileWeaponActive || !weaponsManager->isAimingWeapons())
                weaponsManager->enableOrDisableIKOnHands(!crouching);
        }
        setCrouchComponentsState(crouching);
        if (!thirdPerson && running && crouchSlidingEnabled) {
            if (crouching)
                startCrouchSliding();
            else
                stopCrouchSliding();
        }
        return;
    }
    if (!playerOnGround && crouchSlidingOnAirEnabled && crouchSlidingEnabled && running && !thirdPerson &&
        !gravityPowerActive && checkWeaponsStateToCrouch()) {
        crouchingOnAir = !crouchingOnAir;
        if (!crouchingOnAir) {
            stopCrouchSliding();
            return;
        }
        // The capsule is lowered directly because crouching stays false in the air, so the camera
        // and the place to shoot at do not change.
        scaleCapsule(true);
        crouchSlidingOnAirActive = true;
        startCrouchSliding();
    }
}

void playerController::startCrouchSliding() {
    crouchSlidingActive = true;
    // The slide's delay and duration are both measured from this stamp, so it has to be set anew
    // at each start.
    lastTimeCrouchSlidingActive = Time::now();
    lerpCrouchSlidingSpeed = noAnimatorCrouchSlidingSpeed;
    eventOnCrouchSlidingStart();
}

void playerController::stopCrouchSliding() {
    // Makes repeated calls harmless: the end event does not fire a second time for the same slide.
    if (!crouchSlidingActive && !crouchingOnAir) return;
    eventOnCrouchSlidingEnd();
    crouchSlidingActive = false;
    if (crouchingOnAir && playerCanGetUpFromCrouch() && !crouching) scaleCapsule(false);
    crouchingOnAir = crouchSlidingOnAirActive = false;
}

// The speed of a physics-mode slide, each step on the ground while it lasts.
void playerController::updateCrouchSlideSpeed() {
    noAnimatorCurrentMovementSpeed = noAnimatorCrouchSlidingSpeed;
    // On a steep enough surface a ray half a unit ahead compares heights. On a 20 degree slope the
    // ground lies about 0.18 lower, which is over 0.1 and renews the stamp, so the slide goes on.
    // At 10 degrees it is only about 0.09.
    if (keepCrouchSlidingOnInclinatedSurface && hitAngle > minInclinitaonSurfaceAngleToCrouchcSliding) {
        const Vec3 ahead = currentPlayerPosition + playerTransformForward * 0.5f;
        if (const auto below = Physics::castRay(ahead, -up(), 1, layer)) {
            const float height = dot(below->point - currentPlayerPosition, up());
            if (std::abs(height) > 0.1f) lastTimeCrouchSlidingActive = Time::now();
        }
    }
    // With a delay of 0.5 and a duration of 1, the slide keeps full speed for half a second, eases
    // towards the crouched run speed for the next half, and then ends.
    const float since = Time::now() - lastTimeCrouchSlidingActive;
    if (since > noAnimatorCrouchSlidingLerpDelay) {
        lerpCrouchSlidingSpeed =
            std::lerp(lerpCrouchSlidingSpeed, noAnimatorRunCrouchMovementSpeed,
                      std::clamp(currentFixedUpdateDeltaTime * noAnimatorCrouchSlidingLerpSpeed, 0.0f, 1.0f));
        noAnimatorCurrentMovementSpeed = lerpCrouchSlidingSpeed;
    } else {
        // Undoes any easing when a slope renews the stamp, so the next slowdown starts from full
        // speed.
        lerpCrouchSlidingSpeed = noAnimatorCrouchSlidingSpeed;
    }
    if (since > noAnimatorCrouchSlidingDuration) {
        // Has to come before crouch, which may stop the slide too when the character stands up; by
        // then the guard returns at once.
        stopCrouchSliding();
        if (getUpAfterCrouchSlidingEnd && crouching) crouch();
    }
}

// Puts a standing character into a crouch when there is no room above it. crouch still applies its
// own conditions on ground, gravity power and weapons.
void playerController::checkIfActivateCrouchState() {
    if (!crouching && !playerCanGetUpFromCrouch()) crouch();
}

// Sweeps a sphere of half the radius up from the feet, using the standing size because the capsule
// may be lowered. With a height of 2 and a radius of 0.5, the sphere starts at 0.25 and its centre
// travels 1.75 to 2.0, so its top checks up to 2.25.
bool playerController::playerCanGetUpFromCrouch() {
    const float radius = originalRadius * 0.5f;
    crouchRay = {mainRigidbody->position() + up() * radius, up()};
    return !Physics::castSphere(crouchRay.origin, radius, crouchRay.direction, originalHeight - radius, layer);
}

bool playerController::checkWeaponsStateToCrouch() {
    if (playerCameraManager->isFirstPersonActive() || !weaponsManagerLocated) return true;
    if (weaponsManager->isAimingWeapons() && weaponsManager->ignoreCrouchWhileWeaponActive) return false;
    return !(isPlayerUsingWeapons() && !canCrouchWhenUsingWeaponsOnThirdPerson);
}

// Stricter than checkWeaponsStateToCrouch: in third person any aiming refuses, with powers as well
// as with weapons.
bool playerController::checkWeaponsState() {
    if (playerCameraManager->isFirstPersonActive()) return true;
    if (aimingPowers) return false;
    if (!weaponsManagerLocated) return true;
    if (weaponsManager->isAimingWeapons()) return false;
    return !(isPlayerUsingWeapons() && !canCrouchWhenUsingWeaponsOnThirdPerson);
}

void playerController::setCrouchComponentsState(bool state) {
    playerCameraManager->crouch(state);
    if (healthManager) healthManager->changePlaceToShootPosition(state);
    scaleCapsule(state);
    lastTimeMoved = Time::now();
}

void playerController::scaleCapsule(bool state) {
    setPlayerColliderCapsuleScale(state ? capsuleHeightOnCrouch : originalHeight);
}

void playerController::setPlayerColliderCapsuleScale(float height) {
    capsule->setHeight(height);
    // Half the height as centre keeps the bottom of the capsule at the feet: a height of 1 is
    // centred at 0.5. Changing the height alone would lift the lower end or sink it into the
    // ground.
    capsule->setCenter(Vec3::up * (height * 0.5f));
    currentHeight = capsule->height();
}

void playerController::setPlayerColliderCapsuleCenter(Vec3 center) {
    capsule->setCenter(center);
}

void playerController::setPlayerCapsuleColliderDirection(int axis) {
    // The clamp keeps the cast within the three axes.
    capsule->setAxis(static_cast<CapsuleAxis>(std::clamp(axis, 0, 2)));
}

void playerController::setPlayerCapsuleColliderRadius(float radius) {
    capsule->setRadius(radius);
}

// While crouching the capsule has to stay low, so only the crouched place to shoot at is set
// again.
void playerController::setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive() {
    if (!crouching)
        setOriginalPlayerColliderCapsuleScale();
    else if (healthManager)
        healthManager->changePlaceToShootPosition(true);
}

// An offset of 0 or less means no offset and goes back to the standing place.
void playerController::setPlaceToShootPositionOffset(float offset) {
    if (!healthManager) return;
    if (offset > 0)
        healthManager->setPlaceToShootPositionOffset(offset);
    else
        healthManager->changePlaceToShootPosition(false);
}

}  // namespace Velmora
