// Drawing a weapon out of its holster, putting it back, and raising it to aim, in third and in first person.

#include <algorithm>

#include "engine/Scene/Scene.h"
#include "framework/Others/BezierSpline.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponAnimatorSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// A waypoint move has arrived within these (degrees, metres), or this many seconds after its planned length.
constexpr float waypointAngleReached = 0.2f;
constexpr float waypointDistanceReached = 0.01f;
constexpr float waypointExtraTime = 1;
/// Seconds that a holster by action keeps the drawing hand on the weapon before the weapon goes to the hand.
constexpr float keepActionGripTime = 0.5f;

// Both tests are made in the space of the weapon's parent, so the target must be given in that
// space as well. Place and turn must both fit: a weapon at the right spot but 5 degrees off has
// not arrived.
bool arrivedAt(const Transform& weapon, Vec3 position, Quat rotation) {
    return angle(weapon.localRotation(), rotation) < waypointAngleReached &&
           distance(weapon.localPosition(), position) < waypointDistanceReached;
}

// The list is taken by value, so the path stored in the record keeps its drawing order.
List<Ref<Transform>> reversed(List<Ref<Transform>> path) {
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Shared steps of every request

void IKWeaponSystem::requestReset() {
    // Callers set aiming and carrying before this, because the movement values are chosen by those
    // two flags.
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
}

void IKWeaponSystem::disableOtherWeaponsStates() {
    surfaceDetected = false;
    weaponInRunPosition = false;
    playerRunning = false;
    setCurrentSwayInfo(true);
    cursorHidden = false;
    meleeAtacking = false;
}

// Must run before disableOtherWeaponsStates, and so before requestReset. It decides by
// playerRunning and cursorHidden what the manager has to be told, and the other method clears both
// flags without telling it.
void IKWeaponSystem::resetOtherWeaponsStates() {
    playerWeaponsManager& manager = *weaponsManager;
    if (jumpingOnProcess) manager.disableWeaponJumpState();
    if (playerRunning) manager.resetPlayerRunningState();
    jumpingOnProcess = false;
    if (cursorHidden) manager.enableOrDisableGeneralWeaponCursor(true);
    manager.checkIfAnyReticleActive();
}

void IKWeaponSystem::setPlayerControllerMovementValues() {
    playerWeaponsManager& manager = *weaponsManager;
    // Aiming goes before carrying, and with neither the player gets the original movement back. A
    // weapon that is both carried and aimed therefore moves at the aiming speed.
    if (!aiming && !carrying) {
        manager.setPlayerControllerMovementOriginalValues();
        return;
    }
    const IKWeaponInfo& record = viewRecord();
    // The values are copied from the record of the current view into this component, so the fields
    // describe the view of the last request until the next one.
    useNewCarrySpeed = record.useNewCarrySpeed;
    newCarrySpeed = record.newCarrySpeed;
    useNewAimSpeed = record.useNewAimSpeed;
    newAimSpeed = record.newAimSpeed;
    canRunWhileCarrying = record.canRunWhileCarrying;
    canRunWhileAiming = record.canRunWhileAiming;
    if (aiming) {
        manager.setPlayerControllerMovementValues(useNewAimSpeed, newAimSpeed);
        manager.setPlayerControllerCanRunValue(canRunWhileAiming);
    } else {
        manager.setPlayerControllerMovementValues(useNewCarrySpeed, newCarrySpeed);
        manager.setPlayerControllerCanRunValue(canRunWhileCarrying);
    }
}

void IKWeaponSystem::checkIfSetNewAnimatorWeaponID() {
    playerWeaponsManager& manager = *weaponsManager;
    // Only the right weapon of a pair sets the IDs.
    if (manager.ignoreNewAnimatorWeaponIDSettings || (usingDualWeapon && !usingRightHandDualWeapon)) return;
    // The IDs follow carrying, so callers change that flag first. In first person, or with the
    // weapon away, the branches below reset instead of set.
    const bool active = !isFirstPersonActive() && carrying;
    const auto setAngleLimits = [&] {
        manager.setHorizontalMaxAngleDifference(horizontalMaxAngleDifference);
        manager.setVerticalMaxAngleDifference(verticalMaxAngleDifference);
    };

    // The two step flags keep a value from being sent twice. Suppose all three settings are on.
    // When the weapon is drawn, the crouch branch also sets the angle limits and skips the last
    // block. When it is put away, the first branch clears both IDs and skips the crouch block, and
    // the last block restores the original limits.
    bool crouchStep = true;
    if (setNewAnimatorWeaponID) {
        if (active) {
            manager.setCurrentWeaponID(usingDualWeapon && setNewAnimatorDualWeaponID ? newAnimatorDualWeaponID
                                                                                     : newAnimatorWeaponID);
        } else {
            manager.setCurrentWeaponID(0);
            if (setNewAnimatorCrouchID) manager.setCurrentCrouchID(0);
            crouchStep = false;
        }
    }
    bool angleStep = true;
    if (crouchStep && setNewAnimatorCrouchID) {
        if (active) {
            manager.setCurrentCrouchID(newAnimatorCrouchID);
            if (useNewMaxAngleDifference) setAngleLimits();
            angleStep = false;
        } else {
            manager.setCurrentCrouchID(0);
        }
    }
    if (angleStep && useNewMaxAngleDifference) {
        if (active) {
            setAngleLimits();
        } else {
            manager.setOriginalHorizontalMaxAngleDifference();
            manager.setOriginalVerticalMaxAngleDifference();
        }
    }
    // These two are handed over whether the weapon is active or not.
    manager.ignoreCrouchWhileWeaponActive = ignoreCrouchWhileWeaponActive;
    manager.pivotPointRotationActiveOnCurrentWeapon = pivotPointRotationActive;
}

// The animation is for a single weapon in third person; a pair, or the manager's ignore flag,
// leads to the waypoint or curve move instead.
bool IKWeaponSystem::isUseDrawKeepWeaponAnimationActive() {
    return thirdPersonWeaponInfo->useDrawKeepWeaponAnimation && !weaponsManager->ignoreUseDrawKeepWeaponAnimation &&
           !weaponsManager->usingDualWeapon;
}

// Helpers of the hands, shared with the hand IK

List<Shared<IKWeaponsPosition>> IKWeaponSystem::drawingHands(IKWeaponInfo& record) {
    // The order of the record is kept. With no hand marked for drawing the list is empty, and the
    // loops of the callers do nothing.
    List<Shared<IKWeaponsPosition>> hands;
    for (const Shared<IKWeaponsPosition>& hand : record.handsInfo)
        if (hand->usedToDrawWeapon) hands.add(hand);
    return hands;
}

Ref<Transform> IKWeaponSystem::mountPointOf(const IKWeaponsPosition& hand) {
    return mountPointOf(hand.limb == IkGoal::RightHand);
}

Ref<Transform> IKWeaponSystem::mountPointOf(bool rightHand) {
    return rightHand ? rightHandMountPoint : leftHandMountPoint;
}

void IKWeaponSystem::hangWeaponInHand(IKWeaponsPosition& hand, Ref<Transform> mountPoint) {
    // Without a mount point the weapon hangs directly from the hand's transform. The chosen parent
    // is remembered in newWeaponParent.
    newWeaponParent = mountPoint ? mountPoint : hand.handTransform;
    weaponTransform->setParent(newWeaponParent);
}

void IKWeaponSystem::hangWeaponInDrawingHand(bool placeFollowerAtGrip) {
    const auto hang = [&](IKWeaponsPosition& hand, Ref<Transform> mountPoint) {
        // The follower is put on the grip before it becomes what the hand follows, so a hand that
        // was on the grip does not jump at the switch.
        if (placeFollowerAtGrip) hand.waypointFollower->setPose(hand.position->position(), hand.position->rotation());
        hand.transformFollowByHand = hand.waypointFollower;
        hangWeaponInHand(hand, mountPoint);
    };
    if (isUsingDualWeapon()) {
        hang(*dualRecordOf(*thirdPersonWeaponInfo).handsInfo[0], mountPointOf(usingRightHandDualWeapon));
        return;
    }
    // Each drawing hand sets the parent in turn, so with two of them the weapon ends up under the
    // last in the list.
    for (const Shared<IKWeaponsPosition>& hand : drawingHands(*thirdPersonWeaponInfo)) hang(*hand, mountPointOf(*hand));
}

Ref<Transform> IKWeaponSystem::rotationPointHolder() {
    const IKWeaponInfo& record = *thirdPersonWeaponInfo;
    // Three cases: without a rotation point the weapon belongs under this component, a pair may
    // have a holder of its own, and otherwise the holder of the whole record is used.
    if (!record.useWeaponRotationPoint) return Ref(transform());
    const dualWeaponInfo& dual = dualRecordOf(*thirdPersonWeaponInfo);
    if (isUsingDualWeapon() && dual.useDualRotationPoint) return dual.weaponRotationPointHolder;
    return record.weaponRotationPointHolder;
}

// The left value comes first, for hands and elbows alike.
void IKWeaponSystem::setHandsAndElbowsTargets(float leftValue, float rightValue) {
    setHandsIKTargetValue(leftValue, rightValue);
    setElbowsIKTargetValue(leftValue, rightValue);
}

int IKWeaponSystem::handsWithZeroWeight() {
    int count = 0;
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo)
        if (hand->HandIKWeight == 0) ++count;
    return count;
}

