/*
 * Poses a floating character: limb goals that drift and bob, and a body centre that leans with the
 * input. setIKBodyState picks a state by name and sets the weight each limb should reach;
 * writeBodyState then moves the weights, drives the limb targets, writes them to the animator and
 * tilts IKBodyCOM. Switching off only starts a fade, and the pass that finds the enabled limbs at
 * rest clears the active flags and returns false. The limbs' original positions must be recorded
 * before any target moves, as later offsets are added to them.
 */
#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

// The floating body poses of the modes off the ground: limbs that drift with the input and bob, and a body centre
// that tilts.
namespace Velmora {

using namespace engine;

namespace {

/// How much a locked view's forward input lifts a floating limb, metres per unit of input.
constexpr float lockedViewLift = 0.125f;

}  // namespace

IKSystem::IKBodyInfoState* IKSystem::currentBodyState() {
    return IKBodyInfoStateList.hasIndex(currentIKBodyInfoState) ? &IKBodyInfoStateList[currentIKBodyInfoState]
                                                                : nullptr;
}

void IKSystem::setIKBodyInfoListOriginalPosition() {
    // Recording happens once: a second run would take positions already raised or drifted as the
    // rest pose.
    if (IKBodyInfoStateListOriginalPositionAssigned) return;
    for (IKBodyInfoState& state : IKBodyInfoStateList)
        for (IKBodyInfo& part : state.IKBodyInfoList)
            if (part.targetToFollow) part.originalPosition = part.targetToFollow->localPosition();
    IKBodyInfoStateListOriginalPositionAssigned = true;
}

void IKSystem::setIKBodyState(bool state, const std::string& IKBodyStateName) {
    setIKBodyInfoListOriginalPosition();
    for (int index = 0; index < IKBodyInfoStateList.count(); ++index) {
        // If several states share the name, each takes the flag and the last one becomes current.
        if (IKBodyInfoStateList[index].Name != IKBodyStateName) continue;
        currentIKBodyInfoState = index;
        IKBodyInfoStateList[index].currentlyActive = state;
    }
    // An unknown name goes on with the state named before; before any, there is nothing to switch.
    IKBodyInfoState* current = currentBodyState();
    if (!current) return;

    if (state) {
        for (IKBodyInfo& part : current->IKBodyInfoList) {
            // The limb starts raised, and posTargetY then keeps its goal raised while it settles
            // in moveBodyPartTarget.
            part.targetToFollow->setLocalPosition(part.originalPosition +
                                                  Vec3{0, current->extraVerticalPositionAtStartMultiplier, 0});
            part.posTargetY = current->extraVerticalPositionAtStart;
        }
        IKBodyInfoActive = true;
        disablingIKBodyInfoActive = false;
    } else {
        // IKBodyInfoActive stays true here, because the weights still have to fall to 0 in
        // writeBodyState.
        disablingIKBodyInfoActive = true;
    }
    for (IKBodyInfo& part : current->IKBodyInfoList) {
        part.IKBodyWeigthTarget = state ? 1 : 0;
        // A hand held by another source starts as busy with goal 0; writeBodyState gives it back
        // once usingHands clears.
        if (part.isHand && !part.bodyPartBusy && usingHands) {
            part.bodyPartBusy = true;
            part.IKBodyWeigthTarget = 0;
        }
    }
    if (!state) resetBodyRotation();
    // Also set when switching off, so for the length of the delay a fading limb settles instead of
    // bobbing.
    lastTimeIkBodyStateActive = Time::now();
}

void IKSystem::resetBodyRotation() {
    bodyRotationRoutine.stop();
    if (currentBodyState()) restart(bodyRotationRoutine, rotateBodyBackToRest());
}

Routine IKSystem::rotateBodyBackToRest() {
    targetRotation = Vec3::zero;
    float t = 0;
    while (t < 1) {
        // The growing t is applied to the current rotation, so the return speeds up. At speed 2
        // the loop lasts about half a second. The state is read anew each frame, so a newly named
        // state changes the speed.
        t += Time::delta() * currentBodyState()->IKBodyCOMRotationSpeed;
        IKBodyCOM->setLocalRotation(lerp(IKBodyCOM->localRotation(), Quat::identity, t));
        co_await nextFrame();
    }
}

void IKSystem::resetBodyTiltInFirstPerson() {
    // The flag is raised by floating passes in writeBodyState, so the tilt is cleared once after
    // such a pass and not on every frame.
    if (!IKBodyInfoActive || isThirdPersonView || !resetIKCOMRotationChecked) return;
    IKBodyCOM->setLocalRotation(Quat::identity);
    resetIKCOMRotationChecked = false;
}

bool IKSystem::writeBodyState() {
    IKBodyInfoState* current = currentBodyState();
    if (!current) return true;
    IKBodyInfoState& state = *current;
    const float deltaTime = Time::delta();
    // On the ground only the body is levelled. A fade-out must still go on after landing, or the
    // active flags would stay set.
    if (playerControllerManager->playerOnGround && !disablingIKBodyInfoActive) {
        IKBodyCOM->setLocalRotation(
            lerp(IKBodyCOM->localRotation(), Quat::identity, deltaTime * state.currentIKBodyCOMRotationSpeed));
        return true;
    }

    resetIKCOMRotationChecked = true;
    playerInputAxis = playerControllerManager->getAxisValues();
    int enabledParts = 0;
    for (const IKBodyInfo& part : state.IKBodyInfoList)
        if (part.IKBodyPartEnabled) ++enabledParts;
    // The fade-out is over once every part that takes part has reached 0; a disabled part never does.
    const auto finishFadeOut = [this] {
        IKBodyInfoActive = false;
        disablingIKBodyInfoActive = false;
        return false;
    };
    // With no enabled part the loop below would skip them all and never reach its own end test.
    if (disablingIKBodyInfoActive && enabledParts == 0) return finishFadeOut();

    const bool halted = IKBodyPaused || playerControllerManager->actionActive;
    IkPass& ik = animator->ik();
    int partsAtRest = 0;
    for (int index = 0; index < state.IKBodyInfoList.count(); ++index) {
        IKBodyInfo& part = state.IKBodyInfoList[index];
        if (!part.IKBodyPartEnabled) continue;
        if (halted) {
            if (!part.bodyPartBusy) {
                part.bodyPartBusy = true;
                part.IKBodyWeigthTarget = 0;
            }
        } else if (part.isHand && usingHands) {
            part.bodyPartBusy = true;
            part.IKBodyWeigthTarget = 0;
        } else if (part.bodyPartBusy) {
            // Free again, after an action, a pause or the hands' use. Every part comes back, not only the hands, and
            // while the state fades out it comes back at 0, or the fade would never end.
            part.bodyPartBusy = false;
            part.IKBodyWeigthTarget = disablingIKBodyInfoActive ? 0.0f : 1.0f;
        }

        if (part.currentIKWeight != part.IKBodyWeigthTarget) {
            currentWeightLerpSpeed = part.bodyPartBusy ? state.busyBodyPartWeightLerpSpeed : part.weightLerpSpeed;
            part.currentIKWeight =
                moveTowards(part.currentIKWeight, part.IKBodyWeigthTarget, currentWeightLerpSpeed * deltaTime);
        } else if (part.currentIKWeight == 0) {
            // A part counts from the pass after its weight got to 0, not in the one that brings it
            // there.
            ++partsAtRest;
            if (partsAtRest == enabledParts && disablingIKBodyInfoActive) return finishFadeOut();
        }

        if (!part.bodyPartBusy) moveBodyPartTarget(part, state);
        // A busy part that has finished fading writes nothing, which leaves the limb to whatever
        // took it. Until then it fades at its last goal position, since busy targets are not
        // moved.
        if (part.bodyPartBusy && part.currentIKWeight == part.IKBodyWeigthTarget) continue;
        if (part.useIKHint) {
            ik.hint(part.IKHint) = {part.IKGoalPosition, part.currentIKWeight};
        } else {
            ik.goal(part.IKGoal).reach(part.IKGoalPosition, part.IKGoalRotation, part.currentIKWeight);
        }
    }
    // During the fade rotateBodyBackToRest levels the body, and a tilt written here would work
    // against it.
    if (!disablingIKBodyInfoActive) tiltBody(state);
    return true;
}

void IKSystem::moveBodyPartTarget(IKBodyInfo& part, const IKBodyInfoState& state) {
    const float deltaTime = Time::delta();
    const float now = Time::now();
    const bool noInput = playerInputAxis.lengthSquared() < 1e-10f;
    part.currentLimbVerticalMovementSpeed =
        noInput ? part.limbVerticalMovementSpeed : part.slowLimbVerticalMovementSpeed;
    if (now > lastTimeIkBodyStateActive + state.delayForVerticalMovement) {
        // The phase comes from the clock, so limbs with equal rates keep in step, and sine and
        // cosine limbs stay a quarter wave apart.
        const float phase = now * part.currentLimbVerticalMovementSpeed;
        part.posTargetY = (part.useSin ? std::sin(phase) : std::cos(phase)) * part.limbMovementAmount;
    } else {
        // With a start of 0.5, a divisor of 5 and a delay of 1 second, about 0.41 is left when the
        // bobbing begins.
        part.posTargetY *= 1 - clamp01(deltaTime / state.verticalMovementTransitionSpeed);
    }
    const Vec2 input = playerInputAxis;
    // In the 3D mode limbs trail against the input: (1, 0) gives x = -1. Otherwise sideways input
    // of either sign pushes them back, and full forward input takes 0.125 off the height.
    if (playerControllerManager->isPlayerMovingOn3dWorld())
        part.newPosition = {-input.x, part.posTargetY, -input.y};
    else
        part.newPosition = {0, part.posTargetY - lockedViewLift * input.y, -std::abs(input.x)};
    // The bounds are offsets from the rest position, so the clamp must come before that is added.
    // Bounds left at 0 allow no drift, only the bob.
    part.newPosition.x = clamp(part.newPosition.x, part.minClampPosition.x, part.maxClampPosition.x);
    part.newPosition.z = clamp(part.newPosition.z, part.minClampPosition.y, part.maxClampPosition.y);
    part.newPosition += part.originalPosition;

    Transform& target = *part.targetToFollow;
    target.setLocalPosition(slerp(target.localPosition(), part.newPosition, deltaTime * part.limbsMovementSpeed));
    // World poses are read after the move, so the goal holds this pass's position.
    part.IKGoalPosition = target.position();
    part.IKGoalRotation = target.rotation();
}

void IKSystem::tiltBody(IKBodyInfoState& state) {
    if (weaponsManager && weaponsManager->isUsingWeapons()) {
        targetRotation = Vec3::zero;
    } else {
        const bool increased =
            state.increaseRotationAmountWhenHigherSpeed && playerControllerManager->isFloatingMovementSpeedIncreased();
        // The X amount scales sideways input, which turns about z; the Y amount scales forward
        // input, which turns about x. With both at 20, input (0.5, 1) gives (20, 0, 10) degrees.
        state.currentIKBodyCOMRotationAmountX =
            increased ? state.increasedIKBodyCOMRotationAmountX : state.IKBodyCOMRotationAmountX;
        state.currentIKBodyCOMRotationAmountY =
            increased ? state.increasedIKBodyComRotationAmountY : state.IKBodyComRotationAmountY;
        state.currentIKBodyCOMRotationSpeed =
            increased ? state.increasedIKBodyCOMRotationSpeed : state.IKBodyCOMRotationSpeed;
        const Vec2 input = playerInputAxis;
        if (playerControllerManager->isPlayerMovingOn3dWorld())
            targetRotation = {input.y * state.currentIKBodyCOMRotationAmountY, 0,
                              input.x * state.currentIKBodyCOMRotationAmountX};
        else
            targetRotation = {state.currentIKBodyCOMRotationAmountX * (input.y - std::abs(input.x)), 0, 0};
    }
    IKBodyCOM->setLocalRotation(lerp(IKBodyCOM->localRotation(), Quat::euler(targetRotation),
                                     Time::delta() * state.currentIKBodyCOMRotationSpeed));
}

}  // namespace Velmora
