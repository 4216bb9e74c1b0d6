/*
 * Opens and closes the attachment editor on a rifle held by a biped and checks where the weapon,
 * its mesh and the supporting hand end up. The fixture gives the third-person view its editing
 * places, and a helper adds those of the first-person view. The animated calls need frames until
 * `isWeaponMoving` turns false, while the quick ones are checked without running a frame. The
 * remaining tests cover closing midway, the visibility of the arms and the handing over of new
 * hand transforms.
 */
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

/// The rifle with an editing pose in each view and a supporting-hand target that moves aside while editing.
class IKWeaponAttachmentsTest : public RifleOnBipedTest {
protected:
    // This body may use `third` and `first` although they are declared below it, since members are
    // initialized before a constructor's body runs.
    IKWeaponAttachmentsTest() {
        third.editAttachmentPosition = pose("Edit", {0.1f, 1.3f, 0.6f});
        third.leftHandParent = marker("Left Hand Parent", {0.1f, 1.2f, 0.5f}, true);
        third.leftHandMesh = handTarget("Third Hand Target", third.leftHandParent);
        third.leftHandEditPosition = marker("Third Hand Edit", {-0.2f, 1.1f, 0.4f}, true);
    }

    IKWeaponInfo& third = *rifle->thirdPersonWeaponInfo;
    IKWeaponInfo& first = *rifle->firstPersonWeaponInfo;
    Transform& mesh() { return gun->weaponSettings.weaponMesh->transform(); }

    Ref<SceneObject> handTarget(const std::string& name, Ref<Transform> parent) {
        SceneObject& made = SceneObject::create(name, parent);
        // The 30 degree turn is a marker: a hand that keeps its rotation still shows it
        // afterwards, and one that is straightened does not.
        made.transform().setLocalPose(Vec3::zero, Quat::euler(0, 0, 30));
        return Ref(made);
    }
    // Call this before drawing the weapon in first person. The third-person places from the
    // constructor stay in force beside these.
    void useFirstPersonEditing() {
        useFirstPerson();
        first.editAttachmentPosition = pose("First Edit", {0.1f, 1.45f, 0.5f});
        first.editAttachmentMovementSpeed = 2;
        Ref<Transform> handHome = pose("First Hand Home", {0.2f, 1.4f, 0.5f});
        first.leftHandMesh = handTarget("First Hand Target", handHome);
        // The editing place hangs below the same parent as the hand target, so the tests can
        // compare the local positions of the two directly.
        SceneObject& editPlace = SceneObject::create("First Hand Edit", handHome);
        editPlace.transform().setLocalPosition({-0.15f, -0.1f, 0});
        first.leftHandEditPosition = Ref(editPlace.transform());
    }
};

TEST_F(IKWeaponAttachmentsTest, OpeningTheEditorInFirstPersonPosesTheWeaponAndMovesTheHandAside) {
    useFirstPersonEditing();
    drawInFirstPerson();
    // Moves the mesh off its home so that the second part of the motion has something to bring
    // back.
    mesh().setLocalPosition({0, 0.02f, 0});

    rifle->enableOrDisableEditAttachment(true);
    EXPECT_TRUE(rifle->editingAttachments);
    EXPECT_TRUE(rifle->isWeaponMoving());
    // About 0.26 m at 2 m/s, then the mesh comes home; neither part waits longer than its time and a second.
    ASSERT_TRUE(runUntil([&] { return !rifle->isWeaponMoving(); }, 3s));
    EXPECT_TRUE(weaponAt(*first.editAttachmentPosition, 0.01f));
    EXPECT_TRUE(isNear(mesh().localPosition(), Vec3::zero));
    // The wait above watches the weapon only. The hand has a motion of its own and gets a little
    // more time to arrive.
    run(0.3s);
    EXPECT_TRUE(isNear(first.leftHandMesh->transform().localPosition(), first.leftHandEditPosition->localPosition()));
    EXPECT_NEAR(angle(first.leftHandMesh->transform().localRotation(), Quat::euler(0, 0, 30)), 0, 0.01f)
        << "A first-person hand keeps its rotation.";

    // Already at the editing pose, the weapon still brings its mesh back, and ends as soon as the mesh is home rather
    // than after the extra second.
    mesh().setLocalPosition({0, 0.02f, 0});
    rifle->enableOrDisableEditAttachment(true);
    // The short limit is the point here: with the weapon already in place, waiting out the extra
    // second would miss it.
    ASSERT_TRUE(runUntil([&] { return !rifle->isWeaponMoving(); }, 0.3s));
    EXPECT_TRUE(isNear(mesh().localPosition(), Vec3::zero));

    rifle->enableOrDisableEditAttachment(false);
    EXPECT_FALSE(rifle->editingAttachments);
    ASSERT_TRUE(runUntil([&] { return !rifle->isWeaponMoving(); }, 3s));
    EXPECT_TRUE(weaponAt(*first.walkPosition, 0.01f));
    run(0.5s);
    EXPECT_TRUE(isNear(first.leftHandMesh->transform().localPosition(), Vec3::zero, 0.01f));
}