// The waypoint move

Routine IKWeaponSystem::moveWeaponToWaypoint(Ref<Transform> waypoint) {
    Transform& weapon = *weaponTransform;
    // The speed is in metres per second over the world distance, but the target is taken as a
    // local pose. The weapon must therefore already hang under a parent in whose space the
    // waypoint's local pose is meant; callers change the parent first.
    const float duration =
        distance(weapon.position(), waypoint->position()) / thirdPersonWeaponInfo->drawWeaponMovementSpeed;
    const Vec3 targetPosition = waypoint->localPosition();
    const Quat targetRotation = waypoint->localRotation();
    float t = 0;
    float timer = 0;
    while (true) {
        const float frameTime = Time::delta();
        // Each frame covers the part t of the way that is left: slow at first, then settling on the target.
        t = duration > 0 ? t + frameTime / duration : 1;
        // For 0.5 m at speed 1 with frames of 0.1 s, t runs 0.2, 0.4, 0.6, 0.8, 1. The distance
        // left is 80%, 48%, about 19%, about 4% (still 2 cm, so not arrived) and then zero.
        weapon.setLocalPose(slerp(weapon.localPosition(), targetPosition, clamp01(t)),
                            slerp(weapon.localRotation(), targetRotation, clamp01(t)));
        timer += frameTime;
        // The time limit ends the move even if something else keeps the weapon from settling. The
        // result is kept over one more frame, so the final pose is in place before the caller goes
        // on.
        const bool arrived = arrivedAt(weapon, targetPosition, targetRotation) || timer > duration + waypointExtraTime;
        co_await nextFrame();
        if (arrived) break;
    }
}

// Third person: draw and holster

