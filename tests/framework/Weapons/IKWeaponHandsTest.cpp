/*
 * Checks when a carried weapon's hands grip, let go and grip again, and what the weapon hangs from
 * meanwhile. A hand has a target value, a current weight and a transform to follow; calls on the
 * rifle set these, and later frames finish what needs time, such as a hand gripping once the
 * weapon arrives. Freed hands usually go with the weapon moving under the right hand's mount
 * point, and gripping with its return to its former parent. Several tests set weights by hand to
 * choose the moment at which the rifle may go on.
 */
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

class IKWeaponHandsTest : public RifleOnBipedTest {
protected:
    IKWeaponInfo& third = *rifle->thirdPersonWeaponInfo;
    IKWeaponsPosition& leftHand = *third.handsInfo[0];
    IKWeaponsPosition& rightHand = *third.handsInfo[1];

    void giveDualHands() {
        // Replaces the list of each dual record with a single hand, so handsInfo[0] is the right
        // hand in one and the left hand in the other.
        third.rightHandDualWeaopnInfo.handsInfo = {hand("Dual Right", IkGoal::RightHand, true, gun->object())};
        third.leftHandDualWeaponInfo.handsInfo = {hand("Dual Left", IkGoal::LeftHand, true, gun->object())};
    }
};

TEST_F(IKWeaponHandsTest, HandTargetsGoByLimbAndAlsoToTheChosenDualHand) {
    giveDualHands();
    const struct {
        bool rightRecord;
        // The calls below pass 1 for the left limb and 0 for the right, so the right record's hand
        // expects 0 and the left record's hand 1.
        float dualTarget;
    } cases[] = {{true, 0}, {false, 1}};
    for (const auto& [rightRecord, dualTarget] : cases) {
        rifle->usingRightHandDualWeapon = rightRecord;
        rifle->setHandsIKTargetValue(1, 0);
        rifle->setElbowsIKTargetValue(1, 0);
        EXPECT_EQ(leftHand.targetValue, 1);
        EXPECT_EQ(rightHand.targetValue, 0);
        EXPECT_EQ(leftHand.elbowInfo.targetValue, 1);
        EXPECT_EQ(rightHand.elbowInfo.targetValue, 0);
        const dualWeaponInfo& dual = rightRecord ? third.rightHandDualWeaopnInfo : third.leftHandDualWeaponInfo;
        EXPECT_EQ(dual.handsInfo[0]->targetValue, dualTarget) << rightRecord;
        EXPECT_EQ(dual.handsInfo[0]->elbowInfo.targetValue, dualTarget) << rightRecord;
    }
    EXPECT_EQ(rifle->currentIKWeaponsPosition, third.handsInfo[1]) << "Left on the last hand visited.";

    // Weights are set directly; in dual use only the chosen dual hand.
    rifle->setIKWeight(0.3f, 0.6f);
    EXPECT_EQ(leftHand.HandIKWeight, 0.3f);
    EXPECT_EQ(rightHand.HandIKWeight, 0.6f);
    rifle->usingDualWeapon = true;
    rifle->usingRightHandDualWeapon = true;
    // The single record's right hand keeps the 0.6 from before, which shows that dual use leaves
    // it out.
    rifle->setIKWeight(0, 1);
    EXPECT_EQ(third.rightHandDualWeaopnInfo.handsInfo[0]->HandIKWeight, 1);
    EXPECT_EQ(rightHand.HandIKWeight, 0.6f);
}

TEST_F(IKWeaponHandsTest, ExactlyTwoHandsInPositionMakeTheWeaponReadyToAim) {
    leftHand.handInPositionToAim = rightHand.handInPositionToAim = true;
    EXPECT_TRUE(rifle->isWeaponHandsOnPositionToAim());
    // Three hands in position are refused just as one would be: the count has to be exactly two.
    third.handsInfo.add(hand("Third", IkGoal::LeftHand, false, gun->object()));
    third.handsInfo[2]->handInPositionToAim = true;
    EXPECT_FALSE(rifle->isWeaponHandsOnPositionToAim());
}

