/*
 * Feeds a sprite's animator from the player controller and swaps the sprite with the 3D body.
 * While active, each update reads movement first, then settles the jump flag, turns and mirrors
 * the sprite, and writes the results to the animator last, so that it gets values from the same
 * frame. Switching goes through setSpriteAnimatorActiveState, which changes both animators, the
 * meshes and the controller's movement mode together.
 */
#include "framework/Player/spriteAnimatorSystem.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {
/// Seconds that the character still counts as moving after its input stopped.
constexpr float movingGraceTime = 0.4f;
/// Seconds after which a jump that landed or falls no longer shows as a jump.
constexpr float shortestJumpTime = 0.5f;
constexpr float airSpeedDampTime = 0.1f;

float headingOf(Vec3 direction) {
    // Flattened, so a height difference doesn't affect the yaw.
    direction.y = 0;
    return Quat::lookRotation(direction).eulerAngles().y;
}
}  // namespace

void spriteAnimatorSystem::onStart() {
    // The ids are made once from the names, so renaming a parameter after the start has no effect.
    groundStateId = NameId(groundState);
    movingStateId = NameId(movingState);
    airSpeedStateId = NameId(airSpeedState);
    jumpStateId = NameId(jumpState);
    runStateId = NameId(runState);
    cameraAngleStateId = NameId(cameraAngleState);
    originalSpriteScale = spriteTransform->localScale();
}

void spriteAnimatorSystem::onUpdate() {
    if (!spriteAnimatorActive) return;
    updateMovementValues();
    updateJumpState();
    axisValues = mainPlayerController->getRawAxisValues();
    faceCamera();
    if (adjustSpriteToRotationToCameraDirection) updateCameraAngle();
    mirrorToMovementSide();
    updateSpriteAnimator();
}

void spriteAnimatorSystem::updateMovementValues() {
    playerOnGround = mainPlayerController->isPlayerOnGround();
    if (mainPlayerController->isPlayerUsingInput()) lastTimeMoving = Time::now();
    // Bridges short gaps in the input: if it stops at 10.0 seconds, the character counts as moving
    // until 10.4.
    playerIsMoving = Time::now() < lastTimeMoving + movingGraceTime;

    playerHasJumped = mainPlayerController->jumpInput;
    runActive = mainPlayerController->isPlayerRunning();
    airSpeed = mainPlayerController->getCurrentVelocity().y;
}

void spriteAnimatorSystem::updateJumpState() {
    // Only a jump input that arrives while no jump is showing starts one, so holding it doesn't
    // keep resetting the time.
    if (playerHasJumped && playerHasJumped != jumpPreviouslyActive) {
        jumpPreviouslyActive = jumpActive = true;
        lastTimeOnAir = Time::now();
    }
    if (!jumpPreviouslyActive) return;

    const float sinceJump = Time::now() - lastTimeOnAir;
    // With a duration of 1, landing after 0.3 seconds keeps the flag until 0.5 has passed, while a
    // character still rising loses it after 1.
    if (sinceJump > jumpAnimationDuration || ((playerOnGround || airSpeed < 0) && sinceJump > shortestJumpTime))
        jumpPreviouslyActive = jumpActive = false;
}

void spriteAnimatorSystem::faceCamera() {
    // Measured from camera to sprite, so the sprite's forward points away from the camera.
    const float yaw = headingOf(spriteTransform->position() - mainCameraTransform->position());
    spriteTransform->setEulerAngles(spriteTransform->up() * yaw);
}

void spriteAnimatorSystem::updateCameraAngle() {
    // Without input the last heading stays, so a standing character keeps the side it was showing.
    if (axisValues != Vec2())
        movementLastDirection->setEulerAngles({0, headingOf(mainPlayerController->getMoveInputDirection()), 0});

    currentCameraAngle =
        signedAngle(mainCameraTransform->forward(), movementLastDirection->forward(), mainCameraTransform->up());
    currentCameraAngleValue = cameraAngleValue(currentCameraAngle);
}

// The ranges are closed at 30, 60 and 120 degrees, which used to fall into none and show as walking towards the
// camera.
int spriteAnimatorSystem::cameraAngleValue(float angle) {
    // The sign is dropped, so left and right share a bucket: -45 gives 1, 149 gives 2 and 150
    // gives 3.
    const float size = std::abs(angle);
    if (size < 30) return 0;
    if (size < 60) return 1;
    if (size < 150) return 2;
    return 3;
}

void spriteAnimatorSystem::mirrorToMovementSide() {
    const float horizontal = axisValues.x;
    // The input's sign flips the width: an input of -1 on a scale of (2, 2, 1) gives (-2, 2, 1).
    // Zero input enters neither branch, so the sprite keeps its side.
    const Vec3 mirrored(horizontal * originalSpriteScale.x, originalSpriteScale.y, originalSpriteScale.z);
    if (horizontal > 0 && !movingToRightActive) {
        spriteTransform->setLocalScale(mirrored);
        movingToRightActive = true;
        movingToLeftActive = false;
    } else if (horizontal < 0 && !movingToLeftActive) {
        spriteTransform->setLocalScale(mirrored);
        movingToLeftActive = true;
        movingToRightActive = false;
    }
}

void spriteAnimatorSystem::updateSpriteAnimator() {
    mainSpriteAnimator->setBool(groundStateId, playerOnGround);
    mainSpriteAnimator->setBool(movingStateId, playerIsMoving);
    mainSpriteAnimator->setFloat(airSpeedStateId, airSpeed, airSpeedDampTime, Time::physicsStep());
    mainSpriteAnimator->setBool(jumpStateId, jumpActive);
    mainSpriteAnimator->setBool(runStateId, runActive);
    mainSpriteAnimator->setFloat(cameraAngleStateId, static_cast<float>(currentCameraAngleValue));
}

void spriteAnimatorSystem::setSpriteAnimatorActiveState(bool state) {
    // A repeated request returns here, so the events fire only on a real change.
    if (!spriteAnimatorEnabled || spriteAnimatorActive == state) return;
    spriteAnimatorActive = state;

    mainAnimator->setEnabled(!state);
    mainSpriteAnimator->setEnabled(state);
    mainPlayerController->setUseFirstPersonPhysicsInThirdPersonActiveState(state);
    mainPlayerController->setCharacterMeshObjectState(!state);
    mainPlayerController->setCharacterMeshesListToDisableOnEventState(!state);
    mainPlayerController->setUseRootMotionActiveState(!state);
    if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->enableOrDisableCurrentWeaponsMesh(!state);
    spriteObject->setActive(state);

    if (state)
        eventOnSpriteEnabled();
    else
        eventOnSpriteDisabled();
}

void spriteAnimatorSystem::setSpriteAnimatorActiveStateFromEditor(bool state) {
    setSpriteAnimatorActiveState(state);
}

}  // namespace Velmora
