/*
 * Sways, shakes and tilts the local pose of a camera. setState picks a record from bobStatesList
 * into playerBobState, and onUpdate hands that record to movementBob, which follows its waves.
 * Shots and external shakes borrow one listed record: they select it, write their values into it
 * and start a timeline routine that ends the shake. Jump tilts and returns to rest are routines on
 * the same transform, so headBobPaused, externalShakingActive, stopHeadMovementsActive and
 * stateChanged settle which motion may act. onStart must run before a shake is asked for, since it
 * creates the first record.
 */
#include "framework/Camera/headBob.h"

#include "engine/Scene/Scene.h"
#include "framework/Camera/externalShakeListManager.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// A head bob counts as started only after this much game time, so that a character present at load does not bob
/// from a state sent while the scene settles.
constexpr float firstStateChangeAfter = 1;

}  // namespace

void headBob::onCreate() {
    if (headBobEnabled) mainCameraTransform = Ref<Transform>(&transform());
}

void headBob::onStart() {
    if (!headBobEnabled) return;
    initialTargetEul = Vec3::zero;
    initialTargetPos = Vec3::zero;
    // The empty record has no name, so setState sees a named state as a change. If that call comes
    // too early and is refused, the zero follow rates of this record leave the camera where it is.
    playerBobState = makeShared<bobStates>();
    setState(currentState);
    defaultState = currentState;
    if (externalShakeManager) return;
    externalShakeManager = findComponent<externalShakeListManager>();
    if (externalShakeManager) return;
    VLM_Utils::instantiateMainManagerOnSceneWithType<externalShakeListManager>(mainManagerName);
    externalShakeManager = findComponent<externalShakeListManager>();
}

// Bobbing ----------------------------------------------------------------------------------------------------------

void headBob::onUpdate() {
    if (!headBobEnabled || !headBobCanBeUsed || !playerBobState) return;
    if (playerBobState->bobTransformStyle == bobTransformType::none) {
        // stateChanged marks the return to rest as dealt with. Without it, each frame spent in a
        // `none` state would start the return anew from the pose just reached.
        if (stateChanged) return;
        // A jump tilt holds headBobPaused while it turns the camera; a reset started now would
        // write the same rotation against it.
        if (!headBobPaused) stopBobTransform();
        stateChanged = true;
        return;
    }
    if (!canBeUsed()) return;
    movementBob(*playerBobState);
    stateChanged = false;
}

bool headBob::canBeUsed() {
    if (!playerBobState) return false;
    // Without a camera manager the own flag decides alone. With one, first-person states play only
    // while manager and flag agree.
    const bool cameraInFirstPerson = playerCameraManager ? playerCameraManager->isFirstPersonActive() : firstPersonMode;
    switch (playerBobState->enableBobIn) {
        case viewTypes::both: return true;
        case viewTypes::firstPerson: return cameraInFirstPerson && firstPersonMode && !headBobPaused;
        case viewTypes::thirdPerson: return !cameraInFirstPerson && !headBobPaused;
    }
    return false;
}

bool headBob::cameraLockedAllowsShake() {
    return shakeCameraInLockedMode || !playerCameraManager || playerCameraManager->isCameraTypeFree();
}

void headBob::movementBob(const bobStates& state) {
    if (!cameraLockedAllowsShake() || stopHeadMovementsActive) return;
    const bobTransformType style = state.bobTransformStyle;
    changePos = style == bobTransformType::onlyPosition || style == bobTransformType::both;
    changeRot = style == bobTransformType::onlyRotation || style == bobTransformType::both;

    currentTimeTime = Time::now();
    currentDeltaTime = Time::delta();
    if (state.useUnscaledTime && Time::scale() != 1) {
        currentTimeTime = Time::real();
        currentDeltaTime = Time::realDelta();
    }
    const float t = currentTimeTime;
    // The targets are absolute values around the rest pose; the follow rates make the camera lag behind the wave.
    if (changePos) {
        posTarget = {state.posAmount.x * std::sin(t * state.posSpeed.x),
                     state.posAmount.y * std::sin(t * state.posSpeed.y),
                     state.posAmount.z * std::cos(t * state.posSpeed.z)};
        // The factor is the share of the remaining distance covered in this frame: posSmooth 6 at
        // a delta of 0.02 closes 12 percent. A delta of 0.5 would give 3 and overshoot, hence the
        // clamp.
        mainCameraTransform->setLocalPosition(
            lerp(mainCameraTransform->localPosition(), posTarget, clamp01(currentDeltaTime * state.posSmooth)));
    }
    if (changeRot) {
        eulTarget = {state.eulAmount.x * std::sin(t * state.eulSpeed.x),
                     state.eulAmount.y * std::sin(t * state.eulSpeed.y),
                     state.eulAmount.z * std::cos(t * state.eulSpeed.z)};
        mainCameraTransform->setLocalRotation(lerp(mainCameraTransform->localRotation(), Quat::euler(eulTarget),
                                                   clamp01(currentDeltaTime * state.eulSmooth)));
    }
}

