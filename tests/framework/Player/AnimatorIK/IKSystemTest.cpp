/*
 * Drives an IKSystem attached to the biped and checks what it does to bones, weights and animator
 * values. A test switches on a source of IK, such as a pointing arm, a seat, a weapon or a
 * floating body state, lets time pass with run or runFrames, then reads the result. Some effects
 * show at the call itself, while weights ramp over frames, so the time run between a change and
 * its check is part of what is tested. The second half extends the first fixture with limbs that
 * follow floating targets.
 */
#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/OnAnimatorIKComponent.h"
#include "framework/Powers/otherPowers.h"
#include "tests/framework/Player/AnimatorIK/Biped.h"

namespace Velmora {
namespace {

using namespace engine;

/// Counts its passes and what it was told.
class CountingIKComponent : public OnAnimatorIKComponent {
public:
    int passes = 0;
    // Keeps the calls in order, so a test can tell a missing call from a repeated or swapped one.
    List<bool> told;

    void updateOnAnimatorIKState() override { ++passes; }
    void setActiveState(bool state) override { told.push_back(state); }
};

class IKSystemTest : public BipedTest {
protected:
    // The initialiser reads hero, animator and controller. They belong to the base class, so they
    // are built before this member.
    IKSystem& ik = hero->addComponent<IKSystem>([&](IKSystem& hub) {
        hub.animator = animator;
        hub.playerControllerManager = controller;
        hub.IKBodyCOM = hero->transform().find("Body");
        // At 2 a second a weight goes from 0 to 1 in 0.5 s. The run times below are chosen around
        // that figure.
        hub.IKSpeed = 2;
        hub.layer = LayerMask::of(Layers::standard);
    });

