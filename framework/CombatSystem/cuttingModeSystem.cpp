/*
 * Runs the cutting mode from one switch, setCuttingModeActiveState, which prepares the panel,
 * camera, animator, movement and slow motion on entry and hands control back on exit. While the
 * mode is on, onUpdate rolls the panel from the look input and turns the position of the swept
 * point into two animator values. A cut spends stamina and starts the sweep routine, which moves
 * that same point, so the pose follows both the aim and the cut. Entry must come first, because it
 * fills the animator ids that onUpdate uses.
 */
#include "framework/CombatSystem/cuttingModeSystem.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/staminaSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/timeBullet.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float sweepReach = 1.3f;  ///< How far to each side of the panel's middle a sweep runs.
constexpr float sweepArrival = 0.01f;  ///< A sweep ends this close to its end.
constexpr float sweepOvertime = 1;  ///< Seconds past its length after which a sweep ends wherever it is.
constexpr float halfTurn = 180;

}  // namespace

void cuttingModeSystem::setCuttingModeActiveState(bool state) {
    cuttingModeActive = state;
    if (state) {
        horizontalAnimatorID = nameId(horizontalAnimatorName);
        verticalAnimatorID = nameId(verticalAnimatorName);
        cuttingPanelTransform->setLocalRotation(Quat::identity);
        cuttingPanelTransformReference->setLocalRotation(Quat::identity);
        // Stops a running sweep before the point is placed, or the sweep would go on moving it.
        // Direction 1 matches the point's start at +1.3, so the first cut runs to -1.3.
        stopActivateCutCoroutine();
        cutDirection = 1;
        cuttingPanelFirstReferenceTransform->setLocalPosition({sweepReach, 0, 0});
        cutParticlesParent->setLocalRotation(Quat::identity);
        cuttingDirectionTransform->setLocalRotation(Quat::identity);
        cutPanelRotationActive = true;
    }
    cuttingPanelGameObject->setActive(state);

    if (useCameraStateOnCuttingMode) {
        if (state) {
            // Read before the switch, since afterwards the camera would report the cutting state
            // itself.
            previousCameraStateName = mainPlayerCamera->getCurrentStateName();
            mainPlayerCamera->setCameraState(cameraStateNameOnCuttingMode);
        } else {
            mainPlayerCamera->setCameraState(previousCameraStateName);
            previousCameraStateName.clear();
        }
    }

    // The id is set before the flag, so it is already in place when the action turns active.
    mainAnimator->setInt(NameId(cuttingModeActionIDName), state ? cuttingModeStateID : 0);
    mainAnimator->setBool(NameId(cuttingModeActionActiveName), state);

    if (pauseCameraRotationAtStartOnCutModeActive) mainPlayerCamera->changeCameraRotationState(!state);

    if (!playerCanMoveOnCuttingModeActive) {
        if (state) {
            mainPlayerController->smoothChangeScriptState(false);
            mainPlayerController->setCanMoveState(false);
            mainPlayerController->resetPlayerControllerInput();
            mainPlayerController->resetOtherInputFields();
        } else {
            mainPlayerController->setCanMoveState(true);
        }
    }

    if (setBulletTime) {
        // Leaving before the delay has passed would otherwise let slow motion start after the mode
        // has ended.
        stopCheckSetBulletTimeCoroutine();
        if (state)
            restart(bulletTimeRoutine, setBulletTimeAfterDelay());
        else
            timeBulletManager->setBulletTimeState(false, 1);
    }

    if (state)
        eventOnCuttingModeStart();
    else
        eventOnCuttingModeEnd();
}

