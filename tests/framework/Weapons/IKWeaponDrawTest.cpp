/*
 * Drives a carried weapon through its draw, holster and aim motions and checks where it ends, what
 * it is parented to, what the hands are told to do and which flags are up. A test typically fills
 * in the weapon's first- or third-person record, runs frames, makes the weapon current and then
 * starts a motion, which may take its first step inside the call itself. From there the motion
 * advances as frames run, until the moving flag falls or a fixed time is over. The rifle, the
 * weapons manager and the character controller are the state shared between these steps.
 */
#include "framework/Others/BezierSpline.h"
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

class IKWeaponDrawTest : public RifleOnBipedTest {
protected:
    // These references bind while the fixture is constructed, so the record and its two hands must
    // exist once the base class is built. Hand 0 is the left one and hand 1 the right one, which
    // draws the weapon.
    IKWeaponInfo& third = *rifle->thirdPersonWeaponInfo;
    IKWeaponsPosition& leftHand = *third.handsInfo[0];
    IKWeaponsPosition& rightHand = *third.handsInfo[1];

    /// Runs until the motion ends, noting the order in which the weapon passes the given poses.
    List<std::string> posesPassed(const List<Ref<Transform>>& poses) {
        List<std::string> passed;
        // The sampling happens inside the stop condition, so poses are noted as the run goes. The
        // result of runUntil is dropped: after 5 s the list simply holds what was passed so far.
        runUntil(
            [&] {
                // A pose is added when it differs from the last one noted, so a weapon that
                // lingers near Low for ten frames gives one "Low", while coming back to it from
                // Side would give a second.
                for (const Ref<Transform>& pose : poses)
                    if (weaponAt(*pose, 0.011f) && (passed.empty() || passed.back() != pose->object().name()))
                        passed.add(pose->object().name());
                // Read after the sampling, so a pose reached just as the motion ends still gets
                // into the list.
                return !rifle->moving;
            },
            5s);
        return passed;
    }
};

TEST_F(IKWeaponDrawTest, ADrawWalksThePathAndAHolsterWalksItBackToTheHolster) {
    const Ref<Transform> low = pose("Low", {0.3f, 1.0f, 0});
    const Ref<Transform> side = pose("Side", {0.35f, 1.1f, 0.2f});
    // The path is listed from the holster outwards. The keep pose is not part of it and is checked
    // on its own below.
    third.keepPath = {low, side, walk};
    weapons.carryingWeaponInThirdPerson = true;
    runFrames();
    rifle->setCurrentWeaponState(true);
    const float start = Time::now();
    rifle->drawOrKeepWeaponThirdPerson(true);
    EXPECT_TRUE(rifle->carrying);
    EXPECT_TRUE(rifle->moving);
    // This call also runs the draw to its end, so the checks after it see the finished state.
    EXPECT_EQ(posesPassed({low, side, walk}), (List<std::string>{"Low", "Side", "Walk"}));
    // Three moves give a bound of 4 s, below the 5 s limit in posesPassed, so a draw that never
    // finishes fails here as well.
    EXPECT_LT(Time::now() - start, 3 * 1.0f + 1) << "Each move lasts at most its planned length and a second.";
    EXPECT_TRUE(weaponAt(*walk, 0.01f));
    EXPECT_EQ(weaponTransform().parent(), gun->originalParent);
    EXPECT_EQ(rightHand.elbowInfo.targetValue, 1) << "The drawing hand's elbow.";
    EXPECT_TRUE(rifle->carryingWeapon);

    rifle->drawOrKeepWeaponThirdPerson(false);
    EXPECT_FALSE(rifle->carrying);
    // Read before more frames run: the holster has its own reversed list at once, Walk, Side, Low.
    EXPECT_EQ(rifle->currentKeepPath.count(), 3);
    EXPECT_EQ(rifle->currentKeepPath[0], walk) << "The path backwards.";
    // The weapon still rests at the walk pose when sampling starts, so Walk is the first name
    // noted.
    EXPECT_EQ(posesPassed({low, side, walk}), (List<std::string>{"Walk", "Side", "Low"}));
    EXPECT_EQ(weaponTransform().parent(), holster);
    EXPECT_TRUE(weaponAt(*keep, 0.01f));
    EXPECT_FALSE(rifle->carryingWeapon);
    EXPECT_EQ(rightHand.targetValue, 0);
    // Having let go, the hand follows its waypoint follower again instead of a place on the
    // weapon.
    EXPECT_EQ(rightHand.transformFollowByHand, rightHand.waypointFollower);
}