void IKWeaponSystem::drawOrKeepWeaponThirdPerson(bool state) {
    // carrying is what was asked for, while carryingWeapon is what has been reached and changes
    // when the motion ends. The request is written first because the animator IDs are chosen by
    // it.
    carrying = state;
    if (state) {
        checkIfSetNewAnimatorWeaponID();
        if (carrying) setWeaponParent(true);
    }
    const List<Ref<Transform>>& keepPath =
        isUsingDualWeapon() ? dualRecordOf(*thirdPersonWeaponInfo).keepPath : thirdPersonWeaponInfo->keepPath;
    if (state) {
        currentKeepPath = keepPath;
        stopWeaponMovement();
        restart(weaponMovement, drawOrKeepThirdPersonMotion(true));
    } else if (carryingWeapon || moving) {
        inverseKeepPath = reversed(keepPath);
        currentKeepPath = inverseKeepPath;
        // Cleared before the motion starts, because closingSteps does not take the weapon to its
        // holster while aiming is set.
        aiming = false;
        stopWeaponMovement();
        restart(weaponMovement, drawOrKeepThirdPersonMotion(false));
    } else {
        stopWeaponMovement();
    }
    // The order counts: the manager is told about running, jumping and the cursor before
    // requestReset clears the flags that say so.
    resetOtherWeaponsStates();
    requestReset();
    if (!carrying) checkIfSetNewAnimatorWeaponID();
}

Routine IKWeaponSystem::drawOrKeepThirdPersonMotion(bool state) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    playerWeaponSystem& firing = *weaponSystemManager;
    moving = true;
    // The animation choice and the hand mode are read before the first wait, so the later steps
    // agree with the earlier ones even if the settings change during the motion.
    const bool useAnimation = isUseDrawKeepWeaponAnimationActive();
    const bool handsFree = isDeactivateIKIfNotAimingActive();
    const bool dualUse = isUsingDualWeapon();
    dualWeaponInfo& dual = dualRecordOf(record);

    if (state) {
        if (!useAnimation) weaponTransform->setParent(firing.originalParent);
        if (hideWeaponIfKeptInThirdPerson) firing.enableOrDisableWeaponMesh(true);
        firing.changeHUDPosition(true);
    }

    // In this mode the path picked by the request is replaced by the one meant for a weapon in the
    // hand. When putting away, the drawing hand first takes hold again and the weapon moves under
    // this component, so that the hand can follow it along the path.
    if (checkIfDeactivateIKIfNotAimingActive() || IKPausedOnHandsActive) {
        const List<Ref<Transform>>& drawPath = dualUse ? dual.deactivateIKDrawPath : record.deactivateIKDrawPath;
        if (state) {
            currentKeepPath = drawPath;
        } else {
            inverseKeepPath = reversed(drawPath);
            currentKeepPath = inverseKeepPath;
            // A weapon of a pair has one hand, at index 0 of its dual record. One that is wielded
            // with one hand uses the drawing hands of the main record instead.
            const bool eachDrawingHand = !dualUse || usingWeaponAsOneHandWield;
            for (const Shared<IKWeaponsPosition>& hand :
                 eachDrawingHand ? drawingHands(record) : List<Shared<IKWeaponsPosition>>{dual.handsInfo[0]}) {
                currentIKWeaponsPosition = hand;
                setHandDeactivateIKStateToDisable();
            }
            weaponTransform->setParent(Ref(transform()));
        }
    }

    if (state) {
        resetElbowIKPositions();
    } else if (dualUse) {
        // Elbow targets fall to zero as the weapon goes away. For a single weapon, the elbow point
        // of a hand that does not draw is also put under this component, so it no longer goes with
        // its former parent.
        dual.handsInfo[0]->elbowInfo.targetValue = 0;
    } else {
        for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
            hand->elbowInfo.targetValue = 0;
            if (!hand->usedToDrawWeapon) hand->elbowInfo.position->setParent(Ref(transform()));
        }
    }

    useBezierCurve = dualUse ? dual.useBezierCurve : record.useBezierCurve;
    if (useBezierCurve) {
        spline = dualUse ? dual.spline : record.spline;
        bezierDuration = dualUse ? dual.bezierDuration : record.bezierDuration;
        lookDirectionSpeed = dualUse ? dual.lookDirectionSpeed : record.lookDirectionSpeed;
    }

    // The animation has precedence over the curve, and the waypoints are the fallback. Whichever
    // way is taken, closingSteps follows and settles the flags.
    if (useAnimation) {
        co_await animationBranch(state, handsFree);
    } else if (!useBezierCurve) {
        // A copy, because currentKeepPath is a member that another request can assign anew while
        // this loop waits between waypoints.
        const List<Ref<Transform>> path = currentKeepPath;
        for (const Ref<Transform>& waypoint : path) co_await moveWeaponToWaypoint(waypoint);
    } else {
        co_await curveBranch(state);
    }
    co_await closingSteps(state, useAnimation);
}