// While carried without IK the weapon hangs on the hand and the hand follows its waypoint
// follower. Editing reverses this: the weapon goes back under the rifle and the drawing hand
// follows the weapon at full weight. Closing the editor must restore the first arrangement, or
// hand and weapon would no longer belong together.
TEST_F(IKWeaponAttachmentsTest, AWeaponHeldWithoutIKGetsTheDrawingHandBackWhileEditingInThirdPerson) {
    third.deactivateIKIfNotAiming = true;
    third.weaponPositionInHandForDeactivateIK = marker("In Hand", {}, true);
    drawAtOnce();
    IKWeaponsPosition& drawingHand = *third.handsInfo[1];
    ASSERT_TRUE(drawingHand.usedToDrawWeapon);

    rifle->enableOrDisableEditAttachment(true);
    EXPECT_EQ(drawingHand.transformFollowByHand, drawingHand.position) << "The hand follows the weapon again.";
    EXPECT_FLOAT_EQ(drawingHand.HandIKWeight, 1);
    EXPECT_EQ(weaponTransform().parent().get(), &rifle->transform());
    ASSERT_TRUE(runUntil([&] { return !rifle->isWeaponMoving(); }, 3s));
    EXPECT_TRUE(weaponAt(*third.editAttachmentPosition, 0.01f));

    rifle->enableOrDisableEditAttachment(false);
    ASSERT_TRUE(runUntil([&] { return !rifle->isWeaponMoving(); }, 3s));
    run(0.1s);
    EXPECT_EQ(weaponTransform().parent(), rifle->rightHandMountPoint) << "Back in the drawing hand.";
    EXPECT_EQ(drawingHand.transformFollowByHand, drawingHand.waypointFollower);
    // Both hands, not just the drawing one, must head back to zero weight, elbows included.
    for (const Shared<IKWeaponsPosition>& hand : third.handsInfo) {
        EXPECT_FLOAT_EQ(hand->targetValue, 0);
        EXPECT_FLOAT_EQ(hand->elbowInfo.targetValue, 0);
    }
}

TEST_F(IKWeaponAttachmentsTest, HandTargetsKeepTheirRotationInFirstPersonAndAreStraightenedInThirdPerson) {
    useFirstPersonEditing();
    first.usingSecondPositionForHand = true;
    first.secondPositionForHand = marker("Grip Place", {0.2f, 1.35f, 0.55f}, true);
    drawInFirstPerson();

    rifle->checkHandsPosition();
    Transform& firstHand = first.leftHandMesh->transform();
    EXPECT_TRUE(isNear(firstHand.localPosition(), first.secondPositionForHand->localPosition()));
    EXPECT_NEAR(angle(firstHand.localRotation(), Quat::euler(0, 0, 30)), 0, 0.01f);

    // The quick calls place everything at once, so the checks follow with no frames between.
    rifle->quickEnableOrDisableEditAttachment(true);
    EXPECT_TRUE(weaponAt(*first.editAttachmentPosition));
    EXPECT_TRUE(isNear(firstHand.localPosition(), first.leftHandEditPosition->localPosition()));
    rifle->quickEnableOrDisableEditAttachment(false);
    EXPECT_TRUE(weaponAt(*first.walkPosition));
    // Closing returns the hand to its second grip place rather than to its home, because
    // `usingSecondPositionForHand` is still set.
    EXPECT_TRUE(isNear(firstHand.localPosition(), first.secondPositionForHand->localPosition()));
    EXPECT_NEAR(angle(firstHand.localRotation(), Quat::euler(0, 0, 30)), 0, 0.01f);

    // Third person: the hand target goes under the edit place and comes back under its parent, straightened.
    camera.firstPersonActive = false;
    Transform& thirdHand = third.leftHandMesh->transform();
    rifle->quickEnableOrDisableEditAttachment(true);
    EXPECT_EQ(thirdHand.parent(), third.leftHandEditPosition);
    EXPECT_LT(angle(thirdHand.localRotation(), Quat::identity), 0.01f);
    thirdHand.setLocalRotation(Quat::euler(0, 0, 30));
    rifle->quickEnableOrDisableEditAttachment(false);
    EXPECT_EQ(thirdHand.parent(), third.leftHandParent);
    EXPECT_TRUE(isNear(thirdHand.localPosition(), Vec3::zero));
    EXPECT_LT(angle(thirdHand.localRotation(), Quat::identity), 0.01f);
    thirdHand.setLocalRotation(Quat::euler(0, 0, 30));
    rifle->checkHandsPosition();
    EXPECT_LT(angle(thirdHand.localRotation(), Quat::identity), 0.01f);
}