TEST_F(IKWeaponDrawTest, ACurveDrawFollowsTheSplineForItsDurationThenGoesToTheWalkPose) {
    BezierSpline& curve = SceneObject::create("Curve").addComponent<BezierSpline>();
    // Four points make one cubic segment, with a mode for each end. Halfway, x is (0.3 + 3 * 0.5 +
    // 3 * 0.5 + 0.3) / 8 = 0.45 and z is (-0.2 + 0 + 0.6 + 0.4) / 8 = 0.1, so the weapon swings
    // outwards rather than going straight.
    curve.points = {{0.3f, 1.2f, -0.2f}, {0.5f, 1.2f, 0}, {0.5f, 1.2f, 0.2f}, {0.3f, 1.2f, 0.4f}};
    curve.modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
    third.useBezierCurve = true;
    third.spline = curve;
    third.bezierDuration = 0.5f;
    weapons.carryingWeaponInThirdPerson = true;
    runFrames();
    rifle->setCurrentWeaponState(true);
    const float start = Time::now();
    // The first step is taken in the call, with the last frame's length.
    rifle->drawOrKeepWeaponThirdPerson(true);
    // Progress is time over duration: a frame of 0.02 s, for example, would put the weapon at 0.02
    // / 0.5 = 0.04 of the curve.
    EXPECT_TRUE(isNear(weaponTransform().position(), curve.GetPoint(Time::delta() / 0.5f), 1e-3f));
    // Stops short of the 0.5 s duration, so the weapon is still on the curve when it is compared.
    runUntil([&] { return Time::now() - start > 0.45f; });
    // The added frame length stands for the step already taken in the call. With 0.46 s gone and
    // frames of 0.02 s, the progress would be 0.48 / 0.5 = 0.96.
    EXPECT_TRUE(isNear(weaponTransform().position(), curve.GetPoint((Time::now() - start + Time::delta()) / 0.5f)));
    EXPECT_TRUE(runUntil([&] { return !rifle->moving; }, 3s));
    // The move from the curve's end to the walk pose comes on top of the curve's own duration.
    EXPECT_GT(Time::now() - start, 0.5f);
    EXPECT_TRUE(weaponAt(*walk, 0.01f));
    EXPECT_EQ(rifle->currentDrawPositionTransform, walk);
}

TEST_F(IKWeaponDrawTest, AFirstPersonHolsterMovesAtHalfTheSpeedOfTheDraw) {
    useFirstPerson();
    IKWeaponInfo& first = *rifle->firstPersonWeaponInfo;
    // The first step, taken in the call, covers a part of the way that grows with the speed.
    const auto coveredInFirstStep = [&](bool draw, const Transform& target) {
        // Measured before the call, since the call already moves the weapon. Going from 0.5 m away
        // to 0.45 m gives 1 - 0.45 / 0.5 = 0.1. The weapon must not already be at the target, or
        // this would divide by zero.
        const float way = distance(weaponTransform().position(), target.position());
        rifle->drawOrKeepWeaponFirstPerson(draw);
        return 1 - distance(weaponTransform().position(), target.position()) / way;
    };
    runFrames();
    rifle->setCurrentWeaponState(true);
    // Sets the weapon's starting place, so the first step of the draw is measured from there.
    rifle->resetWeaponPositionInFirstPerson();
    const float drawn = coveredInFirstStep(true, *first.walkPosition);
    // The draw has to be over before the holster is measured, or the second measurement would
    // start from somewhere along the way.
    ASSERT_TRUE(runUntil([&] { return !rifle->moving; }, 3s));
    EXPECT_TRUE(rifle->carryingWeapon);
    EXPECT_TRUE(gun->weaponSettings.weaponMesh->active());

    const float holstered = coveredInFirstStep(false, *first.keepPosition);
    // Comparing parts of the way rather than metres keeps the ratio free of how far apart the
    // poses are: 0.2 drawn against 0.1 holstered gives 0.5.
    EXPECT_NEAR(holstered / drawn, 0.5f, 0.01f);
    ASSERT_TRUE(runUntil([&] { return !rifle->moving; }, 3s));
    EXPECT_FALSE(rifle->carryingWeapon);
    EXPECT_FALSE(gun->weaponSettings.weaponMesh->active()) << "Put away, the mesh is hidden.";
    EXPECT_TRUE(weaponAt(*first.keepPosition));
}

