/*
 * Combines the sources that pose a humanoid's limbs and head: the powers arm, weapons, seats,
 * ziplines, grabbed objects and separate IK components. Setters such as setDrivingState and
 * ziplineState store a flag and its settings; onUpdate moves the arm and zipline weights, and
 * onAnimatorIk writes goals, hints and the look-at for the animator. The order inside the pass
 * matters, since later writers can replace earlier goals and the components run last on the
 * result. The powers arm and the zipline share IKWeight and its target. onLateUpdate turns the
 * head for a seat once the pass is over.
 */
#include "framework/Player/AnimatorIK/IKSystem.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/OnAnimatorIKComponent.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/otherPowers.h"

namespace Velmora {

using namespace engine;

namespace {

/// How far the pointing arm looks for something in front of its hand, metres.
constexpr float armRayLength = 3;
/// The pointing hand never comes closer to the shoulder than this, metres.
constexpr float armMinDistance = 0.1f;
/// The seat's limb weight closes this fraction of its gap each second.
constexpr float seatWeightSmoothing = 2;

}  // namespace

void IKSystem::onCreate() {
    // setGrabbingHandState passes these to the animator as parameter keys, so they are filled
    // before onStart.
    rightHandGrabbingID = rightHandGrabbingIDName;
    leftHandGrabbingID = leftHandGrabbingIDName;
}

void IKSystem::onStart() {
    setIKBodyInfoListOriginalPosition();
    // Presence is recorded once, so a component assigned after this point is not run by
    // runIKComponents unless its flag is set too.
    handsOnSurfaceIKComponentLocated = static_cast<bool>(handsOnSurfaceIKComponent);
    IKFootSystemComponentLocated = static_cast<bool>(IKFootSystemComponent);
    headTrackIKComponentLocated = static_cast<bool>(headTrackIKComponent);
    bulletTimeIKComponentLocated = static_cast<bool>(bulletTimeIKComponent);
}

// The frame

void IKSystem::onUpdate() {
    isThirdPersonView = !playerControllerManager->firstPersonActive;
    // Rebuilt from its sources each frame, so a value written elsewhere lasts only until the next
    // update.
    usingHands = usingWeapons || usingArms || driving || usingZipline || objectGrabbed;
    if (usingArms && !driving) updateArm();
    if (usingWeapons) updateWeaponHandWeights();
    if (usingZipline) IKWeight = moveTowards(IKWeight, IKWeightTargetValue, IKSpeed * Time::delta());
    resetBodyTiltInFirstPerson();
}

void IKSystem::updateArm() {
    const float deltaTime = Time::delta();
    IKWeight = moveTowards(IKWeight, IKWeightTargetValue, IKSpeed * deltaTime);
    if (IKWeight > 0) {
        float measured = originalDist;
        if (const std::optional<RayHit> hit =
                Physics::castRay(currentHandIKPos->position(), transform().forward(), armRayLength, layer)) {
            // A trigger does not block the hand, so the previous distance is kept. A solid hit can
            // only shorten the reach, never extend it past originalDist.
            measured = hit->collider->isTrigger() ? hitDist : std::min(hit->distance, originalDist);
        }
        // With a rest distance of 0.6, a wall at 0.4 gives 0.4 and one at 0.05 gives the minimum
        // of 0.1.
        hitDist = clamp(measured, armMinDistance, originalDist);
        currentDist = lerp(currentDist, hitDist, IKSpeed * deltaTime);
        Vec3 local = currentHandIKPos->localPosition();
        local.y = currentDist;
        currentHandIKPos->setLocalPosition(local);
    }
    // The arm stays in use while its weight fades out. Comparing with 0 works because moveTowards
    // stops exactly on its target.
    if (IKWeight == 0) usingArms = false;
}

// The pass

void IKSystem::onAnimatorIk(int) {
    // The arm comes first and checks driving for itself. A seat excludes the weapon hands and the
    // head look, but not the zipline or a grabbed object.
    writeArm();
    if (driving) {
        writeSeat();
    } else {
        if (usingWeapons) writeWeaponHands();
        if (headLookStateEnabled) writeHeadLookState();
    }
    if (usingZipline) writeZipline();
    if (isThirdPersonView) {
        if (objectGrabbed && IKSystemEnabledToGrab) writeGrabbedObjectHands();
        // A false result from writeBodyState ends the whole pass, so the IK components are skipped
        // as well.
        if (IKBodyInfoActive && !writeBodyState()) return;
    }
    runIKComponents();
}

void IKSystem::writeArm() {
    if (driving || usingWeapons || IKWeight <= 0 || !usingArms) return;
    IkPass& ik = animator->ik();
    IkPass::Goal& goal = ik.goal(currentHand);
    goal.reach(currentHandIKPos->position(), currentHandIKPos->rotation(), IKWeight);
    ik.hint(currenElbow) = {currentElbowIKPos->position(), IKWeight};
}

void IKSystem::writeHeadLookState() {
    if (disableHeadLookState) {
        // Switching off is a fade: setHeadLookState sets the target to 0, and the state ends only
        // once the weight has got there. The look target is read during the fade too, so it must
        // stay valid until then.
        if (headWeightTarget == 0 && currentHeadWeight == 0) headLookStateEnabled = false;
    } else {
        // While the look is on, aiming decides the target in each pass and replaces the 1 that
        // setHeadLookState wrote.
        headWeightTarget = powersManager && powersManager->aimingInThirdPerson ? 1.0f : 0.0f;
    }
    currentHeadWeight = moveTowards(currentHeadWeight, headWeightTarget, headLookSpeed * Time::delta());
    IkPass::LookAt& look = animator->ik().lookAt;
    look.weight = 1;
    look.bodyWeight = 0;
    look.headWeight = currentHeadWeight;
    look.position = headLookTarget->position();
}

void IKSystem::writeZipline() {
    IkPass& ik = animator->ik();
    // The settings are read without a test, which holds because ziplineState sets them together
    // with usingZipline.
    for (const zipline::IKGoalsZiplinePositions& goal : IKZiplineSettings->IKGoals)
        ik.goal(goal.limb).reach(goal.position->position(), goal.position->rotation(), IKWeight);
    for (const zipline::IKHintsZiplinePositions& hint : IKZiplineSettings->IKHints)
        ik.hint(hint.limb) = {hint.position->position(), IKWeight};
    // The whole character, not just its limbs, is put on the zipline's body pose in each pass.
    transform().setPose(IKZiplineSettings->bodyPosition->position(), IKZiplineSettings->bodyPosition->rotation());
}

void IKSystem::writeGrabbedObjectHands() {
    IkPass& ik = animator->ik();
    for (int index = 0; index < handInfoList.count(); ++index) {
        grabObjects::handInfo& hand = *handInfoList[index];
        if (!hand.useHand) continue;
        // With a transform the target follows it in each pass; without one the stored position and
        // rotation are used as they are. The record is shared, so its other holders see these
        // writes.
        if (hand.handTransform) {
            hand.handPosition = hand.handTransform->position();
            hand.handRotation = hand.handTransform->rotation();
        }
        hand.currentHandWeight = 1;
        IkPass::Goal& goal = ik.goal(hand.IKGoal);
        goal.position = hand.handPosition;
        goal.rotation = hand.handRotation;
        // Grabbing hands go to full weight at once, without a fade, and replace what the arm or
        // weapons wrote to the same goal.
        goal.positionWeight = hand.currentHandWeight;
        goal.rotationWeight = 1;
        if (!hand.useElbow) continue;
        if (hand.elbowTransform) hand.elbowPosition = hand.elbowTransform->position();
        ik.hint(hand.IKHint) = {hand.elbowPosition, hand.currentHandWeight};
    }
}

void IKSystem::runIKComponents() {
    // The first two run whenever they are present, while the others also need their
    // updateIKEnabled. The foot system tests its own switches inside.
    if (handsOnSurfaceIKComponentLocated) handsOnSurfaceIKComponent->updateOnAnimatorIKState();
    if (IKFootSystemComponentLocated) IKFootSystemComponent->updateOnAnimatorIKState();
    if (headTrackIKComponentLocated && headTrackIKComponent->updateIKEnabled)
        headTrackIKComponent->updateOnAnimatorIKState();
    if (bulletTimeIKComponentLocated && bulletTimeIKComponent->updateIKEnabled)
        bulletTimeIKComponent->updateOnAnimatorIKState();
    if (temporalOnAnimatorIKComponentAssigned && temporalOnAnimatorIKComponent->updateIKEnabled)
        temporalOnAnimatorIKComponent->updateOnAnimatorIKState();
}

// Powers aim

void IKSystem::changeArmState(float value) {
    // In weapons mode this call releases the powers arm whatever the value.
    usingArms = currentAimMode != aimMode::weapons;
    // On a zipline the shared weight has to stay at 1, or lowering the arm would let go of the
    // line.
    IKWeightTargetValue = usingZipline ? 1 : value;
}

void IKSystem::disableArmsState() {
    // Drops the arm at once, whereas changeArmState(0) lets updateArm fade it out.
    usingArms = false;
    IKWeightTargetValue = 0;
    IKWeight = 0;
}

void IKSystem::changeArmSide(bool value) {
    const Transform& hand = value ? *rightHandIKPos : *leftHandIKPos;
    currentHandIKPos->setPose(hand.position(), hand.rotation());
    currentElbowIKPos->setPosition((value ? rightElbowIKPos : leftElbowIKPos)->position());
    currentHand = value ? IkGoal::RightHand : IkGoal::LeftHand;
    currenElbow = value ? IkHint::RightElbow : IkHint::LeftElbow;
    // The hand's local y is its reach. All three distances restart from it, so the new side does
    // not ease in from the old side's length.
    originalDist = currentDist = hitDist = currentHandIKPos->localPosition().y;
}

void IKSystem::startRecoil(float recoilSpeed, float recoilAmount) {
    // restart replaces a recoil still under way, so two routines do not pull on currentDist
    // together.
    restart(powerHandRecoil, recoilTo(currentDist - recoilAmount, recoilSpeed, true));
}

Routine IKSystem::recoilTo(float goal, float recoilSpeed, bool thenBack) {
    // The starting distance is saved before the first step, as the return leg needs it once
    // currentDist has moved.
    if (thenBack) originalCurrentDist = currentDist;
    float t = 0;
    while (t < 1) {
        t += Time::delta() * recoilSpeed;
        // Each step starts from the already moved value, so the motion is front-loaded. At speed
        // 10 and frames of 0.02 s, a reach of 0.6 with goal 0.4 goes to 0.56, then 0.496, and
        // arrives after about five frames, apart from what updateArm changes meanwhile.
        currentDist = lerp(currentDist, goal, t);
        co_await nextFrame();
    }
    // The return leg runs with thenBack false, which ends the chain after one way out and one way
    // back.
    if (thenBack) restart(powerHandRecoil, recoilTo(originalCurrentDist, recoilSpeed, false));
}

void IKSystem::setHeadLookState(bool state, float newHeadLookSpeed, Ref<Transform> newHeadLookTarget) {
    if (state) {
        headLookStateEnabled = true;
        headWeightTarget = 1;
    } else {
        headWeightTarget = 0;
    }
    headLookSpeed = newHeadLookSpeed;
    headLookTarget = newHeadLookTarget;
    disableHeadLookState = !state;
}

void IKSystem::setCurrentAimModeType(const std::string& newAimModeTypeName) {
    // Any other name leaves the mode as it was.
    if (newAimModeTypeName == "Weapons") currentAimMode = aimMode::weapons;
    if (newAimModeTypeName == "Powers") currentAimMode = aimMode::hands;
}

// Seats

void IKSystem::setDrivingState(bool state, Shared<IKDrivingSystem::IKDrivingInformation> IKPositions) {
    driving = state;
    if (state) {
        // IKPositions must not be null when entering, since the seat is read here and again in
        // each pass while driving.
        IKDrivingSettings = IKPositions;
        const IKDrivingSystem::seatInfo& seat = IKDrivingSettings->vehicleSeatInfo;
        if (seat.useGrabbingHandID) {
            setGrabbingHandState(seat.rightGrabbingHandID, true);
            setGrabbingHandState(seat.leftGrabbingHandID, false);
        }
        return;
    }
    // The hand poses are reset before the settings are dropped, because the settings tell whether
    // the seat had changed them.
    if (IKDrivingSettings && IKDrivingSettings->vehicleSeatInfo.useGrabbingHandID) {
        setGrabbingHandState(0, true);
        setGrabbingHandState(0, false);
    }
    IKDrivingSettings = nullptr;
    currentIKDrivingPositions = false;
    currentIKDrivingKneePositions = false;
}

void IKSystem::writeSeat() {
    IKDrivingSystem::IKDrivingInformation& seat = *IKDrivingSettings;
    // At frames of 0.02 s this closes 0.04 of the remaining gap per pass. The weight lives in the
    // seat's record, so it carries on from the value found there.
    const float smoothing = seatWeightSmoothing * Time::delta();
    if (seat.disableIKOnPassengerSmoothly)
        seat.currentDriveIkWeightValue = lerp(seat.currentDriveIkWeightValue, 0, smoothing);
    else if (seat.currentDriveIkWeightValue != 1)
        seat.currentDriveIkWeightValue = lerp(seat.currentDriveIkWeightValue, 1, smoothing);
    currentDriveIkWeightValue = seat.currentDriveIkWeightValue;

    IkPass& ik = animator->ik();
    if (seat.useIKOnVehicle) {
        for (const IKDrivingSystem::IKDrivingPositions& limb : seat.IKDrivingPos) {
            ik.goal(limb.limb).reach(limb.position->position(), limb.position->rotation(), currentDriveIkWeightValue);
            // disableAllIKStates later uses this mark to tell whether the seat has to be left.
            currentIKDrivingPositions = true;
        }
        for (const IKDrivingSystem::IKDrivingKneePositions& knee : seat.IKDrivingKneePos) {
            ik.hint(knee.knee) = {knee.position->position(), currentDriveIkWeightValue};
            currentIKDrivingKneePositions = true;
        }
    }
    if (seat.adjustPassengerPositionActive) {
        const Transform& place = *seat.vehicleSeatInfo.seatTransform;
        transform().setPose(place.position(), place.rotation());
    }
    if (seat.useIKOnVehicle && seat.useSteerDirection && seat.steerDirecion) {
        IkPass::LookAt& look = ik.lookAt;
        // Looks at a point one unit ahead of the steering transform, so only its direction and
        // position matter.
        look.position = seat.steerDirecion->position() + seat.steerDirecion->forward();
        look.weight = settings.weight;
        look.bodyWeight = settings.bodyWeight;
        look.headWeight = settings.headWeight;
        look.eyesWeight = settings.eyesWeight;
        look.clampWeight = settings.clampWeight;
    }
    if (seat.shakePlayerBodyOnCollision) shakeBodyOnSeat();
    // Comes after the steering look and replaces its position and its overall, body and head
    // weights; the eyes and clamp weights set there remain.
    if (seat.useIKOnVehicle && seat.useHeadLookPosition && seat.headLookPosition) {
        IkPass::LookAt& look = ik.lookAt;
        look.weight = 1;
        look.bodyWeight = 0;
        look.headWeight = 1;
        look.position = seat.headLookPosition->position();
    }
}

void IKSystem::shakeBodyOnSeat() {
    IKDrivingSystem::IKDrivingInformation& seat = *IKDrivingSettings;
    const float deltaTime = Time::delta();
    // The shake dies away by easing towards zero, while the wave below only gives it its rhythm.
    seat.currentSeatShake = lerp(seat.currentSeatShake, Vec3::zero, seat.shakeFadeSpeed * deltaTime);
    const Vec3 direction = seat.currentAngularDirection;
    drivingBodyRotation = {direction.x * seat.forceDirection.x, direction.y * seat.forceDirection.y,
                           direction.z * seat.forceDirection.z};
    const float wave = Time::now() * seat.shakeSpeed;
    // The swing is added to the lean from the angular direction. With a shake of 10 on x and the
    // wave at 0, x gains 5 degrees; z follows the sine and so peaks a quarter period apart.
    drivingBodyRotation.x += seat.currentSeatShake.x * std::cos(wave) * 0.5f;
    drivingBodyRotation.y -= seat.currentSeatShake.y * std::cos(wave);
    drivingBodyRotation.z += seat.currentSeatShake.z * std::sin(wave) * -0.5f;
    // The bounds are crossed over on purpose: x is held by the limits' z, z by their x.
    const Vec3 low = seat.shakeForceDirectionMinClamp;
    const Vec3 high = seat.shakeForceDirectionMaxClamp;
    drivingBodyRotation.x = clamp(drivingBodyRotation.x, low.z, high.z);
    drivingBodyRotation.y = clamp(drivingBodyRotation.y, low.y, high.y);
    drivingBodyRotation.z = clamp(drivingBodyRotation.z, low.x, high.x);
    seat.currentSeatUpRotation = drivingBodyRotation;
    // A seat that shakes without a body to turn still keeps the angle for whoever reads it.
    if (!seat.playerBodyParent) return;
    Transform& body = *seat.playerBodyParent;
    // The body eases towards the clamped angles instead of taking them directly, so a sudden jolt
    // is softened by stabilitySpeed.
    body.setLocalRotation(
        lerp(body.localRotation(), Quat::euler(drivingBodyRotation), deltaTime * seat.stabilitySpeed));
}

void IKSystem::onLateUpdate() {
    // Done after the IK pass, since it writes the head bone directly rather than through a goal.
    if (driving && IKDrivingSettings) turnHeadToSeatDirection();
}

void IKSystem::turnHeadToSeatDirection() {
    const IKDrivingSystem::IKDrivingInformation& seat = *IKDrivingSettings;
    if (!seat.useIKOnVehicle || !seat.useHeadLookDirection || !seat.headLookDirection) return;
    if (!playerHead) {
        // The first call only fetches the bone; the turning starts on the next frame.
        playerHead = animator->bone(HumanBone::Head);
        return;
    }
    const Vec3 direction = playerHead->directionToLocal(seat.headLookDirection->forward());
    // The rotation leads from the wanted direction back to forward, so its angles are negated: a
    // direction 30 degrees round the y axis gives -30 and turns the head by 30.
    const Vec3 angles = Quat::fromTo(direction, Vec3::forward).eulerAngles();
    playerHead->setLocalEulerAngles(-angles);
}

// Grabbed objects

void IKSystem::setGrabedObjectState(bool state, bool IKSystemEnabledToGrabState,
                                    const List<Shared<grabObjects::handInfo>>& handInfo) {
    objectGrabbed = state;
    IKSystemEnabledToGrab = IKSystemEnabledToGrabState;
    if (!state) {
        // ID 0 takes both hands out of their grabbing pose. The old hand list stays, but it is not
        // read while objectGrabbed is false.
        setGrabbingHandState(0, true);
        setGrabbingHandState(0, false);
        return;
    }
    handInfoList = handInfo;
    for (int index = 0; index < handInfoList.count(); ++index) {
        const grabObjects::handInfo& hand = *handInfoList[index];
        if (hand.useAnimationGrabbingHand) setGrabbingHandState(hand.grabbingHandID, hand.IKGoal == IkGoal::RightHand);
    }
}

void IKSystem::setGrabbingHandState(int grabbingHandID, bool isRightHand) {
    // A disabled system leaves the animator's hand parameters untouched, resets to 0 included.
    if (!componentEnabled) return;
    animator->setInt(isRightHand ? rightHandGrabbingID : leftHandGrabbingID, grabbingHandID);
}

void IKSystem::checkGrabbingHandsState(bool drawingWeapon, bool useGrabbingHandID, int grabbingHandID,
                                       bool isRightHand) {
    // Putting the weapon away writes 0; a weapon without a grabbing ID leaves the hand as it is.
    if (useGrabbingHandID) setGrabbingHandState(drawingWeapon ? grabbingHandID : 0, isRightHand);
}

// Zipline

void IKSystem::ziplineState(bool state, Shared<zipline::IKZiplineInfo> IKPositions) {
    usingZipline = state;
    IKWeightTargetValue = state ? 1 : 0;
    // The settings go at the same moment as the flag, so the limbs are released at once and not
    // faded.
    IKZiplineSettings = state ? IKPositions : nullptr;
}

// The whole component

void IKSystem::enableOrDisableIKSystemManagerState(bool state) {
    // The states are cleared while componentEnabled is still set; otherwise setGrabbingHandState
    // would ignore the resets made on leaving a seat.
    if (!state) disableAllIKStates();
    setEnabled(state);
    componentEnabled = state;
}

void IKSystem::disableAllIKStates() {
    // A running hand movement is stopped first, before stopIKWeaponsActions ends the weapon state.
    if (currentIKWeaponsPosition) stopHandMovementCoroutine(*currentIKWeaponsPosition);
    usingArms = false;
    IKWeightTargetValue = 0;
    IKWeight = 0;
    usingHands = false;
    stopIKWeaponsActions();
    resetIKCOMRotationChecked = false;
    headLookStateEnabled = false;
    IKBodyInfoActive = false;
    disablingIKBodyInfoActive = false;
    headWeightTarget = 0;
    // The seat is left only if a pass placed limbs for it; driving stays set for a seat without
    // limb positions.
    if (driving && currentIKDrivingPositions) setDrivingState(false, IKDrivingSettings);
    if (usingZipline && IKZiplineSettings) {
        usingZipline = false;
        IKWeightTargetValue = 0;
        IKZiplineSettings = nullptr;
    }
    objectGrabbed = false;
    IKSystemEnabledToGrab = false;
}

void IKSystem::stopAllMovementCoroutines() {
    // These two do not depend on weapons, so they are stopped before the early return for missing
    // weapon settings.
    powerHandRecoil.stop();
    bodyRotationRoutine.stop();
    if (!IKWeaponsSettings) return;
    for (int index = 0; index < IKWeaponsSettings->handsInfo.count(); ++index)
        stopHandMovementCoroutine(*IKWeaponsSettings->handsInfo[index]);
}

void IKSystem::setTemporalOnAnimatorIKComponent(Ref<OnAnimatorIKComponent> component, bool state) {
    temporalOnAnimatorIKComponent = component;
    // Null empties the slot. With state false the component stays assigned, and runIKComponents
    // goes by its updateIKEnabled.
    if (component) component->setActiveState(state);
    temporalOnAnimatorIKComponentAssigned = static_cast<bool>(component);
}

void IKSystem::setTemporalOnAnimatorIKComponentActive(Ref<OnAnimatorIKComponent> component) {
    setTemporalOnAnimatorIKComponent(component, true);
}

void IKSystem::setTemporalOnAnimatorIKComponentDeactivate(Ref<OnAnimatorIKComponent> component) {
    setTemporalOnAnimatorIKComponent(component, false);
}

}  // namespace Velmora