// States -----------------------------------------------------------------------------------------------------------

void headBob::setState(const std::string& stateName) {
    if (!headBobEnabled) return;
    // Shakes are held back by this gate too. Once a call gets through, the flag stays set and the
    // clock no longer matters.
    if (!headBobCanBePlayed) {
        if (Time::now() <= firstStateChangeAfter) return;
        headBobCanBePlayed = true;
    }
    // This refers into the current record, which may be released when playerBobState is replaced
    // below, so it must not be read after that.
    const std::string& currentName = playerBobState ? playerBobState->Name : currentState;
    // Three ways in: another name while no shake runs; the shake record at any time, even when
    // already selected, so that a new shake can replace a running one; and the dynamic idle, which
    // may be selected again while current. A refused name is dropped, not queued.
    const bool accepted =
        (stateName != currentName && !externalShakingActive) || stateName == externalForceStateName ||
        (!externalShakingActive && useDynamicIdle && stateName == dynamicIdleName && !damageShakeActive);
    if (!accepted) return;

    // Of several states with one name the last wins.
    Shared<bobStates> chosen;
    for (const Shared<bobStates>& entry : bobStatesList)
        if (entry && entry->Name == stateName) chosen = entry;
    for (const Shared<bobStates>& entry : bobStatesList)
        if (entry) entry->isCurrentState = entry == chosen;
    // With no entry of that name the former record stays in playerBobState and goes on playing.
    // The jump names below still start their tilt in that case.
    if (chosen) {
        playerBobState = chosen;
        currentState = chosen->Name;
    }

    if (!firstPersonMode) return;
    if (stateName == jumpStartStateName) jumpStarted();
    if (stateName == jumpEndStateName) jumpEnded();
}

void headBob::setDefaultState() {
    if (!headBobEnabled) return;
    setState(defaultState);
    if (playerControllerManager) playerControllerManager->resetHeadBodState();
}

void headBob::setFirstOrThirdHeadBobView(bool firstPerson) {
    if (!headBobEnabled) return;
    firstPersonMode = firstPerson;
    if (!firstPerson) stopBobRotation();
}

void headBob::playerAliveOrDead(bool isDead) {
    if (!headBobEnabled) return;
    dead = isDead;
    headBobCanBeUsed = !dead;
    if (!dead) return;
    // Keeps a `none` idle state from starting a return to rest after a revival, until a moving
    // state has played.
    stateChanged = true;
    headBobPaused = false;
    setState(staticIdleName);
}

// Shakes -----------------------------------------------------------------------------------------------------------

void headBob::setExternalShakeStateByName(const std::string& shakeName, float multiplier) {
    if (!headBobEnabled) return;
    if (playerControllerManager && playerControllerManager->driving) return;

    // A copy, so that the multiplier cannot change the catalogue. The loop has no break: of
    // several entries with one name the last counts, but a matching entry whose use switch is off
    // ends the whole call without a warning.
    std::optional<externalShakeInfo> chosen;
    for (const externalShakeInfoListElement& entry : externalShakeInfoList) {
        if (entry.name != shakeName) continue;
        if (entry.sameValueBothViews) {
            if (!entry.useDamageShakeInThirdPerson) return;
            chosen = *entry.thirdPersonDamageShake;
        } else if (firstPersonMode) {
            if (!entry.useDamageShakeInFirstPerson) return;
            chosen = *entry.firstPersonDamageShake;
        } else {
            if (!entry.useDamageShakeInThirdPerson) return;
            chosen = *entry.thirdPersonDamageShake;
        }
    }
    if (!chosen) {
        Log::warning(
            "WARNING: the shake type called {} wasn't found, make sure the name exist in the external shake "
            "list manager and it is assigned in the head bod manager",
            shakeName);
        return;
    }
    // Scales how far and how fast, not how long: multiplier 2 turns an amount of 0.1 at speed 10
    // into 0.2 at 20, with duration and smoothing unchanged.
    if (multiplier != 1) {
        chosen->shakePosition *= multiplier;
        chosen->shakePositionSpeed *= multiplier;
        chosen->shakeRotation *= multiplier;
        chosen->shakeRotationSpeed *= multiplier;
    }
    setExternalShakeState(*chosen);
    damageShakeActive = true;
}