TEST_F(IKWeaponDrawTest, AFirstPersonAimGoesToTheSightOnlyWithASightAndReleasesToTheCrouchPose) {
    useFirstPerson();
    IKWeaponInfo& first = *rifle->firstPersonWeaponInfo;
    runFrames();
    rifle->setCurrentWeaponState(true);
    rifle->drawOrKeepWeaponFirstPerson(true);
    ASSERT_TRUE(runUntil([&] { return !rifle->moving; }, 3s));

    const struct {
        bool usingSight, useSightPosition;
        // The sight pose needs both flags. With either one missing, the aim falls back to the
        // plain aim pose.
        Ref<Transform> target;
    } cases[] = {{true, true, first.sightPosition}, {true, false, first.aimPosition}, {false, true, first.aimPosition}};
    for (const auto& [usingSight, useSightPosition, target] : cases) {
        gun->usingSight = usingSight;
        first.useSightPosition = useSightPosition;
        rifle->aimOrDrawWeaponFirstPerson(true);
        run(0.15s);
        EXPECT_TRUE(weaponAt(*target)) << usingSight << useSightPosition;
        EXPECT_FALSE(rifle->moving) << "The first-person aim leaves the moving flag alone.";
        // Releasing before the next case makes its aim start away from the target, so a pose left
        // over from the last case cannot satisfy the check.
        rifle->aimOrDrawWeaponFirstPerson(false);
        run(0.15s);
    }
    // Set on the rifle itself, not through the controller. The aim that follows first takes the
    // weapon away, so the release has a real move to make to the crouch pose.
    rifle->crouchingActive = true;
    rifle->aimOrDrawWeaponFirstPerson(true);
    run(0.15s);
    rifle->aimOrDrawWeaponFirstPerson(false);
    run(0.15s);
    EXPECT_TRUE(weaponAt(*first.crouchPosition));
}

TEST_F(IKWeaponDrawTest, AThirdPersonAimClearsAWallFirstAndMovesTheWeaponUnlessAimMovementIsPaused) {
    drawAtOnce();
    weapons.weaponCursor = SceneObject::create("Cursor");
    weapons.weaponCursorActive = true;
    third.hideCursorOnCollision = true;
    // Together with switching the cursor off below, this puts the weapon by hand into the state of
    // being held back by a wall, without a wall in the scene.
    rifle->surfaceDetected = true;
    weapons.enableOrDisableGeneralWeaponCursor(false);

    rifle->aimOrDrawWeaponThirdPerson(true);
    // Checked before any frame runs: the aim call itself clears the wall state and brings the
    // cursor back.
    EXPECT_FALSE(rifle->surfaceDetected);
    EXPECT_TRUE(weapons.weaponCursor->active());
    EXPECT_TRUE(rifle->aimingWeaponInProcess);
    EXPECT_TRUE(rifle->moving);
    // The same 0.15 s ends the motion and lowers both flags, which the paused release below is
    // compared with.
    run(0.15s);
    EXPECT_TRUE(weaponAt(*aim));
    EXPECT_FALSE(rifle->moving);
    EXPECT_FALSE(rifle->aimingWeaponInProcess);

    weapons.pauseWeaponAimMovementActive = true;
    rifle->aimOrDrawWeaponThirdPerson(false);
    run(0.15s);
    EXPECT_FALSE(rifle->aiming);
    EXPECT_TRUE(weaponAt(*aim)) << "The state and targets change, the weapon stays.";
    // The flag is still up after the time that was enough to lower it in the unpaused aim.
    EXPECT_TRUE(rifle->aimingWeaponInProcess);
}