Routine IKWeaponSystem::animationBranch(bool state, bool handsFree) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    playerWeaponSystem& firing = *weaponSystemManager;
    playerWeaponsManager& manager = *weaponsManager;
    IKSystem& IKManager = *manager.IKManager;
    const List<Shared<IKWeaponsPosition>> hands = drawingHands(record);

    float delay = record.delayToPlaceWeaponOnHandOnDrawAnimation;
    if (state) {
        manager.activateCustomAction(record.drawWeaponActionName);
    } else {
        // A hand that already holds the weapon keeps its grip for a moment before the action
        // starts. In the hands-free mode or with the quick setting this phase is skipped and the
        // wait is zero seconds.
        const bool gripFirst = !handsFree && !record.useQuickDrawKeepWeapon;
        if (gripFirst) weaponTransform->setParent(firing.originalParent);
        IKManager.setDisableWeaponsState(true);
        if (gripFirst) {
            const bool rightDraws = std::any_of(hands.begin(), hands.end(), [](const Shared<IKWeaponsPosition>& hand) {
                return hand->limb == IkGoal::RightHand;
            });
            // Only one hand keeps its weight: the right one if it is among the drawing hands,
            // otherwise the left.
            setHandsAndElbowsTargets(rightDraws ? 0 : 1, rightDraws ? 1 : 0);
        }
        co_await seconds(gripFirst ? keepActionGripTime : 0);
        for (const Shared<IKWeaponsPosition>& hand : hands) {
            hangWeaponInHand(*hand, mountPointOf(*hand));
            // The follower takes the pose of whatever the hand follows right now, and only then
            // replaces it. The hand's target thus stays where it was while the weights below go to
            // zero.
            const Transform& followed = *hand->transformFollowByHand;
            hand->waypointFollower->setPose(followed.position(), followed.rotation());
            hand->transformFollowByHand = hand->waypointFollower;
        }
        setHandsAndElbowsTargets(0, 0);
        manager.activateCustomAction(record.keepWeaponActionName);
        delay = record.delayToPlaceWeaponOnKeepAnimation;
    }

    // The wait matches the moment in the action when the hand reaches the weapon or the holster.
    // Because of the <= at least one frame passes, even with a delay of zero.
    const float waitStart = Time::now();
    while (Time::now() <= waitStart + delay) co_await nextFrame();
    if (state) {
        manager.stopFreeFireOnDrawWeaponWithAnimation();
        for (const Shared<IKWeaponsPosition>& hand : hands) hangWeaponInHand(*hand, mountPointOf(*hand));
        adjustWeaponPositionToDeactivateIKOnHands();
    } else {
        // The weapon changes to its holster parent while the action is still playing, and the
        // local pose is set after the parent because it is relative to it.
        weaponTransform->setParent(firing.weaponSettings.weaponParent);
        takeLocalPose(*record.keepPosition);
    }

    while (manager.isActionActiveInPlayer()) co_await nextFrame();

    if (state) {
        // Once the action is over, the hands are marked ready to aim and follow the grip itself
        // instead of the follower, which is left lying on the grip.
        for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
            hand->handInPositionToAim = true;
            hand->waypointFollower->setPose(hand->position->position(), hand->position->rotation());
            hand->transformFollowByHand = hand->position;
        }
        // Hands-free, the weapon stays in the hand and the IK manager is only told of the draw.
        // Otherwise the weapon leaves the hand and the hands are drawn to it with full weight.
        if (handsFree) {
            IKManager.quickDrawWeaponState(thirdPersonWeaponInfo);
        } else {
            weaponTransform->setParent(firing.originalParent);
            IKManager.setUsingWeaponsState(true);
            setHandsAndElbowsTargets(1, 1);
            // Set first, so that the walk pose below is a change and the weapon glides to it.
            weaponInRunPosition = true;
            walkOrRunWeaponPosition(false);
        }
        IKManager.checkHandsInPosition(true);
    } else {
        for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) hand->handInPositionToAim = false;
        IKManager.checkHandsInPosition(false);
    }
}

Routine IKWeaponSystem::curveBranch(bool state) {
    Transform& weapon = *weaponTransform;
    float progress = 0;
    // The curve runs from holster to hand as progress goes from 0 to 1. Putting away travels it
    // backwards, so the weapon is first brought to the end of the curve.
    if (!state) {
        co_await moveWeaponToWaypoint(spline->GetLookTransform(1));
        progress = 1;
    }
    while (true) {
        const float frameTime = Time::delta();
        // One pass takes bezierDuration seconds: with 0.5 s and frames of 0.1 s, progress changes
        // by 0.2 per frame, upwards for a draw and downwards for a return.
        progress += (state ? frameTime : -frameTime) / bezierDuration;
        weapon.setPosition(spline->GetPoint(progress));
        weapon.setLocalRotation(slerp(weapon.localRotation(), Quat::euler(spline->GetLookDirection(progress)),
                                      frameTime * lookDirectionSpeed));
        if (state ? progress > 1 : progress < 0) break;
        co_await nextFrame();
    }
    // A return stops here, as closingSteps makes the last move into the holster. A draw still has
    // to go from the end of the curve to the walk pose.
    if (!state) co_return;
    // A weapon that has just left a pair still uses its dual poses; the second flag remembers this
    // until closingSteps has put the weapon away.
    const bool dualPose = isUsingDualWeapon() || weaponConfiguredAsDualWeaponPreviously;
    currentDrawPositionTransform =
        dualPose ? dualRecordOf(*thirdPersonWeaponInfo).walkPosition : thirdPersonWeaponInfo->walkPosition;
    co_await moveWeaponToWaypoint(currentDrawPositionTransform);
}

Routine IKWeaponSystem::closingSteps(bool state, bool useAnimation) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    playerWeaponSystem& firing = *weaponSystemManager;
    dualWeaponInfo& dual = dualRecordOf(record);

    if (state) {
        if (isUsingDualWeapon())
            dual.handsInfo[0]->elbowInfo.targetValue = 1;
        else
            for (const Shared<IKWeaponsPosition>& hand : drawingHands(record)) hand->elbowInfo.targetValue = 1;
    }

    // The animated way has already placed the weapon in its holster, so this last move is for the
    // waypoint and curve ways.
    if (!state && !useAnimation && !aiming) {
        // The holster's parent comes first, because moveWeaponToWaypoint works with the local pose
        // of the keep position.
        weaponTransform->setParent(firing.weaponSettings.weaponParent);
        const bool dualPose = isUsingDualWeapon() || weaponConfiguredAsDualWeaponPreviously;
        currentDrawPositionTransform = dualPose ? dual.keepPosition : record.keepPosition;
        co_await moveWeaponToWaypoint(currentDrawPositionTransform);
        // The weights drop after the weapon has arrived, so the hand stays with it until it is
        // stowed.
        setHandsAndElbowsTargets(0, 0);
        const auto release = [](IKWeaponsPosition& hand) {
            hand.handInPositionToAim = false;
            hand.waypointFollower->setPose(hand.position->position(), hand.position->rotation());
            hand.transformFollowByHand = hand.waypointFollower;
        };
        if (dualPose) {
            release(*dual.handsInfo[0]);
            // The dual keep pose has been used by now, so the weapon counts as a single one from
            // here on.
            weaponConfiguredAsDualWeaponPreviously = false;
        } else {
            for (const Shared<IKWeaponsPosition>& hand : drawingHands(record)) release(*hand);
        }
        checkWeaponSidePosition();
    }

    moving = false;
    // From here the reached state equals the requested one.
    carryingWeapon = carrying;

    if (state) {
        // A pair has no second hand to bring to the weapon, and the animated way has already dealt
        // with its hands.
        if (!isUsingDualWeapon() && !useAnimation) weaponsManager->grabWeaponWithNoDrawHand();
        if (usingWeaponAsOneHandWield) {
            for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) hand->handInPositionToAim = true;
            weaponsManager->IKManager->checkHandsInPosition(true);
        }
    } else if (hideWeaponIfKeptInThirdPerson) {
        firing.enableOrDisableWeaponMesh(false);
    }

    // In the hands-free mode a drawn weapon does not stay at the walk pose: it is handed to the
    // drawing hand and the arms are released.
    if (carryingWeapon && (checkIfDeactivateIKIfNotAimingActive() || IKPausedOnHandsActive)) {
        hangWeaponInDrawingHand(true);
        setHandsAndElbowsTargets(0, 0);
    }

    if (!state) {
        setWeaponParent(false);
        // The pause flag is cleared after the weapon is away, because the motion chose its path by
        // that flag.
        IKPausedOnHandsActive = false;
    }
}