// The motion takes about 0.13 s, so after three frames it should still be under way, and the
// assertion makes sure of it. Stopping puts the hand targets of both views home at once but leaves
// the weapon where it is; the later frames show that neither motion carries on.
TEST_F(IKWeaponAttachmentsTest, ClosingTheEditorMidwayStopsBothMotionsAndPutsTheHandsBack) {
    useFirstPersonEditing();
    drawInFirstPerson();
    rifle->enableOrDisableEditAttachment(true);
    runFrames(3);
    ASSERT_TRUE(rifle->isWeaponMoving());
    rifle->stopEditAttachment();
    EXPECT_FALSE(rifle->isWeaponMoving());
    EXPECT_FALSE(rifle->editingAttachments);
    EXPECT_TRUE(isNear(first.leftHandMesh->transform().localPosition(), Vec3::zero));
    EXPECT_TRUE(isNear(third.leftHandMesh->transform().localPosition(), Vec3::zero));
    const Vec3 stoppedAt = weaponTransform().localPosition();
    run(0.2s);
    EXPECT_TRUE(isNear(weaponTransform().localPosition(), stoppedAt)) << "The editing motion is over.";
    EXPECT_TRUE(isNear(first.leftHandMesh->transform().localPosition(), Vec3::zero)) << "So is the hand move.";
}

// One weapon shows the full arms and switches both separate hand meshes off. For a pair it is the
// other way round: the arms are hidden and just the mesh of the hand that holds this weapon
// appears.
TEST_F(IKWeaponAttachmentsTest, TheArmsShowForOneWeaponAndOnlyTheMatchingHandForAPair) {
    SceneObject& arms = SceneObject::create("Arms", Ref(hero->transform()));
    SceneObject& rightHandMesh = SceneObject::create("Right Hand Mesh", Ref(hero->transform()));
    SceneObject& leftHandMesh = SceneObject::create("Left Hand Mesh", Ref(hero->transform()));
    rifle->firstPersonArms = Ref(arms);
    first.rightHandDualWeaopnInfo.firstPersonHandMesh = Ref(rightHandMesh);
    first.leftHandDualWeaponInfo.firstPersonHandMesh = Ref(leftHandMesh);

    rifle->enableOrDisableFirstPersonArms(true);
    EXPECT_TRUE(arms.active());
    EXPECT_FALSE(rightHandMesh.active());
    EXPECT_FALSE(leftHandMesh.active());
    rifle->enableOrDisableFirstPersonArms(false);
    EXPECT_FALSE(arms.active());

    rifle->usingDualWeapon = true;
    rifle->usingRightHandDualWeapon = true;
    // Switched on by hand so that the next call has to hide the arms itself; they were already
    // off.
    arms.setActive(true);
    rifle->enableOrDisableFirstPersonArms(true);
    EXPECT_FALSE(arms.active()) << "A pair hides the full arms.";
    EXPECT_TRUE(rightHandMesh.active());
    EXPECT_FALSE(leftHandMesh.active());
    rifle->enableOrDisableFirstPersonArms(false);
    EXPECT_FALSE(rightHandMesh.active());
}

TEST_F(IKWeaponAttachmentsTest, NewHandsAndMountPointsReachEveryRecordOfTheirSide) {
    // These records carry nothing but their limb, which is what `setHandTransform` has to tell the
    // sides apart by.
    auto dualHand = [&](engine::IkGoal limb) {
        auto entry = engine::makeShared<IKWeaponsPosition>();
        entry->limb = limb;
        return entry;
    };
    third.rightHandDualWeaopnInfo.handsInfo = {dualHand(engine::IkGoal::RightHand)};
    third.leftHandDualWeaponInfo.handsInfo = {dualHand(engine::IkGoal::LeftHand)};
    const Ref<Transform> right = marker("New Right", {}, true), left = marker("New Left", {}, true);
    const Ref<Transform> rightMount = marker("New Right Mount", {}, true),
                         leftMount = marker("New Left Mount", {}, true);

    // The right side comes first in the arguments, while the rifle's own list holds the left hand
    // at index 0 and the right at 1. Going by index instead of by limb would swap the hands.
    rifle->setHandTransform(right, left, rightMount, leftMount);
    EXPECT_EQ(third.handsInfo[0]->handTransform, left);
    EXPECT_EQ(third.handsInfo[1]->handTransform, right);
    EXPECT_EQ(third.rightHandDualWeaopnInfo.handsInfo[0]->handTransform, right);
    EXPECT_EQ(third.leftHandDualWeaponInfo.handsInfo[0]->handTransform, left);
    EXPECT_EQ(rifle->rightHandMountPoint, rightMount);
    EXPECT_EQ(rifle->leftHandMountPoint, leftMount);

    // Without an attachment component the forwarding answers no.
    EXPECT_FALSE(rifle->pickupAttachment("Silencer"));
    EXPECT_FALSE(rifle->checkAttachmentsHUD());
}

}  // namespace
}  // namespace Velmora