TEST_F(IKWeaponDrawTest, OnlyTheRightWeaponOfAPairSetsTheAnimatorIDs) {
    weapons.ignoreNewAnimatorWeaponIDSettings = false;
    rifle->setNewAnimatorWeaponID = true;
    rifle->newAnimatorWeaponID = 4;
    rifle->newAnimatorDualWeaponID = 7;
    rifle->setNewAnimatorCrouchID = true;
    rifle->newAnimatorCrouchID = 2;
    rifle->carrying = true;
    const struct {
        // Inside this test, rightHand is the case's flag and hides the fixture's hand of the same
        // name.
        bool usingDual, rightHand;
        // A single weapon sets its own ID 4, the right one of a pair the dual ID 7, and both set
        // crouch ID 2. The left one of a pair leaves the cleared IDs as they are.
        int weaponID, crouchID;
    } cases[] = {{false, false, 4, 2}, {true, true, 7, 2}, {true, false, 0, 0}};
    for (const auto& [usingDual, rightHand, weaponID, crouchID] : cases) {
        // Cleared for each case, so the zeros expected of the left weapon cannot be hidden by
        // values from the case before.
        controller.currentWeaponID = 0;
        controller.currentCrouchID = 0;
        rifle->usingDualWeapon = usingDual;
        rifle->usingRightHandDualWeapon = rightHand;
        rifle->checkIfSetNewAnimatorWeaponID();
        EXPECT_EQ(controller.currentWeaponID, weaponID) << usingDual << rightHand;
        EXPECT_EQ(controller.currentCrouchID, crouchID) << usingDual << rightHand;
    }
    rifle->usingDualWeapon = false;
    rifle->carrying = false;
    // A value other than 0 is needed here for the reset to show.
    controller.currentWeaponID = 4;
    rifle->checkIfSetNewAnimatorWeaponID();
    EXPECT_EQ(controller.currentWeaponID, 0) << "Put away, the IDs go back to 0.";
}

TEST_F(IKWeaponDrawTest, ADrawStraightIntoTheHandKeepsTheHandsFreeSettingOfEveryRecord) {
    third.weaponPositionInHandForDeactivateIK = pose("In Hand", {}, rifle->rightHandMountPoint);
    // The two dual records get different values and the single record stays false, so a draw that
    // wrote one setting over the others would fail one of the three checks at the end.
    third.rightHandDualWeaopnInfo.deactivateIKIfNotAiming = true;
    third.leftHandDualWeaponInfo.deactivateIKIfNotAiming = false;
    runFrames();
    rifle->setCurrentWeaponState(true);
    rifle->placeWeaponDirectlyOnDrawHand(true);
    EXPECT_TRUE(runUntil([&] { return !rifle->moving; }, 3s));
    EXPECT_TRUE(rifle->carryingWeapon);
    EXPECT_TRUE(weaponAt(*walk, 0.01f));
    EXPECT_EQ(rightHand.elbowInfo.targetValue, 1);
    EXPECT_FALSE(third.deactivateIKIfNotAiming);
    EXPECT_TRUE(third.rightHandDualWeaopnInfo.deactivateIKIfNotAiming);
    EXPECT_FALSE(third.leftHandDualWeaponInfo.deactivateIKIfNotAiming);
}