void headBob::setExternalShakeState(const externalShakeInfo& shakeInfo) {
    if (!headBobEnabled || !externalShakeEnabled) return;
    currentExternalShakeInfo = shakeInfo;
    // The count belongs to the whole series. Repeats enter through setExternalShakeStateToRepeat,
    // and resetting it there would make a repeating shake endless.
    currentNumberOfRepeatShake = 0;
    setExternalShakeStateToRepeat(currentExternalShakeInfo);
}

void headBob::setExternalShakeStateToRepeat(const externalShakeInfo& shakeInfo) {
    if (!headBobEnabled || !externalShakeEnabled) return;
    const externalShakeInfo info = shakeInfo;  // It may be `currentExternalShakeInfo` itself.
    // The writes below go through playerBobState into the entry selected here. The list needs an
    // entry of that name, because setState otherwise leaves another record current.
    setState(externalForceStateName);
    fillScratchState(info.shakeRotation, info.shakePosition, info.shakePositionSmooth, info.shakeRotationSmooth);
    bobStates& scratch = *playerBobState;
    scratch.posSpeed = info.shakePositionSpeed;
    scratch.eulSpeed = info.shakeRotationSpeed;
    scratch.repeatShake = info.repeatShake;
    scratch.numberOfRepeats = info.numberOfRepeats;
    scratch.delayBetweenRepeats = info.delayBetweenRepeats;

    externalShakeDuration = info.shakeDuration;
    externalShakeDelay = info.externalShakeDelay;
    decreaseShakeInTime = info.decreaseShakeInTime;
    decreaseShakeSpeed = info.decreaseShakeSpeed;
    useDelayBeforeStartDecrease = info.useDelayBeforeStartDecrease;
    delayBeforeStartDecrease = info.delayBeforeStartDecrease;
    startExternalShakeTimeline();
    // Started after the timeline, which raises externalShakingActive; the rates are lowered only
    // while that flag is set.
    if (decreaseShakeInTime) checkDecreaseShake();
}

void headBob::setExternalShakeStateByIndex(int index, bool isFirstPerson) {
    if (!externalShakeInfoList.hasIndex(index)) return;
    const externalShakeInfoListElement& entry = externalShakeInfoList[index];
    setExternalShakeState(isFirstPerson ? *entry.firstPersonDamageShake : *entry.thirdPersonDamageShake);
}

void headBob::setShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shotShakeInfo) {
    if (!headBobEnabled || !externalShakeEnabled) return;
    setState(externalForceStateName);
    fillScratchState(shotShakeInfo.shakeRotation, shotShakeInfo.shakePosition, shotShakeInfo.shakeSmooth,
                     shotShakeInfo.shakeSmooth);
    // The one force value is the wave speed on all three axes: shotForce 20 gives 20 radians per
    // second on each.
    playerBobState->posSpeed = Vec3::one * shotShakeInfo.shotForce;
    playerBobState->eulSpeed = Vec3::one * shotShakeInfo.shotForce;
    externalShakeDuration = shotShakeInfo.shakeDuration;
    startExternalShakeTimeline();
}

void headBob::fillScratchState(Vec3 rotationAmount, Vec3 positionAmount, float positionSmooth, float rotationSmooth) {
    bobStates& scratch = *playerBobState;
    scratch.eulAmount = rotationAmount;
    // A third-person camera turns only: moving it would shift the whole view off the character.
    if (firstPersonMode) {
        scratch.posAmount = positionAmount;
        scratch.posSmooth = positionSmooth;
        scratch.bobTransformStyle = bobTransformType::both;
    } else {
        scratch.posAmount = Vec3::zero;
        scratch.posSmooth = 0;
        scratch.bobTransformStyle = bobTransformType::onlyRotation;
    }
    scratch.eulSmooth = rotationSmooth;
}

void headBob::startExternalShakeTimeline() {
    externalShakingActive = true;
    setExternalShakeDuration();
}

void headBob::setExternalShakeDuration() {
    externalShakingActive = true;
    restart(shakeTimelineCoroutine, setExternalShakeDurationRoutine());
}

void headBob::checkDecreaseShake() {
    if (!decreaseShakeInTime) return;
    restart(decreaseCoroutine, checkDecreaseShakeInTimeRoutine());
}