    // The face towards the hero lies half the depth before the centre: a centre at z 0.9 with
    // depth 0.1 puts it at 0.85.
    Ref<BoxCollider> wall(Vec3 center, Vec3 size, bool trigger = false) {
        const Ref<SceneObject> object = SceneObject::create("Wall");
        object->transform().setPosition(center);
        return object->addComponent<BoxCollider>([&](BoxCollider& box) {
            box.setSize(size);
            box.setTrigger(trigger);
        });
    }
    /// The powers' pointing hand: a pivot at the right shoulder whose y axis points ahead, the hand 0.45 m along it.
    void pointRightArm() {
        // The right upper arm sits at x 0.07 + 0.15 = 0.22 and y 0.9 + 0.1 + 0.14 + 0.2 = 1.34.
        // The 90 degree pitch turns local (0, 0.45, 0) into world (0.22, 1.34, 0.45).
        const Ref<Transform> pivot = marker("ArmPivot", {0.22f, 1.34f, 0}, true);
        pivot->setLocalEulerAngles({90, 0, 0});
        for (const char* name : {"RightHandIK", "LeftHandIK", "CurrentHandIK"}) {
            const Ref<Transform> hand = marker(name, {}, true);
            hand->setParent(pivot);
            // Set after the reparenting, so the hand's place on the pivot does not depend on where
            // the marker was made.
            hand->setLocalPose({0, 0.45f, 0}, Quat::identity);
        }
        // Both sides share one hand target and one elbow, so the pose aimed for is the same
        // whichever side is chosen.
        ik.rightHandIKPos = ik.leftHandIKPos = pivot->find("RightHandIK");
        ik.currentHandIKPos = pivot->find("CurrentHandIK");
        ik.rightElbowIKPos = ik.leftElbowIKPos = ik.currentElbowIKPos = marker("Elbow", {0.4f, 1.1f, 0}, true);
        ik.changeArmSide(true);
        ik.changeArmState(1);
    }
};

TEST_F(IKSystemTest, ThePointingArmRampsInAndAWallAheadShortensIt) {
    pointRightArm();
    runFrames();
    EXPECT_NEAR(ik.IKWeight, 2 * Time::delta(), 1e-4f) << "The weight ramps at IKSpeed a second.";
    run(1s);
    EXPECT_EQ(ik.IKWeight, 1);
    EXPECT_TRUE(isNear(bone(HumanBone::RightHand).position(), {0.22f, 1.34f, 0.45f}, 0.01f));

    // The hand sits 0.45 m ahead of the shoulder; the hit distance counts from the hand.
    const struct {
        // Distance of the wall's near face. A wall at 0.85 is 0.85 - 0.45 = 0.4 from the hand. At
        // 0.47 the gap is just 0.02, and the result stops at 0.1. A trigger, or a wall 9 m away,
        // leaves the full 0.45.
        float wallZ;
        bool trigger;
        float hitDistance;
    } cases[] = {{0.85f, false, 0.4f}, {0.47f, false, 0.1f}, {0.85f, true, 0.45f}, {9, false, 0.45f}};
    for (const auto& [wallZ, trigger, hitDistance] : cases) {
        // An earlier case may have shortened the arm, so hand and distance go back to their
        // unshortened values before the next wall is tried.
        ik.currentHandIKPos->setLocalPosition({0, 0.45f, 0});
        ik.hitDist = 0.45f;
        const Ref<BoxCollider> box = wall({0, 1.34f, wallZ + 0.05f}, {4, 4, 0.1f}, trigger);
        runFrames();
        EXPECT_NEAR(ik.hitDist, hitDistance, 0.01f) << "wall at " << wallZ << (trigger ? " (trigger)" : "");
        // Removed at once, or the next case would still meet this wall.
        destroyNow(box->object());
    }

    ik.changeArmState(0);
    run(1s);
    EXPECT_FALSE(ik.usingArms) << "An arm whose weight reached 0 is off.";
}

TEST_F(IKSystemTest, AZiplineHoldsTheArmWeightTargetAndTheAimModeNameIsExact) {
    auto ride = std::make_shared<zipline::IKZiplineInfo>();
    ride->bodyPosition = marker("Hanger", {0, 0.5f, 0});
    // The name is matched with its case: the lower-case form leaves the mode at hands.
    ik.setCurrentAimModeType("weapons");
    EXPECT_EQ(ik.currentAimMode, IKSystem::aimMode::hands);
    ik.setCurrentAimModeType("Weapons");
    EXPECT_EQ(ik.currentAimMode, IKSystem::aimMode::weapons);

    ik.ziplineState(true, ride);
    // While the ride lasts, a request for 0.4 does not get through and the target stays at 1.
    ik.changeArmState(0.4f);
    EXPECT_EQ(ik.IKWeightTargetValue, 1);

    runFrames();
    EXPECT_TRUE(isNear(hero->transform().position(), {0, 0.5f, 0})) << "The rider hangs where the zipline holds it.";
    ik.ziplineState(false, ride);
    EXPECT_FALSE(ik.IKZiplineSettings);
}

TEST_F(IKSystemTest, ASeatPinsTheRiderAndHoldsItsHandsBeforeAWeaponOrAHeadLook) {
    auto seat = std::make_shared<IKDrivingSystem::IKDrivingInformation>();
    // The seat moves the hero to (2, 0.3, 0), which puts its right shoulder at (2.22, 1.64, 0).
    // The wheel is about 0.49 m from there, within the arm's 0.52 m, so the hand can reach it
    // exactly.
    seat->vehicleSeatInfo.seatTransform = marker("Seat", {2, 0.3f, 0});
    seat->vehicleSeatInfo.useGrabbingHandID = true;
    seat->vehicleSeatInfo.rightGrabbingHandID = 4;
    seat->IKDrivingPos.push_back({"Wheel", IkGoal::RightHand, marker("Wheel", {2.3f, 1.3f, 0.35f})});
    ik.setDrivingState(true, seat);
    // The hand pose is written by the call itself, before a frame has run.
    EXPECT_EQ(animator.getInt("Right Hand Grabbing ID"), 4);

    // Hands of a weapon drawn at once would otherwise hold the hand at its grip.
    auto rifle = std::make_shared<IKWeaponInfo>();
    auto hand = std::make_shared<IKWeaponsPosition>();
    hand->limb = IkGoal::RightHand;
    // Also within reach, and about 0.27 m from the wheel, so the 0.01 tolerance below tells which
    // source won the hand.
    hand->position = marker("Grip", {2.2f, 1.5f, 0.5f});
    rifle->handsInfo.push_back(hand);
    ik.quickDrawWeaponState(rifle);
    const Ref<Transform> aim = marker("LookHere", {9, 1.4f, 0});
    // At 10 a second even one frame would lift the head weight visibly above 0 if the seat did not
    // hold it back.
    ik.setHeadLookState(true, 10, aim);

    runFrames();
    EXPECT_TRUE(isNear(hero->transform().position(), {2, 0.3f, 0}));
    EXPECT_TRUE(isNear(bone(HumanBone::RightHand).position(), {2.3f, 1.3f, 0.35f}, 0.01f));
    EXPECT_EQ(ik.currentHeadWeight, 0) << "A seat keeps the head look waiting.";

    seat->disableIKOnPassengerSmoothly = true;
    const float before = seat->currentDriveIkWeightValue;
    runFrames();
    // The weight loses a share of itself in a frame, not a fixed amount: with a frame of 0.02 s, 1
    // would become 0.96.
    EXPECT_NEAR(seat->currentDriveIkWeightValue, before * (1 - 2 * Time::delta()), 1e-5f);

    ik.setDrivingState(false, seat);
    EXPECT_EQ(animator.getInt("Right Hand Grabbing ID"), 0);
    EXPECT_FALSE(ik.IKDrivingSettings);
}

TEST_F(IKSystemTest, ASeatTurnsTheHeadAlongItsLookDirectionAfterTheAnimation) {
    auto seat = std::make_shared<IKDrivingSystem::IKDrivingInformation>();
    // A seat at the origin without rotation leaves the hero facing forward, so a turn of the head
    // can come only from the look direction.
    seat->vehicleSeatInfo.seatTransform = marker("Seat", {});
    seat->useHeadLookDirection = true;
    seat->headLookDirection = marker("Mirror", {0, 1.5f, 1});
    seat->headLookDirection->setEulerAngles({0, 40, 0});
    ik.setDrivingState(true, seat);
    runFrames();
    EXPECT_TRUE(isNear(bone(HumanBone::Head).forward(), Vec3::forward)) << "The head is found in the first frame.";
    // The turn shows from the second frame, so a single frame would not be enough here.
    runFrames();
    EXPECT_TRUE(isNear(bone(HumanBone::Head).forward(), Quat::euler(0, 40, 0) * Vec3::forward));
}

TEST_F(IKSystemTest, ThePowersAimTurnsTheHeadWhileAimedInThirdPerson) {
    otherPowers& powers = hero->addComponent<otherPowers>();
    ik.powersManager = powers;
    // The head is at 0.9 + 0.1 + 0.14 + 0.27 + 0.06 = 1.47 m. A target at the same height, 5 m out
    // at 60 degrees, asks for a pure turn to the side.
    const Ref<Transform> aim = marker("Aim", Vec3{0, 1.47f, 0} + Quat::euler(0, 60, 0) * Vec3{0, 0, 5});
    ik.setHeadLookState(true, 2, aim);
    run(0.5s);
    EXPECT_EQ(ik.currentHeadWeight, 0) << "Not aimed yet.";
    powers.aimingInThirdPerson = true;
    run(0.25s);
    EXPECT_NEAR(ik.currentHeadWeight, 0.5f, 0.02f) << "2 a second.";
    run(0.5s);
    // A dot product above 0.99 allows about 8 degrees of error.
    EXPECT_GT(dot(bone(HumanBone::Head).forward(), Quat::euler(0, 60, 0) * Vec3::forward), 0.99f);

    ik.setHeadLookState(false, 4, aim);
    // At 4 a second a full weight needs 0.25 s to fade, so half a second leaves room.
    run(0.5s);
    EXPECT_EQ(ik.currentHeadWeight, 0);
    EXPECT_FALSE(ik.headLookStateEnabled);
}

TEST_F(IKSystemTest, GrabbedObjectHandsAreHeldOnlyInThirdPerson) {
    auto handle = std::make_shared<grabObjects::handInfo>();
    handle->IKGoal = IkGoal::LeftHand;
    handle->useHand = true;
    handle->handTransform = marker("Handle", {-0.3f, 1.1f, 0.4f});
    handle->useAnimationGrabbingHand = true;
    handle->grabbingHandID = 2;
    ik.setGrabedObjectState(true, true, {handle});
    EXPECT_EQ(animator.getInt("Left Hand Grabbing ID"), 2);

    controller.firstPersonActive = true;
    runFrames();
    // The T-pose place of the hand: 0.07 + 0.15 + 0.27 + 0.25 = 0.74 m to the side. The grab is
    // still set, but first person keeps it from moving the arm.
    EXPECT_TRUE(isNear(bone(HumanBone::LeftHand).position(), {-0.74f, 1.34f, 0}));
    controller.firstPersonActive = false;
    runFrames();
    EXPECT_TRUE(isNear(bone(HumanBone::LeftHand).position(), {-0.3f, 1.1f, 0.4f}, 0.01f));

    // Switching the hub off must also drop the grabbed object, which the last check confirms.
    ik.enableOrDisableIKSystemManagerState(false);
    ik.setGrabbingHandState(5, false);
    EXPECT_EQ(animator.getInt("Left Hand Grabbing ID"), 2) << "A switched-off hub writes no hand poses.";
    EXPECT_FALSE(ik.objectGrabbed);
}

TEST_F(IKSystemTest, QuickDrawnWeaponHandsFadeOutTogetherWhenPutAway) {
    auto rifle = std::make_shared<IKWeaponInfo>();
    // One hand draws the weapon and the other does not. The one-handed case at the end depends on
    // this difference.
    for (const auto& [limb, drawing, at] : {std::tuple{IkGoal::RightHand, true, Vec3{0.25f, 1.2f, 0.35f}},
                                            std::tuple{IkGoal::LeftHand, false, Vec3{-0.05f, 1.2f, 0.4f}}}) {
        auto hand = std::make_shared<IKWeaponsPosition>();
        hand->limb = limb;
        hand->usedToDrawWeapon = drawing;
        hand->position = marker("Grip", at);
        hand->elbowInfo.elbow = limb == IkGoal::RightHand ? IkHint::RightElbow : IkHint::LeftElbow;
        rifle->handsInfo.push_back(hand);
    }
    ik.quickDrawWeaponState(rifle);
    EXPECT_TRUE(rifle->handsInPosition);
    // One frame is enough: a quick draw puts the hands at full weight without a ramp.
    runFrames();
    EXPECT_TRUE(isNear(bone(HumanBone::RightHand).position(), {0.25f, 1.2f, 0.35f}, 0.01f));
    EXPECT_TRUE(isNear(bone(HumanBone::LeftHand).position(), {-0.05f, 1.2f, 0.4f}, 0.01f));

    // Putting it away: the weapon lets go of both hands.
    ik.quickKeepWeaponState();
    // The hub keeps using the weapon until these weights have faded, so the targets have to be
    // brought to 0 here.
    for (const Shared<IKWeaponsPosition>& hand : rifle->handsInfo) ik.setIKHandTargetValue(*hand, 0);
    // 0.3 s at 2 a second takes off 0.6, leaving about 0.4. The second 0.3 s brings the hands to
    // 0.
    run(0.3s);
    EXPECT_TRUE(ik.usingWeapons);
    EXPECT_GT(rifle->handsInfo[0]->HandIKWeight, 0) << "Still fading.";
    run(0.3s);
    EXPECT_FALSE(ik.usingWeapons) << "Both hands reached 0 at 2 a second.";
    EXPECT_TRUE(isNear(bone(HumanBone::LeftHand).position(), {-0.74f, 1.34f, 0}));

    rifle->usingWeaponAsOneHandWield = true;
    ik.quickDrawWeaponState(rifle);
    EXPECT_EQ(rifle->handsInfo[0]->HandIKWeight, 1);
    EXPECT_EQ(rifle->handsInfo[1]->HandIKWeight, 0) << "A one-handed weapon leaves the other hand free.";
}

TEST_F(IKSystemTest, TheTemporaryComponentStaysRegisteredWhenToldItIsInactive) {
    CountingIKComponent& climb = hero->addComponent<CountingIKComponent>();
    ik.setTemporalOnAnimatorIKComponentActive(climb);
    runFrames();
    EXPECT_EQ(climb.passes, 1);

    ik.setTemporalOnAnimatorIKComponentDeactivate(climb);
    runFrames();
    EXPECT_EQ(climb.passes, 2) << "Deactivating only tells it; it is still run.";
    // This flag is what stops the passes, and clearing it does not call setActiveState, as the
    // list of two entries below shows.
    climb.updateIKEnabled = false;
    runFrames();
    EXPECT_EQ(climb.passes, 2);
    EXPECT_EQ(climb.told, (List<bool>{true, false}));

    // Passing null is what ends the registration.
    ik.setTemporalOnAnimatorIKComponent(nullptr, false);
    EXPECT_FALSE(ik.temporalOnAnimatorIKComponentAssigned);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

using namespace engine;

class IKBodyStateTest : public IKSystemTest {
protected:
    // Leaves the hero in the air with the state listed but not switched on, so each test starts it
    // by name.
    IKBodyStateTest() {
        IKSystem::IKBodyInfoState floating;
        floating.Name = "Zero Gravity Mode";
        floating.delayForVerticalMovement = 0.5f;
        const auto part = [&](const char* name, IkGoal goal, Vec3 at, bool isHand) {
            IKSystem::IKBodyInfo limb;
            limb.Name = name;
            limb.IKGoal = goal;
            limb.isHand = isHand;
            limb.targetToFollow = marker(name, at, true);
            // Body has no offset from the hero, which stands at the origin, so the target's local
            // position equals the world position given.
            limb.targetToFollow->setParent(hero->transform().find("Body"));
            limb.weightLerpSpeed = 4;
            limb.limbsMovementSpeed = 6;
            limb.limbMovementAmount = 0.05f;
            limb.limbVerticalMovementSpeed = 2;
            limb.minClampPosition = {-0.2f, -0.2f};
            limb.maxClampPosition = {0.2f, 0.2f};
            return limb;
        };
        floating.IKBodyInfoList.push_back(part("LeftFootFloat", IkGoal::LeftFoot, {-0.15f, 0.25f, -0.1f}, false));
        floating.IKBodyInfoList.push_back(part("RightHandFloat", IkGoal::RightHand, {0.45f, 1.0f, 0.2f}, true));
        // The list holds a copy. Later changes have to go through foot() and hand(), not through
        // this local variable.
        ik.IKBodyInfoStateList.push_back(floating);
        controller.playerOnGround = false;
        runFrames();  // the targets' start positions are taken before the first frame
    }
    // The indices follow the order in which the parts were added above. The reference points into
    // the hub's lists, so it is not to be kept while they grow.
    IKSystem::IKBodyInfo& foot() { return ik.IKBodyInfoStateList[0].IKBodyInfoList[0]; }
    IKSystem::IKBodyInfo& hand() { return ik.IKBodyInfoStateList[0].IKBodyInfoList[1]; }
};

TEST_F(IKBodyStateTest, FloatingLimbsFollowTheirTargetsInTheAirAndRestOnTheGround) {
    ik.setIKBodyState(true, "Zero Gravity Mode");
    // Switching on lifts the target by 0.5, from 0.25 to 0.75, at the call itself. It then sinks
    // to its start height over the following frames.
    EXPECT_TRUE(isNear(foot().targetToFollow->localPosition(), {-0.15f, 0.75f, -0.1f})) << "It starts raised.";
    run(2s);
    EXPECT_EQ(foot().currentIKWeight, 1);
    EXPECT_TRUE(isNear(bone(HumanBone::LeftFoot).position(), foot().targetToFollow->position(), 0.01f));
    EXPECT_NEAR(foot().targetToFollow->localPosition().y, 0.25f, 0.06f) << "Settled, then bobbing by 0.05.";

    controller.playerOnGround = true;
    runFrames();
    // On the ground the foot is back in the animated pose after one frame, with no fade: 0.9 -
    // 0.04 - 0.38 - 0.38 = 0.1.
    EXPECT_TRUE(isNear(bone(HumanBone::LeftFoot).position(), {-0.1f, 0.1f, 0}));

    controller.playerOnGround = false;
    controller.firstPersonActive = true;
    // A tilt left standing would show: 10 degrees about the hero's origin moves the ankle, 0.1 m
    // up, by about 0.017, more than the 0.01 allowed.
    ik.IKBodyCOM->setLocalEulerAngles({10, 0, 0});
    runFrames(2);
    EXPECT_TRUE(isNear(bone(HumanBone::LeftFoot).position(), {-0.1f, 0.1f, 0}, 0.01f)) << "Nothing in first person.";
}

TEST_F(IKBodyStateTest, AHandPartYieldsToAnyHandSourceOfTheHub) {
    ik.setIKBodyState(true, "Zero Gravity Mode");
    run(1s);
    EXPECT_EQ(hand().currentIKWeight, 1);
    ik.setGrabedObjectState(true, false, {});  // carried without hand IK, but the hands are taken
    // At 3 a second the fade takes a third of a second, so 0.5 s covers it.
    run(0.5s);
    EXPECT_TRUE(hand().bodyPartBusy);
    EXPECT_EQ(hand().currentIKWeight, 0) << "A busy part fades at 3 a second.";
    EXPECT_EQ(foot().currentIKWeight, 1);
    ik.setGrabedObjectState(false, false, {});
    run(0.5s);
    EXPECT_FALSE(hand().bodyPartBusy);
    EXPECT_EQ(hand().currentIKWeight, 1);
}

TEST_F(IKBodyStateTest, EveryPartComesBackAfterAnActionOrAPause) {
    ik.setIKBodyState(true, "Zero Gravity Mode");
    run(1s);
    // An action of the player and a pause of the body state have to act alike, so both flags go
    // through the same steps.
    for (bool* halt : {&controller.actionActive, &ik.IKBodyPaused}) {
        *halt = true;
        run(0.5s);
        EXPECT_TRUE(foot().bodyPartBusy);
        EXPECT_EQ(foot().currentIKWeight, 0) << "Busy parts fade at 3 a second.";
        *halt = false;
        run(0.5s);
        EXPECT_FALSE(foot().bodyPartBusy) << "A foot is free again as well as a hand.";
        EXPECT_EQ(foot().currentIKWeight, 1);
        EXPECT_TRUE(isNear(bone(HumanBone::LeftFoot).position(), foot().targetToFollow->position(), 0.01f));
    }
}

TEST_F(IKBodyStateTest, AHandFreedDuringTheFadeOutStillLetsTheStateEnd) {
    ik.setIKBodyState(true, "Zero Gravity Mode");
    run(1s);
    // Brings the hand to 0 as a busy part first, so that it is freed only once the state is
    // already fading out.
    ik.setGrabedObjectState(true, false, {});
    run(0.5s);
    ik.setIKBodyState(false, "Zero Gravity Mode");
    runFrames(2);
    // Freed now, the hand must not ramp up again, or the state would wait for a weight that does
    // not reach 0.
    ik.setGrabedObjectState(false, false, {});
    run(1s);
    EXPECT_EQ(hand().currentIKWeight, 0) << "The freed hand fades out with the rest.";
    EXPECT_FALSE(ik.IKBodyInfoActive);
}

TEST_F(IKBodyStateTest, FadingOutEndsTheStateAlsoWithADisabledPart) {
    // A disabled part must not hold up the end of the state.
    hand().IKBodyPartEnabled = false;
    ik.setIKBodyState(true, "Zero Gravity Mode");
    run(1s);
    ik.setIKBodyState(false, "Zero Gravity Mode");
    // The call only starts the fade. The state stays active until the weights are down.
    EXPECT_TRUE(ik.disablingIKBodyInfoActive);
    run(0.5s);
    EXPECT_FALSE(ik.IKBodyInfoActive) << "The one enabled part reached 0.";
    EXPECT_FALSE(ik.disablingIKBodyInfoActive);
    // The body's rotation is compared exactly: it has to be reset, not merely brought close.
    EXPECT_TRUE(ik.IKBodyCOM->localRotation() == Quat::identity);
}

TEST_F(IKBodyStateTest, AnUnknownNameWithNoStateBeforeSwitchesNothing) {
    ik.setIKBodyState(true, "Jetpack Mode");
    EXPECT_FALSE(ik.IKBodyInfoActive);
    // A state that had started would have lifted this target to 0.75.
    EXPECT_TRUE(isNear(foot().targetToFollow->localPosition(), {-0.15f, 0.25f, -0.1f}));
    runFrames();

    ik.setIKBodyState(true, "Zero Gravity Mode");
    ik.setIKBodyState(false, "Jetpack Mode");
    EXPECT_TRUE(ik.disablingIKBodyInfoActive) << "After a state, an unknown name goes on with it.";
}

}  // namespace
}  // namespace Velmora