void IKWeaponSystem::checkWeaponSidePosition() {
    const IKWeaponInfo& record = *thirdPersonWeaponInfo;
    // The world pose is copied and the parent left as it is, so the next draw starts from the side
    // that belongs to this use of the weapon.
    const auto place = [&](Ref<Transform> keep) {
        weaponTransform->setPose(keep->position(), keep->rotation());
        currentDrawPositionTransform = keep;
    };
    if (usingDualWeapon) {
        const dualWeaponInfo& dual = dualRecordOf(*thirdPersonWeaponInfo);
        if (dual.placeWeaponOnKeepPositionSideBeforeDraw) place(dual.keepPosition);
        return;
    }
    // For a single weapon it is enough that one of the two side records asks for the placement;
    // the weapon then goes to the common keep position.
    if (record.rightHandDualWeaopnInfo.placeWeaponOnKeepPositionSideBeforeDraw ||
        record.leftHandDualWeaponInfo.placeWeaponOnKeepPositionSideBeforeDraw)
        place(record.keepPosition);
}

// Third person: straight into the drawing hand

void IKWeaponSystem::placeWeaponDirectlyOnDrawHand(bool state) {
    // Takes the same steps as drawOrKeepWeaponThirdPerson, in the same order, but without choosing
    // a path: the weapon starts in the hand instead of the holster.
    carrying = state;
    if (state) {
        checkIfSetNewAnimatorWeaponID();
        if (carrying) setWeaponParent(true);
        currentDrawPositionTransform =
            poseOf(*thirdPersonWeaponInfo, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
        stopWeaponMovement();
        restart(weaponMovement, placeDirectlyOnDrawHandMotion(true));
    } else if (carryingWeapon || moving) {
        aiming = false;
        stopWeaponMovement();
        restart(weaponMovement, placeDirectlyOnDrawHandMotion(false));
    } else {
        stopWeaponMovement();
    }
    resetOtherWeaponsStates();
    requestReset();
    if (!carrying) checkIfSetNewAnimatorWeaponID();
}

Routine IKWeaponSystem::placeDirectlyOnDrawHandMotion(bool state) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    playerWeaponSystem& firing = *weaponSystemManager;
    IKSystem& IKManager = *weaponsManager->IKManager;
    dualWeaponInfo& dual = dualRecordOf(record);
    moving = true;

    if (!state) {
        // Putting away begins by giving the weapon to the hand, so that it moves with the arm
        // while the IK weights fade out.
        hangWeaponInDrawingHand(true);
        if (isUsingDualWeapon()) {
            dual.handsInfo[0]->elbowInfo.targetValue = 0;
        } else {
            for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) {
                hand->elbowInfo.targetValue = 0;
                if (!hand->usedToDrawWeapon) hand->elbowInfo.position->setParent(Ref(transform()));
            }
        }
        setHandsAndElbowsTargets(0, 0);
        // A weapon that is leaving a pair waits for its own hand. Otherwise the wait ends when
        // exactly two hands of the main record are at zero, so it counts on a record with two
        // hands. Stowing before that would pull the arm towards the holster.
        if (disablingDualWeapon)
            while (dual.handsInfo[0]->HandIKWeight > 0) co_await nextFrame();
        else
            while (handsWithZeroWeight() != 2) co_await nextFrame();
        quickKeepWeaponThirdPerson();
        moving = false;
        carryingWeapon = false;
        setWeaponParent(false);
        IKPausedOnHandsActive = false;
        co_return;
    }

    weaponTransform->setParent(firing.originalParent);
    if (hideWeaponIfKeptInThirdPerson) firing.enableOrDisableWeaponMesh(true);

    // In the hands-free mode the quick draw already leaves the weapon in the hand, so the IK
    // manager is informed and no movement is needed.
    if (checkIfDeactivateIKIfNotAimingActive()) {
        quickDrawWeaponThirdPerson();
        if (usingDualWeapon)
            IKManager.quickDrawWeaponStateDualWeapon(thirdPersonWeaponInfo, usingRightHandDualWeapon);
        else
            IKManager.quickDrawWeaponState(thirdPersonWeaponInfo);
        moving = false;
        carryingWeapon = true;
        co_return;
    }

    // The quick draw hangs the weapon in the drawing hand at its in-hand pose while the hands-free mode is on. The
    // mode is switched on for it only; every record gets back the setting it had.
    const bool thirdPersonHandsFree = record.deactivateIKIfNotAiming;
    const bool rightHandsFree = record.rightHandDualWeaopnInfo.deactivateIKIfNotAiming;
    const bool leftHandsFree = record.leftHandDualWeaponInfo.deactivateIKIfNotAiming;
    setDeactivateIKIfNotAimingState(true);
    quickDrawWeaponThirdPerson();
    record.deactivateIKIfNotAiming = thirdPersonHandsFree;
    record.rightHandDualWeaopnInfo.deactivateIKIfNotAiming = rightHandsFree;
    record.leftHandDualWeaponInfo.deactivateIKIfNotAiming = leftHandsFree;

    for (const Shared<IKWeaponsPosition>& hand :
         isUsingDualWeapon() ? List<Shared<IKWeaponsPosition>>{dual.handsInfo[0]} : drawingHands(record)) {
        // The hand takes hold again before the weapon is moved out of it, so it goes along while
        // the weapon rises from the in-hand pose to the walk pose.
        currentIKWeaponsPosition = hand;
        setHandDeactivateIKStateToDisable();
    }
    weaponTransform->setParent(rotationPointHolder());
    resetElbowIKPositions();

    co_await moveWeaponToWaypoint(currentDrawPositionTransform);
    if (isUsingDualWeapon())
        dual.handsInfo[0]->elbowInfo.targetValue = 1;
    else
        for (const Shared<IKWeaponsPosition>& hand : drawingHands(record)) hand->elbowInfo.targetValue = 1;
    if (!isUsingDualWeapon()) weaponsManager->grabWeaponWithNoDrawHand();
    moving = false;
    carryingWeapon = true;
}