void headBob::stopExternalShake() {
    if (!headBobEnabled) return;
    if (externalShakingActive && playerControllerManager) playerControllerManager->setLastTimeMoved();
    externalShakingActive = false;
    // In third person the camera is turned back from here, and stateChanged keeps onUpdate from
    // starting a second return. In first person the next state draws the camera onward.
    if (!firstPersonMode) {
        stopBobRotation();
        stateChanged = true;
    }
    if (playerControllerManager) playerControllerManager->resetHeadBodState();
}

void headBob::setCurrentExternalCameraShakeSystemEvents(const CallbackList<>& eventAtStart,
                                                        const CallbackList<>& eventAtEnd) {
    currentEventAtStart.shareEntriesOf(eventAtStart);
    currentEventAtEnd.shareEntriesOf(eventAtEnd);
    // Call this before starting the shake, as the timeline fires the start event first thing. The
    // flag stays up through the repeats and drops when the last run ends.
    useShakeEvent = true;
}

// Stopping ---------------------------------------------------------------------------------------------------------

void headBob::stopAllHeadbobMovements() {
    if (!headBobEnabled) return;
    resetCoroutine.stop();
    jumpStartCoroutine.stop();
    jumpEndCoroutine.stop();
    decreaseCoroutine.stop();
    shakeTimelineCoroutine.stop();
    externalShakingActive = false;
    damageShakeActive = false;
    stopHeadMovementsActive = false;
    stateChanged = true;
    // The flags are cleared before this call, because setState refuses the idle state while a
    // shake is marked as running.
    setState(staticIdleName);
}

void headBob::pauseHeadBodWithDelay(float delayAmount) {
    if (!headBobEnabled) return;
    // The order matters: this call clears stopHeadMovementsActive, and the routine started next
    // raises it for the delay.
    stopAllHeadbobMovements();
    restart(pauseCoroutine, pauseHeadBodWithDelayRoutine(delayAmount));
}

void headBob::stopBobTransform() {
    if (!headBobEnabled) return;
    restart(resetCoroutine, resetCameraTransform());
}

void headBob::stopBobRotation() {
    if (!headBobEnabled) return;
    restart(resetCoroutine, resetCameraRotation());
}

void headBob::jumpStarted() {
    if (!headBobEnabled || stopHeadMovementsActive) return;
    // Take-off and landing turns write the same rotation, so each stops the other before it
    // starts.
    jumpEndCoroutine.stop();
    restart(jumpStartCoroutine, startJump());
}

void headBob::jumpEnded() {
    if (!headBobEnabled || stopHeadMovementsActive || dead) return;
    const bool cameraInFirstPerson = playerCameraManager ? playerCameraManager->isFirstPersonActive() : firstPersonMode;
    if (!cameraInFirstPerson) return;
    jumpStartCoroutine.stop();
    restart(jumpEndCoroutine, endJump());
}

// Scene setup ------------------------------------------------------------------------------------------------------

void headBob::updateExternalShakeInfoList(const List<externalShakeInfoListElement>& newList) {
    externalShakeInfoList = newList;
    updateComponent();
}

void headBob::setShakeInManagerList(int index) {
    // onStart is what otherwise looks the manager up, so a call that comes earlier does it here.
    if (!externalShakeManager) externalShakeManager = findComponent<externalShakeListManager>();
    if (!externalShakeManager || !externalShakeInfoList.hasIndex(index)) return;
    externalShakeManager->setShakeInManagerList(externalShakeInfoList[index], index);
}

void headBob::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

// Timed motions ----------------------------------------------------------------------------------------------------

Routine headBob::turnCameraTo(Quat target, float rate) {
    // The start is fixed once and each step is measured from it, so the turn meets its target
    // exactly. Its length is 1 / rate: a rate of 4 asks for a quarter of a second.
    const Quat from = mainCameraTransform->localRotation();
    float progress = 0;
    while (progress < 1) {
        // At a rate of 0 the turn has no length and is over at once, rather than holding the bob paused for good.
        progress += glideStep(Time::delta(), 1 / rate);
        mainCameraTransform->setLocalRotation(lerp(from, target, clamp01(progress)));
        // Arriving ends the motion in that frame, so that the bob goes on at once.
        if (progress >= 1) break;
        co_await nextFrame();
    }
}

Routine headBob::startJump() {
    headBobPaused = true;
    const Quat target = Quat::euler(mainCameraTransform->localEulerAngles() - jumpStartMaxIncrease);
    co_await turnCameraTo(target, jumpStartSpeed);
    headBobPaused = false;
}