TEST_F(IKWeaponDrawTest, ADrawByActionPutsTheWeaponInTheHandAfterItsDelayAndGlidesToTheWalkPoseAfterTheAction) {
    third.useDrawKeepWeaponAnimation = true;
    third.weaponPositionInHandForDeactivateIK = pose("In Hand", {0, 0.05f, 0}, rifle->rightHandMountPoint);
    runFrames();
    rifle->setCurrentWeaponState(true);
    // Raised before the draw starts, because the motion waits for this flag to fall before it
    // leaves the hand.
    controller.actionActive = true;
    rifle->drawOrKeepWeaponThirdPerson(true);
    // Looking at 0.9 s and again at 1.1 s brackets the 1 s delay from both sides.
    run(0.9s);
    EXPECT_NE(weaponTransform().parent(), rifle->rightHandMountPoint);
    run(0.2s);
    EXPECT_EQ(weaponTransform().parent(), rifle->rightHandMountPoint) << "After the 1 s delay.";
    EXPECT_TRUE(weaponAt(*third.weaponPositionInHandForDeactivateIK));
    run(0.5s);
    EXPECT_TRUE(rifle->moving) << "The motion waits for the action.";

    controller.actionActive = false;
    // Two frames are enough for the motion to notice the end of the action, give the weapon back
    // to its original parent and let both hands grip.
    runFrames(2);
    EXPECT_EQ(weaponTransform().parent(), gun->originalParent);
    EXPECT_EQ(leftHand.targetValue, 1);
    EXPECT_EQ(rightHand.targetValue, 1);
    EXPECT_TRUE(leftHand.handInPositionToAim && rightHand.handInPositionToAim);
    EXPECT_TRUE(ik.usingWeapons);
    EXPECT_TRUE(rifle->carryingWeapon);
    // At speed 10 the glide takes 1 / 10 = 0.1 s, so 0.15 s leaves a margin.
    run(0.15s);
    EXPECT_TRUE(weaponAt(*walk)) << "At the run speed of 10.";
}

TEST_F(IKWeaponDrawTest, AHolsterByActionGripsWithTheDrawingHandThenHandsTheWeaponToItAndPlacesItInTheHolster) {
    drawAtOnce();
    third.useDrawKeepWeaponAnimation = true;
    controller.actionActive = true;
    rifle->drawOrKeepWeaponThirdPerson(false);
    // The left hand lets go in the call itself, while the drawing hand keeps its grip until it
    // takes the weapon over.
    EXPECT_EQ(leftHand.targetValue, 0);
    EXPECT_EQ(rightHand.targetValue, 1);
    run(0.4s);
    EXPECT_EQ(weaponTransform().parent(), gun->originalParent);
    run(0.2s);
    EXPECT_EQ(weaponTransform().parent(), rifle->rightHandMountPoint) << "After 0.5 s.";
    EXPECT_EQ(rightHand.targetValue, 0);
    EXPECT_EQ(rightHand.transformFollowByHand, rightHand.waypointFollower);
    // By now 0.4 + 0.2 + 1.1 = 1.7 s have run, past the 0.5 s grip and the 1 s delay taken one
    // after the other.
    run(1.1s);
    EXPECT_EQ(weaponTransform().parent(), holster) << "After the keep delay of 1 s.";
    EXPECT_TRUE(weaponAt(*keep));
    // Being in the holster does not end the motion; it still waits for the action.
    EXPECT_TRUE(rifle->moving);
    controller.actionActive = false;
    runFrames(2);
    EXPECT_FALSE(rifle->moving);
    EXPECT_FALSE(rifle->carryingWeapon);
    EXPECT_FALSE(rightHand.handInPositionToAim);
}