// Third person: at once

void IKWeaponSystem::quickDrawWeaponThirdPerson() {
    // Does at once what the drawing motion does over time, and sets carrying first because the
    // animator IDs and the movement values depend on it.
    carrying = true;
    checkIfSetNewAnimatorWeaponID();
    if (carrying) setWeaponParent(true);
    currentKeepPath = thirdPersonWeaponInfo->keepPath;
    // The parent is set before the pose, which is local to it.
    weaponTransform->setParent(weaponSystemManager->originalParent);
    currentDrawPositionTransform =
        poseOf(*thirdPersonWeaponInfo, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
    takeLocalPose(*currentDrawPositionTransform);
    carryingWeapon = carrying;
    if (hideWeaponIfKeptInThirdPerson) weaponSystemManager->enableOrDisableWeaponMesh(true);
    resetOtherWeaponsStates();
    requestReset();
    // Comes after the walk pose has been set, because in the hands-free mode it moves the weapon
    // on into the hand; done earlier, the walk pose would overwrite that.
    checkDeactivateIKIfNotAiming();
    resetElbowIKPositions();
}

void IKWeaponSystem::quickDrawWeaponThirdPersonAction() {
    quickDrawWeaponThirdPerson();
}

void IKWeaponSystem::quickKeepWeaponThirdPerson() {
    // The two quick ways differ in how the hand lets go. Here the follower is moved to the hand
    // and becomes its target, so the remaining weight can fade without pulling the arm away.
    quickKeepInThirdPerson([&](IKWeaponsPosition& hand, Ref<Transform> mountPoint) {
        hand.transformFollowByHand = hand.waypointFollower;
        hand.handInPositionToAim = false;
        // newWeaponParent serves here to find the hand's place; the weapon itself has already gone
        // to its holster.
        newWeaponParent = mountPoint ? mountPoint : hand.handTransform;
        hand.waypointFollower->setPosition(newWeaponParent->position());
    });
    checkIfSetNewAnimatorWeaponID();
}

void IKWeaponSystem::quickKeepWeaponThirdPersonAction() {
    // Here the weight is cut to zero in the same call, so there is nothing left to fade and the
    // follower need not be moved.
    quickKeepInThirdPerson([](IKWeaponsPosition& hand, Ref<Transform>) {
        hand.handInPositionToAim = false;
        hand.HandIKWeight = 0;
    });
    IKPausedOnHandsActive = false;
    checkIfSetNewAnimatorWeaponID();
}

void IKWeaponSystem::quickKeepInThirdPerson(const std::function<void(IKWeaponsPosition&, Ref<Transform>)>& letGo) {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    playerWeaponSystem& firing = *weaponSystemManager;
    stopWeaponMovement();
    aiming = false;
    carrying = false;
    moving = false;
    // A running reload is cancelled, since it would otherwise go on with a weapon that is no
    // longer in the hand.
    if (reloadingWeapon) {
        firing.stopReloadCoroutine();
        firing.stopReloadAction();
        reloadingWeapon = false;
    }
    aimingWeaponInProcess = false;

    weaponTransform->setParent(firing.weaponSettings.weaponParent);
    takeLocalPose(*record.keepPosition);
    setHandsAndElbowsTargets(0, 0);

    // For a single weapon this reaches every hand of the record, including those that do not draw.
    if (isUsingDualWeapon())
        letGo(*dualRecordOf(record).handsInfo[0], mountPointOf(usingRightHandDualWeapon));
    else
        for (const Shared<IKWeaponsPosition>& hand : record.handsInfo) letGo(*hand, mountPointOf(*hand));

    carryingWeapon = false;
    if (hideWeaponIfKeptInThirdPerson) firing.enableOrDisableWeaponMesh(false);
    resetOtherWeaponsStates();
    requestReset();
    setWeaponParent(false);
}

// Third person: aim

void IKWeaponSystem::aimOrDrawWeaponThirdPerson(bool state) {
    if (!currentWeapon) return;
    aiming = state;
    aimingWeaponInProcess = true;
    // Aiming or lowering ends the reaction to a surface in front of the weapon, and the regular
    // cursor comes back.
    if (surfaceDetected) {
        surfaceDetected = false;
        setWeaponRegularCursorState(isFirstPersonActive());
    }
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    currentAimPositionTransform = state ? poseOf(record, &IKWeaponInfo::aimPosition, &dualWeaponInfo::aimPosition)
                                        : poseOf(record, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
    // The target is settled before the motion starts, since the motion reads the stored target and
    // not the transform.
    targetPoseOf(*currentAimPositionTransform);
    stopWeaponMovement();
    if (!weaponsManager->pauseWeaponAimMovementActive) restart(weaponMovement, aimThirdPersonMotion());
    requestReset();
    if (record.useSwayInfo) {
        setCurrentSwayInfo(true);
        if (aiming) resetSwayValue();
    }
}

Routine IKWeaponSystem::aimThirdPersonMotion() {
    IKWeaponInfo& record = *thirdPersonWeaponInfo;
    const bool dualUse = isUsingDualWeapon();
    dualWeaponInfo& dual = dualRecordOf(record);

    if (checkIfDeactivateIKIfNotAimingActive() || IKPausedOnHandsActive) {
        if (IKPausedOnHandsActive) {
            // A change of aim ends the pause of the IK. actionActive is cleared with it, because
            // the move further down is skipped while that flag is set.
            IKPausedOnHandsActive = false;
            actionActive = false;
        }
        bool rightDraws = false;
        for (const Shared<IKWeaponsPosition>& hand :
             dualUse ? List<Shared<IKWeaponsPosition>>{dual.handsInfo[0]} : drawingHands(record)) {
            // Found out before the test for aiming, because the weights below need the drawing
            // side when the weapon is lowered too.
            if (hand->limb == IkGoal::RightHand) rightDraws = true;
            if (!aiming) continue;
            hand->waypointFollower->setPose(hand->position->position(), hand->position->rotation());
            hand->transformFollowByHand = hand->position;
            // The weight is set at once rather than faded in, so the hand is on the grip from the
            // first frame in which the weapon leaves it.
            hand->HandIKWeight = 1;
        }
        if (aiming) weaponTransform->setParent(rotationPointHolder());
        setHandsAndElbowsTargets(rightDraws ? 0 : 1, rightDraws ? 1 : 0);
    } else if (record.useWeaponRotationPoint) {
        weaponTransform->setParent(aiming ? rotationPointHolder() : Ref(transform()));
    }

    const bool placeOnWalk =
        dualUse ? dual.placeWeaponOnWalkPositionBeforeDeactivateIK : record.placeWeaponOnWalkPositionBeforeDeactivateIK;
    // When the weapon is lowered in the hands-free mode, the trip to the walk pose is made only if
    // the record asks for it; otherwise the weapon goes straight into the hand below.
    if (!actionActive && !weaponSystemManager->reloadingWithAnimationActive &&
        (placeOnWalk || aiming || !checkIfDeactivateIKIfNotAimingActive())) {
        moving = true;
        Transform& weapon = *weaponTransform;
        // Read after the parent has changed, because the start pose is local to the new parent.
        const Vec3 startPosition = weapon.localPosition();
        const Quat startRotation = weapon.localRotation();
        float t = 0;
        while (t < 1) {
            // This speed is a rate, not metres per second: at 4 the move takes 0.25 s whatever the
            // distance, unlike the draw, which is timed by distance.
            t += Time::delta() * record.aimMovementSpeed;
            weapon.setLocalPose(lerp(startPosition, weaponPositionTarget, t),
                                slerp(startRotation, weaponRotationTarget, clamp01(t)));
            co_await nextFrame();
        }
        moving = false;
    }

    // The second hand joins here, after the weapon has reached its aiming pose. When lowering,
    // both weights become zero and the weapon is hung in the drawing hand.
    if (checkIfDeactivateIKIfNotAimingActive()) {
        float value = 1;
        if (!aiming) {
            hangWeaponInDrawingHand(true);
            value = 0;
        }
        setHandsAndElbowsTargets(value, value);
    }

    aimingWeaponInProcess = false;
    // Lowering the weapon while crouched ends with the IK of the hands switched off, unless this
    // weapon ignores crouching.
    if (carrying && !aiming && !ignoreCrouchWhileWeaponActive && weaponsManager->isPlayerCrouching())
        enableOrDisableIKOnHands(false);
}

// First person

void IKWeaponSystem::drawOrKeepWeaponFirstPerson(bool state) {
    // A fresh draw starts from the keep pose, while a weapon that is carried or moving goes on
    // from where it is. The test must come before carrying is overwritten.
    if (state && !carrying && !moving) resetWeaponPositionInFirstPerson();
    carrying = state;
    if (state) {
        checkIfSetNewAnimatorWeaponID();
        if (carrying) {
            setWeaponParent(true);
            // Refreshed at the draw, because the motion picks the crouch or the walk pose by it.
            crouchingActive = weaponsManager->isPlayerCrouching();
        }
    } else {
        aiming = false;
    }
    stopWeaponMovement();
    restart(weaponMovement, drawOrKeepFirstPersonMotion(state));
    lastTimeMoved = Time::now();
    resetOtherWeaponsStates();
    requestReset();
    if (!state) checkIfSetNewAnimatorWeaponID();
}

void IKWeaponSystem::resetWeaponPositionInFirstPerson() {
    // A weapon counts as one of a pair here also while the pair is being dissolved, so that it
    // uses the keep pose it was carried with.
    const bool dualPose = usingDualWeapon || disablingDualWeapon || weaponConfiguredAsDualWeapon;
    currentDrawPositionTransform =
        dualPose ? dualRecordOf(*firstPersonWeaponInfo).keepPosition : firstPersonWeaponInfo->keepPosition;
    takeLocalPose(*currentDrawPositionTransform);
}

Routine IKWeaponSystem::drawOrKeepFirstPersonMotion(bool state) {
    IKWeaponInfo& record = *firstPersonWeaponInfo;
    playerWeaponSystem& firing = *weaponSystemManager;
    moving = true;
    Ref<Transform> target;
    if (state) {
        // Mesh and arms are shown before the move begins, so that the draw can be seen.
        firing.enableOrDisableWeaponMesh(true);
        enableOrDisableFirstPersonArms(true);
        target = crouchingActive ? poseOf(record, &IKWeaponInfo::crouchPosition, &dualWeaponInfo::crouchPosition)
                                 : poseOf(record, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
        firing.changeHUDPosition(false);
    } else {
        target = poseOf(record, &IKWeaponInfo::keepPosition, &dualWeaponInfo::keepPosition);
    }
    currentDrawPositionTransform = target;

    Transform& weapon = *weaponTransform;
    if (!useWeaponAnimatorFirstPerson) {
        // Putting the weapon away takes twice as long as drawing it.
        const float speed = state ? record.drawWeaponMovementSpeed : record.drawWeaponMovementSpeed / 2;
        // For 0.6 m and a record speed of 2, a draw takes 0.3 s; putting away runs at speed 1 and
        // takes 0.6 s.
        const float duration = distance(weapon.position(), target->position()) / speed;
        const Vec3 targetPosition = target->localPosition();
        const Quat targetRotation = target->localRotation();
        float t = 0;
        float timer = 0;
        while (true) {
            const float frameTime = Time::delta();
            t = duration > 0 ? t + frameTime / duration : 1;
            // As in moveWeaponToWaypoint, t is the share of the way still left, so the weapon
            // eases into its place.
            weapon.setLocalPose(lerp(weapon.localPosition(), targetPosition, t),
                                lerp(weapon.localRotation(), targetRotation, clamp01(t)));
            timer += frameTime;
            const bool arrived =
                arrivedAt(weapon, targetPosition, targetRotation) || timer > duration + waypointExtraTime;
            co_await nextFrame();
            if (arrived) break;
        }
    } else if (state) {
        mainWeaponAnimatorSystem->setDrawState(true);
        // The weapon takes its final pose at once and the animation shows the movement; the wait
        // just keeps moving set for that long.
        takeLocalPose(*target);
        co_await seconds(mainWeaponAnimatorSystem->drawDuration);
    } else {
        mainWeaponAnimatorSystem->setHolsterState(true);
        // The keep pose is taken after the animation is over; taken earlier, it would pull the
        // weapon out of view while the animation is playing.
        co_await seconds(mainWeaponAnimatorSystem->holsterDuration);
        takeLocalPose(*target);
        mainWeaponAnimatorSystem->setWeaponInFirstPersonStateActiveState(false);
    }

    // The flags are asked again instead of state, because the waits above give time for them to
    // change. The keep pose is local, so the parent is set before it.
    if (!aiming && !carrying) {
        weaponTransform->setParent(firing.originalParent);
        resetWeaponPositionInFirstPerson();
        firing.enableOrDisableWeaponMesh(false);
        enableOrDisableFirstPersonArms(false);
    }
    moving = false;
    carryingWeapon = carrying;
    if (!state) {
        weaponsManager->enableOrDisableWeaponsCamera(false);
        setWeaponParent(false);
    }
}

void IKWeaponSystem::aimOrDrawWeaponFirstPerson(bool state) {
    if (!currentWeapon) return;
    aiming = state;
    IKWeaponInfo& record = *firstPersonWeaponInfo;
    if (state) {
        // Aiming may cut a draw short. The stopped draw motion no longer reaches its last lines,
        // so the flags it would have set are set here.
        moving = false;
        carryingWeapon = true;
        currentAimPositionTransform =
            weaponSystemManager->usingSight && record.useSightPosition ? record.sightPosition : record.aimPosition;
    } else {
        currentAimPositionTransform = crouchingActive ? record.crouchPosition : record.walkPosition;
    }
    targetPoseOf(*currentAimPositionTransform);
    stopWeaponMovement();
    restart(weaponMovement, aimFirstPersonMotion());
    lastTimeMoved = Time::now();
    requestReset();
    if (aiming) resetSwayValue();
}

Routine IKWeaponSystem::aimFirstPersonMotion() {
    if (useWeaponAnimatorFirstPerson) {
        mainWeaponAnimatorSystem->setAimState(aiming);
        // The animator can show the aiming alone; the weapon is moved as well only if extra
        // movement is asked for.
        if (!mainWeaponAnimatorSystem->useAimExtraMovement) co_return;
    }
    Transform& weapon = *weaponTransform;
    const Vec3 startPosition = weapon.localPosition();
    const Quat startRotation = weapon.localRotation();
    // A rate as in third person: the move takes 1 / speed seconds, whatever the distance.
    const float speed = firstPersonWeaponInfo->aimMovementSpeed;
    float t = 0;
    while (t < 1) {
        t += Time::delta() * speed;
        weapon.setLocalPose(lerp(startPosition, weaponPositionTarget, t),
                            slerp(startRotation, weaponRotationTarget, clamp01(t)));
        co_await nextFrame();
    }
}

void IKWeaponSystem::quickKeepWeaponFirstPerson() {
    playerWeaponSystem& firing = *weaponSystemManager;
    // The flags are cleared first, because the movement values and the animator IDs at the end are
    // chosen by them.
    aiming = false;
    carrying = false;
    moving = false;
    if (reloadingWeapon) {
        firing.stopReloadCoroutine();
        firing.stopReloadAction();
        reloadingWeapon = false;
    }
    aimingWeaponInProcess = false;
    resetWeaponPositionInFirstPerson();
    firing.enableOrDisableWeaponMesh(false);
    carryingWeapon = false;
    // Ends a draw or aim motion that would otherwise move the weapon away from the keep pose again
    // in a later frame.
    stopWeaponMovement();
    setPlayerControllerMovementValues();
    if (useWeaponAnimatorFirstPerson) mainWeaponAnimatorSystem->setWeaponInFirstPersonStateActiveState(false);
    checkIfSetNewAnimatorWeaponID();
}

}  // namespace Velmora