Routine headBob::endJump() {
    headBobPaused = true;
    // Added to the present tilt, not to rest: a pitch read as 350 plus 15 makes 365, the same
    // rotation as 5. The second turn then ends at rest, whatever take-off left over.
    const Quat dip = Quat::euler(mainCameraTransform->localEulerAngles() + jumpEndMaxDecrease);
    co_await turnCameraTo(dip, jumpEndSpeed);
    co_await turnCameraTo(restRotation(), jumpResetSpeed);
    headBobPaused = false;
}

Routine headBob::resetCameraRotation() {
    co_await turnCameraTo(restRotation(), resetSpeed);
}

Routine headBob::resetCameraTransform() {
    // A third-person state that moves the camera stays in charge, as a return would work against
    // it.
    if (!firstPersonMode && playerBobState && playerBobState->bobTransformStyle != bobTransformType::none) co_return;
    const Quat fromRotation = mainCameraTransform->localRotation();
    const Vec3 fromPosition = mainCameraTransform->localPosition();
    float progress = 0;
    while (progress < 1) {
        progress += glideStep(Time::delta(), 1 / resetSpeed);
        mainCameraTransform->setLocalRotation(lerp(fromRotation, restRotation(), clamp01(progress)));
        mainCameraTransform->setLocalPosition(lerp(fromPosition, initialTargetPos, clamp01(progress)));
        if (progress >= 1) break;
        co_await nextFrame();
    }
    headBobPaused = false;
}

Routine headBob::setExternalShakeDurationRoutine() {
    // The start event fires before the delay and the end event after both waits: a delay of 0.2
    // and a duration of 0.5 put about 0.7 seconds between them.
    fireIf(useShakeEvent, currentEventAtStart);
    co_await seconds(externalShakeDelay);
    co_await seconds(externalShakeDuration);
    fireIf(useShakeEvent, currentEventAtEnd);

    const bobStates& state = *playerBobState;
    // The count starts at 0, so numberOfRepeats 2 gives three runs: counts 0 and 1 lead to
    // another, 2 falls through to the end. Between runs the shake counts as stopped, so other
    // states can be selected.
    if (state.repeatShake && currentNumberOfRepeatShake < state.numberOfRepeats) {
        ++currentNumberOfRepeatShake;
        stopExternalShake();
        damageShakeActive = false;
        co_await seconds(playerBobState->delayBetweenRepeats);
        // This restarts the timeline under its own handle; the present run ends here.
        setExternalShakeStateToRepeat(currentExternalShakeInfo);
        co_return;
    }
    useShakeEvent = false;
    stopExternalShake();
    damageShakeActive = false;
    co_await nextFrame();
}

Routine headBob::checkDecreaseShakeInTimeRoutine() {
    if (useDelayBeforeStartDecrease) co_await seconds(delayBeforeStartDecrease);
    float step = 0;
    while (step < 1) {
        // The step is both the loop's clock and the amount taken off, so the rates fall faster and
        // faster. At a delta of 0.25 and speed 1 it is 0.25, 0.5, 0.75, then 1: a rate of 3 is
        // down to 0.5 when the loop ends.
        step += Time::delta() * decreaseShakeSpeed;
        if (externalShakingActive) {
            bobStates& state = *playerBobState;
            // Read before the rates shrink, so the loop ends in the frame after both reached 0.
            const bool alreadyStill = state.eulSmooth == 0 && state.posSmooth == 0;
            state.eulSmooth = moveTowards(state.eulSmooth, 0, step);
            state.posSmooth = moveTowards(state.posSmooth, 0, step);
            if (alreadyStill) step = 2;
        }
        co_await nextFrame();
    }
    decreaseShakeInTime = false;
    const bobStates& state = *playerBobState;
    // While repeats are left, the timeline routine ends this run, and the next one fills in the
    // full rates again.
    if (!state.repeatShake || currentNumberOfRepeatShake >= state.numberOfRepeats) stopExternalShake();
    co_await nextFrame();
}

Routine headBob::pauseHeadBodWithDelayRoutine(float delayAmount) {
    // Holds off movementBob and both jump tilts. A shake asked for meanwhile runs its time without
    // its waves reaching the camera.
    stopHeadMovementsActive = true;
    co_await seconds(delayAmount);
    stopHeadMovementsActive = false;
    co_await nextFrame();
}

}  // namespace Velmora
