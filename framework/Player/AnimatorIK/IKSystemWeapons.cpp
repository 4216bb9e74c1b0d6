/*
 * Puts a character's hands on a fire weapon and takes them off again. Drawing and putting away set
 * target weights and start a routine per hand, which leads a follower along the way points;
 * finishHandPath then hands over to the aiming position and tells the weapons manager.
 * updateWeaponHandWeights moves the weights toward their targets and ends the weapon state once
 * both hands have faded, while writeWeaponHands copies weights and poses to the animator. A single
 * weapon uses the hand list of IKWeaponsSettings, dual weapons the first entry of the right and
 * left records; usingDualWeapon makes that choice, so it must be right before the other calls.
 */
#include <algorithm>
#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

// How the hands hold a fire weapon in third person: their weights, the paths they travel while the weapon is drawn
// or put away, and the head's look while aiming.
namespace Velmora {

using namespace engine;

namespace {

/// A hand is at a waypoint when both its turn and its distance are below these, degrees and metres.
constexpr float waypointAngleReached = 0.02f;
constexpr float waypointDistanceReached = 0.02f;
/// A waypoint that the hand cannot reach is left this long after its travel time.
constexpr float waypointExtraTime = 0.5f;

// The sign of the dot product is dropped because q and -q are the same turn, and the cap at 1
// keeps rounding from leaving the range of an arc cosine. Turns under about 0.16 degrees come back
// as 0, so they already pass the waypoint test.
float degreesBetween(Quat a, Quat b) {
    const float closeness = std::min(std::abs(dot(a, b)), 1.0f);
    return closeness > 0.999999f ? 0 : angle(a, b);
}

}  // namespace

bool IKSystem::controllerCrouching() const {
    return playerControllerManager->crouching;
}

// Gives at most one hand per side, right before left, and skips empty records. Stopping asks for
// inactive records too, so that a path still running on one of them is also ended.
List<Shared<IKWeaponsPosition>> IKSystem::dualWeaponHands(bool onlyActive) const {
    List<Shared<IKWeaponsPosition>> hands;
    const auto take = [&](const Shared<IKWeaponInfo>& record, bool right) {
        if (!record || (onlyActive && !record->dualWeaponActive)) return;
        const dualWeaponInfo& dual = right ? record->rightHandDualWeaopnInfo : record->leftHandDualWeaponInfo;
        if (dual.handsInfo.count() > 0) hands.push_back(dual.handsInfo[0]);
    };
    take(IKWeaponsRightHandSettings, true);
    take(IKWeaponsLeftHandSettings, false);
    return hands;
}

// The frame

void IKSystem::updateWeaponHandWeights() {
    const float step = IKSpeed * Time::delta();
    // The count starts over each frame, so a hand resting at 0 is not added again and 2 means both
    // hands are down in the same frame.
    if (disableWeapons || disablingDualWeapons) handsDisabled = 0;
    if (usingDualWeapon) {
        const List<Shared<IKWeaponsPosition>> hands = dualWeaponHands(true);
        for (int index = 0; index < hands.count(); ++index) {
            IKWeaponsPosition& hand = *hands[index];
            hand.HandIKWeight = moveTowards(hand.HandIKWeight, hand.targetValue, step);
            hand.elbowInfo.elbowIKWeight = moveTowards(hand.elbowInfo.elbowIKWeight, hand.elbowInfo.targetValue, step);
            if (disablingDualWeapons && hand.HandIKWeight == 0) ++handsDisabled;
        }
    } else if (IKWeaponsSettings) {
        for (int index = 0; index < IKWeaponsSettings->handsInfo.count(); ++index) {
            IKWeaponsPosition& hand = *IKWeaponsSettings->handsInfo[index];
            // ignoreIKWeight holds back only a rising weight; a target of 0 is still followed, so
            // such a hand can be let go. With IKSpeed 4 and a frame of 0.02 seconds the step is
            // 0.08, and a hand falls from 1 to 0 in 13 frames.
            if (hand.targetValue == 0 || !hand.ignoreIKWeight)
                hand.HandIKWeight = moveTowards(hand.HandIKWeight, hand.targetValue, step);
            IKWeaponsPositionElbow& elbow = hand.elbowInfo;
            if (elbow.targetValue == 0 || !hand.ignoreIKWeight)
                elbow.elbowIKWeight = moveTowards(elbow.elbowIKWeight, elbow.targetValue, step);
            if (disableWeapons && hand.HandIKWeight == 0) ++handsDisabled;
        }
    }
    // One hand still at 0.3 keeps the weapon state on. Clearing usingWeapons earlier would cut off
    // its fade.
    if ((disableWeapons || disablingDualWeapons) && handsDisabled == 2) {
        disableWeapons = false;
        disablingDualWeapons = false;
        handsDisabled = 0;
        usingWeapons = false;
        usingDualWeapon = false;
        checkHandsInPosition(false);
    }
}

// The pass

void IKSystem::writeWeaponHands() {
    IkPass& ik = animator->ik();
    List<Shared<IKWeaponsPosition>> hands;
    if (usingDualWeapon) {
        hands = dualWeaponHands(true);
    } else if (IKWeaponsSettings) {
        for (int index = 0; index < IKWeaponsSettings->handsInfo.count(); ++index)
            if (IKWeaponsSettings->handsInfo[index]->handUsedInWeapon)
                hands.push_back(IKWeaponsSettings->handsInfo[index]);
    }
    for (int index = 0; index < hands.count(); ++index) {
        const IKWeaponsPosition& hand = *hands[index];
        IkPass::Goal& goal = ik.goal(hand.limb);
        goal.positionWeight = goal.rotationWeight = hand.HandIKWeight;
        // This is the follower while the hand travels and the aiming position afterwards. If it is
        // empty the weight is still written, but the goal keeps its pose.
        if (hand.transformFollowByHand) {
            goal.position = hand.transformFollowByHand->position();
            goal.rotation = hand.transformFollowByHand->rotation();
        }
        const IKWeaponsPositionElbow& elbow = hand.elbowInfo;
        IkPass::Hint& hint = ik.hint(elbow.elbow);
        hint.weight = elbow.elbowIKWeight;
        if (elbow.position) hint.position = elbow.position->position();
    }

    // A character without fire weapons has no head look of a weapon.
    if (!weaponsManager || !weaponsManager->currentWeaponUsesHeadLookWhenAiming()) return;
    // A reload animation counts as not aiming, so the head look fades out during it and back in
    // afterwards.
    const bool aimed = weaponsManager->aimingInThirdPerson && !weaponsManager->reloadingWithAnimationActive;
    headWeightTarget = aimed ? 1 : 0;
    currentHeadWeight = moveTowards(currentHeadWeight, headWeightTarget,
                                    weaponsManager->getCurrentWeaponHeadLookSpeed() * Time::delta());
    IkPass::LookAt& look = ik.lookAt;
    // The overall weight stays at 1 and the fade is carried by the head weight alone; the body
    // does not turn.
    look.weight = 1;
    look.bodyWeight = 0;
    look.headWeight = currentHeadWeight;
    look.position = weaponsManager->getCurrentHeadLookTargetPosition();
}

// Drawing and putting away

void IKSystem::setIKWeaponState(bool state, Shared<IKWeaponInfo> IKPositions, bool useHandToDrawWeapon,
                                const std::string& weaponName) {
    // The record is stored even when the hands do not travel, since the weight update, the stop
    // and the position check all read it.
    IKWeaponsSettings = IKPositions;
    // A single weapon with its own draw animation needs no hand path: drawing reports ready at
    // once and putting away does nothing here. Dual weapons go on to the hand paths.
    if (IKPositions->useDrawKeepWeaponAnimation && !weaponsManager->ignoreUseDrawKeepWeaponAnimation &&
        !weaponsManager->usingDualWeapon) {
        if (state) weaponsManager->weaponReadyToMove();
        return;
    }
    if (state)
        drawWeaponHands(*IKPositions, useHandToDrawWeapon, weaponName);
    else
        keepWeaponHands(*IKPositions, weaponName);
}

void IKSystem::drawWeaponHands(IKWeaponInfo& IKPositions, bool useHandToDrawWeapon, const std::string& weaponName) {
    usingWeapons = true;
    const bool deactivate = checkIfDeactivateIKIfNotAimingActive(IKPositions);
    // finishHandPath clears this flag only for a hand that stays on the weapon. With the hand IK
    // switched off it would not, so an earlier putting away is cancelled here.
    if (deactivate) disableWeapons = false;
    if (usingDualWeapon) {
        const dualWeaponInfo& dual =
            IKPositions.usedOnRightHand ? IKPositions.rightHandDualWeaopnInfo : IKPositions.leftHandDualWeaponInfo;
        if (dual.handsInfo.count() == 0) return;
        const Shared<IKWeaponsPosition>& hand = dual.handsInfo[0];
        stopHandMovementCoroutine(*hand);
        hand->targetValue = 1;
        startHandPath(hand, false, deactivate, IKPositions.usedOnRightHand, IKPositions.useQuickDrawKeepWeapon,
                      weaponName);
        return;
    }
    for (int index = 0; index < IKPositions.handsInfo.count(); ++index) {
        const Shared<IKWeaponsPosition>& hand = IKPositions.handsInfo[index];
        // One call moves only the hands whose role matches the argument; the other hand needs a
        // call of its own.
        if (hand->usedToDrawWeapon != useHandToDrawWeapon) continue;
        stopHandMovementCoroutine(*hand);
        hand->targetValue = 1;
        startHandPath(hand, false, IKPositions.deactivateIKIfNotAiming, IKPositions.usedOnRightHand,
                      IKPositions.useQuickDrawKeepWeapon, weaponName);
    }
}

void IKSystem::keepWeaponHands(IKWeaponInfo& IKPositions, const std::string& weaponName) {
    if (usingDualWeapon) return;
    for (int index = 0; index < IKPositions.handsInfo.count(); ++index) {
        const Shared<IKWeaponsPosition>& hand = IKPositions.handsInfo[index];
        if (hand->usedToDrawWeapon) {
            // A drawing hand that is already in position keeps its target here. One still on its
            // way has its path cut and starts to fade at once.
            if (!hand->handInPositionToAim) {
                stopHandMovementCoroutine(*hand);
                hand->targetValue = 0;
                disableWeapons = true;
            }
            if (hand->useGrabbingHandID) setGrabbingHandState(0, hand->limb == IkGoal::RightHand);
        } else {
            // Only the hand that does not draw travels back along the way points; its weight falls
            // after the path ends, in finishHandPath.
            stopHandMovementCoroutine(*hand);
            startHandPath(hand, true, IKPositions.deactivateIKIfNotAiming, IKPositions.usedOnRightHand,
                          IKPositions.useQuickDrawKeepWeapon, weaponName);
        }
    }
    // Cleared at once, without waiting for the paths that have just started.
    IKPositions.handsInPosition = false;
}

void IKSystem::startHandPath(Shared<IKWeaponsPosition> entry, bool keepingWeapon, bool deactivateIKIfNotAiming,
                             bool isUsedOnDualRightHand, bool useQuickDrawKeepWeapon, const std::string& weaponName) {
    currentIKWeaponsPosition = entry;
    restart(entry->handMovementCoroutine, moveHandAlongPath(entry, keepingWeapon, deactivateIKIfNotAiming,
                                                            isUsedOnDualRightHand, useQuickDrawKeepWeapon, weaponName));
}

// The entry and the weapon name are taken by value because the routine outlives the call that
// starts it; a reference to the caller's string could dangle after the first wait.
Routine IKSystem::moveHandAlongPath(Shared<IKWeaponsPosition> entry, bool keepingWeapon, bool deactivateIKIfNotAiming,
                                    bool isUsedOnDualRightHand, bool useQuickDrawKeepWeapon, std::string weaponName) {
    IKWeaponsPosition& hand = *entry;
    // Crouching is read once, at the start, so a change on the way does not alter how this path
    // ends.
    const bool deactivate = deactivateIKIfNotAiming || controllerCrouching();
    if (!hand.handUsedInWeapon) {
        if (keepingWeapon) {
            hand.handInPositionToAim = false;
            disableWeapons = true;
            co_return;
        }
        // An unused hand counts as in position straight away; otherwise checkHandsInPosition could
        // not count two hands for a weapon held by one.
        hand.handInPositionToAim = true;
        if (hand.usedToDrawWeapon) {
            if (usingDualWeapon)
                weaponsManager->dualWeaponReadyToMove(isUsedOnDualRightHand);
            else
                weaponsManager->weaponReadyToMove();
        }
        checkHandsInPosition(true);
        co_return;
    }

    Transform& follower = *hand.waypointFollower;
    List<Ref<Transform>> path = hand.wayPoints;
    if (keepingWeapon) {
        // Putting away walks the points backwards and drops the one where drawing ended: A, B, C
        // on the draw becomes B, A.
        std::reverse(path.begin(), path.end());
        if (path.count() > 0) path.removeAt(0);
    }
    // Starting the follower at the hand's present pose keeps the goal from jumping when the hand
    // begins to follow it.
    follower.setPose(hand.handTransform->position(), hand.handTransform->rotation());
    hand.transformFollowByHand = hand.waypointFollower;

    // The path is skipped for the drawing hand of a quick draw, and for the other hand when its IK
    // is to be off anyway. finishHandPath still runs, so flags and callbacks come out as after a
    // full path.
    const bool skipPath = (useQuickDrawKeepWeapon && hand.usedToDrawWeapon) || (deactivate && !hand.usedToDrawWeapon);
    if (!skipPath) {
        for (int index = 0; index < path.count(); ++index) {
            const Transform& waypoint = *path[index];
            // A gap of 0.6 metres at speed 3 takes 0.2 seconds. The speed must be above 0, or
            // neither the travel nor the time limit would end.
            const float duration = distance(follower.position(), waypoint.position()) / hand.handMovementSpeed;
            float t = 0;
            float timer = 0;
            while (true) {
                const float deltaTime = Time::delta();
                t += deltaTime / duration;
                // The growing t works on the gap that is left, so the motion speeds up: t of 0.25
                // and then 0.5 covers 62.5 percent of the way. At t = 1 the follower lands on the
                // waypoint.
                follower.setPosition(follower.position() + (waypoint.position() - follower.position()) * clamp01(t));
                follower.setRotation(slerp(follower.rotation(), waypoint.rotation(), clamp01(t)));
                const float turn = degreesBetween(follower.rotation(), waypoint.rotation());
                timer += deltaTime;
                // The distance is taken from the real hand, not the follower, so the step waits
                // for the arm to catch up. An arm that cannot get there is released by the time
                // limit, after 0.7 seconds for a travel time of 0.2.
                const float gap = distance(waypoint.position(), hand.handTransform->position());
                const bool reached = (turn < waypointAngleReached && gap < waypointDistanceReached) ||
                                     timer > duration + waypointExtraTime;
                // The wait comes before the exit, so the last pose at a waypoint lasts into the
                // next frame before the follower moves on.
                co_await nextFrame();
                if (reached) break;
            }
        }
    }
    finishHandPath(hand, keepingWeapon, deactivate, isUsedOnDualRightHand, useQuickDrawKeepWeapon, weaponName);
}

void IKSystem::finishHandPath(IKWeaponsPosition& hand, bool keepingWeapon, bool deactivate, bool isUsedOnDualRightHand,
                              bool useQuickDrawKeepWeapon, const std::string& weaponName) {
    if (keepingWeapon) {
        hand.handInPositionToAim = false;
        hand.targetValue = 0;
        // Another weapon may have been taken while this hand travelled. The name check keeps a
        // late finish from switching that one off, except with dual weapons.
        if (weaponsManager->isPlayerUsingWeapon(weaponName) || weaponsManager->usingDualWeapon) disableWeapons = true;
        hand.elbowInfo.targetValue = 0;
    } else {
        hand.transformFollowByHand = hand.position;
        hand.handInPositionToAim = true;
        if (hand.usedToDrawWeapon) {
            if (usingDualWeapon) {
                if (useQuickDrawKeepWeapon)
                    weaponsManager->dualWeaponReadyToMoveDirectlyOnDrawHand(isUsedOnDualRightHand);
                else
                    weaponsManager->dualWeaponReadyToMove(isUsedOnDualRightHand);
            } else if (useQuickDrawKeepWeapon) {
                weaponsManager->weaponReadyToMoveDirectlyOnDrawHand();
            } else {
                weaponsManager->weaponReadyToMove();
            }
        } else {
            // Only the supporting hand raises its elbow here. This must come before the deactivate
            // test below, which sets hand and elbow back to 0.
            hand.elbowInfo.targetValue = 1;
        }
        if (deactivate) {
            if (!hand.usedToDrawWeapon) hand.targetValue = hand.elbowInfo.targetValue = 0;
        } else if (!hand.usedToDrawWeapon) {
            // The supporting hand has arrived to stay, so a putting away that was still pending is
            // cancelled.
            disableWeapons = false;
        }
        checkHandsInPosition(true);
    }
    checkGrabbingHandsState(!keepingWeapon, hand.useGrabbingHandID, hand.grabbingHandID,
                            hand.limb == IkGoal::RightHand);
}

// The argument is both the state looked for and the value stored: true needs hands in position,
// false needs hands out of it. A single weapon changes only when two hands agree, so one hand of
// two leaves the flag as it was; with dual weapons each side decides for itself.
void IKSystem::checkHandsInPosition(bool drawingWeapon) {
    if (usingDualWeapon) {
        const auto check = [&](const Shared<IKWeaponInfo>& record, bool right) {
            if (!record) return;
            dualWeaponInfo& dual = right ? record->rightHandDualWeaopnInfo : record->leftHandDualWeaponInfo;
            if (dual.handsInfo.count() == 0) return;
            if (dual.handsInfo[0]->handInPositionToAim == drawingWeapon) dual.handsInPosition = drawingWeapon;
        };
        check(IKWeaponsRightHandSettings, true);
        check(IKWeaponsLeftHandSettings, false);
        return;
    }
    if (!IKWeaponsSettings) return;
    int inPosition = 0;
    for (int index = 0; index < IKWeaponsSettings->handsInfo.count(); ++index)
        if (IKWeaponsSettings->handsInfo[index]->handInPositionToAim == drawingWeapon) ++inPosition;
    if (inPosition == 2) IKWeaponsSettings->handsInPosition = drawingWeapon;
}

bool IKSystem::checkIfDeactivateIKIfNotAimingActive(const IKWeaponInfo& IKPositions) {
    if (controllerCrouching()) return true;
    if (usingDualWeapon) {
        // The side is read from IKWeaponsSettings, not from the argument. The draw methods store
        // the record there before they ask, which makes both the same.
        const bool right = IKWeaponsSettings && IKWeaponsSettings->usedOnRightHand;
        return (right ? IKPositions.rightHandDualWeaopnInfo : IKPositions.leftHandDualWeaponInfo)
            .deactivateIKIfNotAiming;
    }
    return IKPositions.deactivateIKIfNotAiming;
}

// Quick draws

void IKSystem::quickDrawEntry(IKWeaponsPosition& entry, float weight) {
    // Current and target weights are set together, so the frame update has nothing to blend and
    // the hand snaps to its aiming position.
    entry.HandIKWeight = entry.targetValue = weight;
    entry.elbowInfo.elbowIKWeight = entry.elbowInfo.targetValue = weight;
    entry.transformFollowByHand = entry.position;
    entry.handInPositionToAim = true;
}

void IKSystem::quickDrawWeaponState(Shared<IKWeaponInfo> IKPositions) {
    IKWeaponsSettings = IKPositions;
    // Running paths must stop first: one that finished later would overwrite the weights and the
    // followed transform set below.
    if (usingDualWeapon) {
        const List<Shared<IKWeaponsPosition>> hands = dualWeaponHands(false);
        for (int index = 0; index < hands.count(); ++index) stopHandMovementCoroutine(*hands[index]);
    } else {
        for (int index = 0; index < IKPositions->handsInfo.count(); ++index)
            stopHandMovementCoroutine(*IKPositions->handsInfo[index]);
    }
    usingWeapons = true;
    if (usingDualWeapon) {
        const dualWeaponInfo& dual =
            IKPositions->usedOnRightHand ? IKPositions->rightHandDualWeaopnInfo : IKPositions->leftHandDualWeaponInfo;
        if (dual.handsInfo.count() > 0)
            quickDrawEntry(*dual.handsInfo[0], checkIfDeactivateIKIfNotAimingActive(*IKPositions) ? 0 : 1);
    } else {
        const float weight = IKPositions->deactivateIKIfNotAiming || controllerCrouching() ? 0 : 1;
        for (int index = 0; index < IKPositions->handsInfo.count(); ++index) {
            IKWeaponsPosition& hand = *IKPositions->handsInfo[index];
            // A weapon wielded with one hand leaves the supporting hand at 0 even when the drawing
            // hand gets 1.
            const bool oneHanded = IKPositions->usingWeaponAsOneHandWield && !hand.usedToDrawWeapon;
            quickDrawEntry(hand, oneHanded ? 0 : weight);
        }
    }
    // Hands with weight 0 were marked in position too, so a two-handed record still reports ready.
    checkHandsInPosition(true);
}

void IKSystem::quickDrawWeaponStateDualWeapon(Shared<IKWeaponInfo> IKPositions, bool isRigthWeapon) {
    IKWeaponsSettings = IKPositions;
    // Only the path of the named side is stopped, so the other hand can go on drawing its own
    // weapon.
    const Shared<IKWeaponInfo>& side = isRigthWeapon ? IKWeaponsRightHandSettings : IKWeaponsLeftHandSettings;
    if (side) {
        const dualWeaponInfo& dual = isRigthWeapon ? side->rightHandDualWeaopnInfo : side->leftHandDualWeaponInfo;
        if (dual.handsInfo.count() > 0) stopHandMovementCoroutine(*dual.handsInfo[0]);
    }
    usingWeapons = true;
    const dualWeaponInfo& dual =
        IKPositions->usedOnRightHand ? IKPositions->rightHandDualWeaopnInfo : IKPositions->leftHandDualWeaponInfo;
    if (dual.handsInfo.count() > 0)
        quickDrawEntry(*dual.handsInfo[0], checkIfDeactivateIKIfNotAimingActive(*IKPositions) ? 0 : 1);
    checkHandsInPosition(true);
}

// Stopping

void IKSystem::stopIKWeaponsActions() {
    // The hands are stopped before the flags are cleared, because usingDualWeapon tells which
    // records hold them. Weights and targets stay as they are.
    if (usingDualWeapon) {
        const List<Shared<IKWeaponsPosition>> hands = dualWeaponHands(false);
        for (int index = 0; index < hands.count(); ++index) stopHandMovementCoroutine(*hands[index]);
    } else if (IKWeaponsSettings) {
        for (int index = 0; index < IKWeaponsSettings->handsInfo.count(); ++index)
            stopHandMovementCoroutine(*IKWeaponsSettings->handsInfo[index]);
    }
    usingWeapons = false;
    usingDualWeapon = false;
    disableWeapons = false;
    disablingDualWeapons = false;
}

// Only the current weights of the single record drop. A hand whose target is still 1 climbs again
// in the next frames unless it ignores its weight.
void IKSystem::resetWeaponHandIKWeight() {
    if (!IKWeaponsSettings) return;
    for (int index = 0; index < IKWeaponsSettings->handsInfo.count(); ++index)
        IKWeaponsSettings->handsInfo[index]->HandIKWeight = 0;
}

void IKSystem::quickKeepWeaponState() {
    // These flags only ask for the end of the weapon state; target weights are not lowered here.
    // updateWeaponHandWeights completes it when both hands are at 0.
    disableWeapons = true;
    disablingDualWeapons = true;
}

void IKSystem::setDisableWeaponsState(bool state) {
    disableWeapons = state;
    disablingDualWeapons = state;
}

// Switching off is delayed: usingDualWeapon stays true while the hands fade, since the frame
// update needs it to find the dual hands.
void IKSystem::setUsingDualWeaponState(bool state) {
    if (state)
        usingDualWeapon = true;
    else
        disablingDualWeapons = true;
}

void IKSystem::disableUsingDualWeaponState() {
    // Ends dual use at once, with no fade, and drops a pending request to end it.
    usingDualWeapon = false;
    disablingDualWeapons = false;
}

void IKSystem::setElbowsIKTargetValue(float leftValue, float rightValue) {
    if (!IKWeaponsSettings) return;
    for (int index = 0; index < IKWeaponsSettings->handsInfo.count(); ++index) {
        IKWeaponsPosition& hand = *IKWeaponsSettings->handsInfo[index];
        // Any limb other than the right hand takes the left value.
        hand.elbowInfo.targetValue = hand.limb == IkGoal::RightHand ? rightValue : leftValue;
    }
}

void IKSystem::stopHandMovementCoroutine(IKWeaponsPosition& entry) {
    entry.handMovementCoroutine.stop();
}

void IKSystem::disableIKWeight() {
    // Resets only the head look, not the hands. If the character is still aiming, writeWeaponHands
    // raises it again from 0.
    currentHeadWeight = 0;
    headWeightTarget = 0;
}

}  // namespace Velmora