TEST_F(IKWeaponHandsTest, CrouchingFreesTheHandsAndAnAimReleaseHangsTheWeaponInTheDrawingHand) {
    EXPECT_FALSE(rifle->checkIfDeactivateIKIfNotAimingActive());
    controller.crouching = true;
    EXPECT_TRUE(rifle->checkIfDeactivateIKIfNotAimingActive());
    EXPECT_FALSE(rifle->isDeactivateIKIfNotAimingActive()) << "The weapon's own setting is unchanged.";

    controller.crouching = false;
    drawAtOnce();
    rifle->aimOrDrawWeaponThirdPerson(true);
    run(0.2s);
    // Crouching after the aim has settled leaves it to the release to free the hands and hang the
    // weapon.
    controller.crouching = true;
    rifle->aimOrDrawWeaponThirdPerson(false);
    run(0.2s);
    EXPECT_EQ(weaponTransform().parent(), rifle->rightHandMountPoint);
    EXPECT_EQ(rightHand.targetValue, 0);
    EXPECT_EQ(rightHand.transformFollowByHand, rightHand.waypointFollower);
}

TEST_F(IKWeaponHandsTest, AnActionFreesTheHandsAndGivesThemBackOnceTheWeaponIsInPlace) {
    drawAtOnce();
    // Kept to check that the weapon returns to the same parent after the action.
    const Ref<Transform> carriedUnder = weaponTransform().parent();
    rifle->setHandsIKTargetValue(1, 1);
    rifle->enableOrDisableIKOnWeaponsDuringAction(false);
    EXPECT_TRUE(rifle->actionActive);
    EXPECT_EQ(weaponTransform().parent(), rifle->rightHandMountPoint);
    // The hand targets are checked after two frames, while the parent has already changed in the
    // call.
    runFrames(2);
    EXPECT_EQ(leftHand.targetValue, 0);
    EXPECT_EQ(rightHand.targetValue, 0);

    rifle->enableOrDisableIKOnWeaponsDuringAction(true);
    EXPECT_FALSE(rifle->actionActive);
    EXPECT_EQ(weaponTransform().parent(), carriedUnder);
    EXPECT_EQ(rightHand.HandIKWeight, 1) << "The drawing hand grips at once.";
    EXPECT_EQ(rightHand.transformFollowByHand, rightHand.position);
    // The left hand waits until the weapon has moved from the mount point back to its pose; its
    // target rises to 1 once the motion is over.
    EXPECT_EQ(leftHand.targetValue, 0);
    EXPECT_EQ(rightHand.targetValue, 1);
    EXPECT_TRUE(rifle->moving);
    run(0.2s);
    EXPECT_FALSE(rifle->moving);
    EXPECT_TRUE(weaponAt(*walk));
    EXPECT_EQ(leftHand.targetValue, 1);
}

TEST_F(IKWeaponHandsTest, NoActionFreesTheHandsOfAWeaponCarriedHandsFreeAndNotAimed) {
    third.deactivateIKIfNotAiming = true;
    third.weaponPositionInHandForDeactivateIK = pose("In Hand", {0, 0.05f, 0}, rifle->rightHandMountPoint);
    drawAtOnce();
    EXPECT_EQ(weaponTransform().parent(), rifle->rightHandMountPoint) << "Drawn hands free, it hangs in the hand.";
    EXPECT_TRUE(weaponAt(*third.weaponPositionInHandForDeactivateIK));
    // The hands are already free, so the request is turned down and actionActive stays down.
    // Otherwise the end of the action would have a grip to restore that was not there before.
    rifle->enableOrDisableIKOnWeaponsDuringAction(false);
    EXPECT_FALSE(rifle->actionActive);
    rifle->enableOrDisableIKOnHands(false);
    EXPECT_FALSE(rifle->IKPausedOnHandsActive);
}