void cuttingModeSystem::onUpdate() {
    if (!cuttingModeActive || !mainPlayerCamera->cameraCanBeUsed) return;
    // With the panel locked the input counts as zero, but the rest still runs so that the pose
    // keeps following a sweep.
    axisValues = cutPanelRotationActive ? mainPlayerInputManager->getPlayerMouseAxis() : Vec2{};

    Vec3 roll = cuttingPanelTransform->localEulerAngles();
    // An input of 2 at a speed of 5 rolls the panel by -10 degrees.
    roll.z -= axisValues.x * cuttingPanelRotationSpeed;
    cuttingPanelTransform->setLocalEulerAngles(roll);
    cuttingPanelTransformReference->setLocalRotation(cuttingPanelTransform->localRotation());

    // Copying the world position and reading it back as a local one expresses the swept point in
    // the space of the second reference's parent.
    cuttingPanelSecondReferenceTransform->setPosition(cuttingPanelFirstReferenceTransform->position());
    const Vec3 aim = cuttingPanelSecondReferenceTransform->localPosition();
    horizontalRotationValue = std::clamp(aim.x + horizontalOffset, -1.0f, 1.0f);
    verticalRotationValue = std::clamp(aim.y + verticalOffset, -1.0f, 1.0f);
    // Limits the pair as well as each value: a point at (1.3, 0) with offsets 0.3 and 0.18 is
    // clamped to (1, 0.18), then shortened to about (0.98, 0.18).
    rotationValues = Vec2{horizontalRotationValue, verticalRotationValue}.clampedLength(1);
    mainAnimator->setFloat(NameId(horizontalAnimatorID), rotationValues.x);
    mainAnimator->setFloat(NameId(verticalAnimatorID), rotationValues.y);
}

void cuttingModeSystem::inputActivateCut() {
    if (!cuttingModeActive || sliceInputPausedForStamina || cuttingInProcess) return;
    if (useStaminaOnSliceEnabled)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(
            sliceStaminaState, generalStaminaUseMultiplier * staminaToUseOnSlice, customRefillStaminaDelayAfterSlice);
    restart(sweepRoutine, sweep());
    // Half a turn for each cut keeps the particles and the direction marker in step with the
    // alternating sweep; two cuts bring them back.
    cutParticlesParent->rotate(Vec3::forward, halfTurn);
    cuttingDirectionTransform->rotate(Vec3::up, halfTurn);
    eventOnCutting();
}

Routine cuttingModeSystem::sweep() {
    cuttingInProcess = true;
    cutDirection = -cutDirection;
    Transform& point = *cuttingPanelFirstReferenceTransform;
    const Vec3 target{sweepReach * cutDirection, 0, 0};
    // A full sweep covers 2.6 units, which at a speed of 10 gives 0.26 seconds.
    const float duration = distance(point.localPosition(), target) / cuttingSpeed;
    float progress = 0;
    float timer = 0;
    while (true) {
        co_await nextFrame();
        progress += Time::delta() / duration;
        // Starts from the current position with a growing share, so the point speeds up: steps of
        // a tenth leave 2.34, then 1.87, then 1.31 of 2.6 units.
        point.setLocalPosition(lerp(point.localPosition(), target, progress));
        timer += Time::delta();
        // The time limit, 1.26 seconds for a full sweep at speed 10, makes sure that
        // cuttingInProcess is cleared and later cuts are accepted.
        if (distance(point.localPosition(), target) < sweepArrival || timer > duration + sweepOvertime) break;
    }
    cuttingInProcess = false;
}

Routine cuttingModeSystem::setBulletTimeAfterDelay() {
    co_await seconds(delayToSetBulletTime);
    timeBulletManager->setBulletTimeState(true, bulletTimeScale);
}

void cuttingModeSystem::inputToggleCameraRotation() {
    if (!cuttingModeActive || !canToggleCameraRotation) return;
    const bool panelWasTurning = cutPanelRotationActive;
    cutPanelRotationActive = !cutPanelRotationActive;
    // The old panel state is the new camera state, so the look input turns one or the other.
    mainPlayerCamera->changeCameraRotationState(panelWasTurning);
}

void cuttingModeSystem::setSliceInputPausedForStaminaState(bool state) {
    sliceInputPausedForStamina = state;
}

void cuttingModeSystem::setGeneralStaminaUseMultiplierValue(float newValue) {
    generalStaminaUseMultiplier = newValue;
}

void cuttingModeSystem::setUseStaminaOnSliceEnabledState(bool state) {
    useStaminaOnSliceEnabled = state;
}

void cuttingModeSystem::stopActivateCutCoroutine() {
    sweepRoutine.stop();
    // A sweep stopped half way never gets to clear it, which would refuse every later cut.
    cuttingInProcess = false;
}

void cuttingModeSystem::stopCheckSetBulletTimeCoroutine() {
    // Cancels a pending start; slow motion that has already begun is left as it is.
    bulletTimeRoutine.stop();
}

}  // namespace Velmora