TEST_F(IKWeaponDrawTest, QuickHolstersEndAMotionAndLetTheHandsGo) {
    for (const bool byAction : {false, true}) {
        drawAtOnce();
        // Starts a motion and runs no frame after it, so the quick holster has to break off a move
        // in progress.
        rifle->aimOrDrawWeaponThirdPerson(true);
        // Weight and flag are raised by hand so that their drop can be seen.
        rightHand.HandIKWeight = 1;
        rightHand.handInPositionToAim = true;
        if (byAction)
            rifle->quickKeepWeaponThirdPersonAction();
        else
            rifle->quickKeepWeaponThirdPerson();
        EXPECT_FALSE(rifle->aiming || rifle->carrying || rifle->moving || rifle->carryingWeapon) << byAction;
        EXPECT_FALSE(rifle->weaponMovement.isRunning());
        EXPECT_EQ(weaponTransform().parent(), holster);
        EXPECT_TRUE(weaponAt(*keep));
        EXPECT_FALSE(rightHand.handInPositionToAim);
        EXPECT_EQ(rightHand.targetValue, 0);
        if (byAction) {
            EXPECT_EQ(rightHand.HandIKWeight, 0) << "By action the weights drop at once.";
        } else {
            EXPECT_EQ(rightHand.transformFollowByHand, rightHand.waypointFollower);
            // The follower is brought to the hand's mount point, so the released hand follows a
            // target placed there.
            EXPECT_TRUE(isNear(rightHand.waypointFollower->position(), rifle->rightHandMountPoint->position()));
        }
    }
}

TEST_F(IKWeaponDrawTest, CarryingAndAimingHandTheirOwnSpeedsToTheCharacterAndPuttingAwayRestoresThem) {
    // Three speeds tell the states apart: 1 before the draw, 0.6 carried and 0.3 aimed.
    third.useNewCarrySpeed = true;
    third.newCarrySpeed = 0.6f;
    third.canRunWhileCarrying = true;
    third.useNewAimSpeed = true;
    third.newAimSpeed = 0.3f;
    third.canRunWhileAiming = false;
    drawAtOnce();
    EXPECT_FLOAT_EQ(controller.walkSpeed, 0.6f);
    EXPECT_TRUE(controller.canRunThirdPersonActive);
    rifle->aimOrDrawWeaponThirdPerson(true);
    EXPECT_FLOAT_EQ(controller.walkSpeed, 0.3f);
    EXPECT_FALSE(controller.canRunThirdPersonActive);
    EXPECT_FLOAT_EQ(rifle->newAimSpeed, 0.3f) << "Copied from the view's record.";
    // Put away straight from the aim, the character gets back its first speed of 1, not the carry
    // speed of 0.6.
    rifle->quickKeepWeaponThirdPerson();
    EXPECT_FLOAT_EQ(controller.walkSpeed, 1);
    EXPECT_TRUE(controller.canRunThirdPersonActive);
}

TEST_F(IKWeaponDrawTest, AWeaponUnpairedSinceItsDrawApproachesItsDualKeepPoseWhenPutAway) {
    third.rightHandDualWeaopnInfo.keepPosition = pose("Right Dual Keep", {0.1f, 0, 0}, holster);
    third.rightHandDualWeaopnInfo.handsInfo = {hand("Dual Right", IkGoal::RightHand, true, gun->object())};
    rifle->usingRightHandDualWeapon = true;
    // Pairing and then unpairing leaves the weapon single but with the "previously" flag up, and
    // that flag is what sends the holster towards the dual keep pose.
    rifle->setWeaponConfiguredAsDualWeaponState(true, "Pistol");
    rifle->setWeaponConfiguredAsDualWeaponState(false, "");
    EXPECT_TRUE(rifle->weaponConfiguredAsDualWeaponPreviously);
    EXPECT_FALSE(rifle->isWeaponConfiguredAsDualWeapon());
    weapons.carryingWeaponInThirdPerson = true;
    drawAtOnce();
    rifle->drawOrKeepWeaponThirdPerson(false);
    ASSERT_TRUE(runUntil([&] { return !rifle->moving; }, 3s));
    // The recorded target still names the dual pose, although the weapon itself ends at the single
    // one.
    EXPECT_EQ(rifle->currentDrawPositionTransform, third.rightHandDualWeaopnInfo.keepPosition);
    EXPECT_FALSE(rifle->weaponConfiguredAsDualWeaponPreviously) << "The holster clears it.";
    EXPECT_TRUE(weaponAt(*keep)) << "Put away as a single weapon, it then hangs at the single keep pose.";
    EXPECT_FALSE(third.rightHandDualWeaopnInfo.handsInfo[0]->handInPositionToAim);
}

}  // namespace
}  // namespace Velmora