TEST_F(IKWeaponHandsTest, OneHandWieldLetsTheOtherHandGoAndTwoHandsGripAgainOnArrival) {
    giveDualHands();
    // A walk pose of its own for one-hand use, so the change of wield moves the weapon and the way
    // back can be seen.
    third.rightHandDualWeaopnInfo.walkPosition = pose("One Hand Walk", {0.3f, 1.1f, 0.3f});
    drawAtOnce();
    rifle->setCurrentWeaponAsOneHandWield();
    EXPECT_TRUE(leftHand.ignoreIKWeight);
    EXPECT_TRUE(leftHand.handInPositionToAim) << "The free hand no longer counts as missing.";
    EXPECT_TRUE(rifle->usingRightHandDualWeapon);
    EXPECT_TRUE(third.dualWeaponActive);
    EXPECT_TRUE(third.usedOnRightHand);
    EXPECT_EQ(leftHand.targetValue, 0);
    EXPECT_EQ(rightHand.targetValue, 1);
    run(0.5s);
    EXPECT_TRUE(weaponAt(*third.rightHandDualWeaopnInfo.walkPosition));

    rifle->setCurrentWeaponAsTwoHandsWield();
    EXPECT_FALSE(leftHand.ignoreIKWeight);
    // The flag falls again because two-hand use needs the left hand back, and it rises once that
    // hand has gripped.
    EXPECT_FALSE(leftHand.handInPositionToAim);
    EXPECT_FALSE(third.dualWeaponActive);
    EXPECT_EQ(leftHand.targetValue, 0) << "Not before the weapon is back at the walk pose.";
    run(0.3s);
    EXPECT_TRUE(weaponAt(*walk));
    EXPECT_EQ(leftHand.targetValue, 1);
    EXPECT_TRUE(leftHand.handInPositionToAim);
    EXPECT_FALSE(rifle->moving);
}

TEST_F(IKWeaponHandsTest, PutAwayTheComponentLeavesTheBodyOnlyOnceBothHandsHaveLetGo) {
    drawAtOnce();
    EXPECT_EQ(rifle->transform().parent(), weapons.weaponsParent);
    // Different weights above zero stand for hands still letting go. The weapon goes to the
    // holster at once, but the component's own transform has to wait for them.
    leftHand.HandIKWeight = 0.5f;
    rightHand.HandIKWeight = 0.2f;
    rifle->setWeaponParent(false);
    EXPECT_EQ(weaponTransform().parent(), holster);
    EXPECT_TRUE(weaponAt(*keep));
    run(0.2s);
    EXPECT_EQ(rifle->transform().parent(), weapons.weaponsParent);
    // One hand at zero is not enough while the left one still has 0.5.
    rightHand.HandIKWeight = 0;
    run(0.1s);
    EXPECT_EQ(rifle->transform().parent(), weapons.weaponsParent);
    leftHand.HandIKWeight = 0;
    runFrames(2);
    EXPECT_EQ(rifle->transform().parent(), weapons.temporalParentForWeapons);
    EXPECT_TRUE(isNear(rifle->transform().localPosition(), {}));
}

TEST_F(IKWeaponHandsTest, AWeaponTheCharacterHasNotGotHangsAtTheNewParentsOriginInEitherView) {
    runFrames();
    rifle->weaponEnabled = false;
    for (const bool firstPerson : {false, true}) {
        camera.firstPersonActive = firstPerson;
        // Moved off the origin in each pass, so the zero position afterwards must come from the
        // call.
        weaponTransform().setLocalPosition({1, 2, 3});
        rifle->setWeaponParent(true);
        EXPECT_EQ(weaponTransform().parent(), weapons.weaponsParent) << firstPerson;
        EXPECT_TRUE(isNear(weaponTransform().localPosition(), {})) << firstPerson;
    }
}

TEST_F(IKWeaponHandsTest, AnActionAfterAPathDrawKeepsTheWeaponWhereItIsUntilTheHandsComeBack) {
    // A draw along a path names no draw pose; freeing the hands then keeps the targets the weapon has.
    third.keepPath = {walk};
    weapons.carryingWeaponInThirdPerson = true;
    runFrames();
    rifle->setCurrentWeaponState(true);
    rifle->drawOrKeepWeaponThirdPerson(true);
    ASSERT_TRUE(runUntil([&] { return !rifle->moving; }, 3s));
    // The test needs this empty: with a draw pose recorded, freeing the hands would not go through
    // the case meant here.
    ASSERT_FALSE(rifle->currentDrawPositionTransform);
    rifle->enableOrDisableIKOnWeaponsDuringAction(false);
    EXPECT_TRUE(rifle->actionActive);
    EXPECT_EQ(weaponTransform().parent(), rifle->rightHandMountPoint);
    rifle->enableOrDisableIKOnWeaponsDuringAction(true);
    // Giving the hands back fills in the missing draw pose with the walk pose, which the weapon
    // then moves to.
    EXPECT_EQ(rifle->currentDrawPositionTransform, walk);
    run(0.2s);
    EXPECT_TRUE(weaponAt(*walk));
}

}  // namespace
}  // namespace Velmora
