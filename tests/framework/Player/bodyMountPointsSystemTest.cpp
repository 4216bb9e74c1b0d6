/*
 * Checks how named mount points resolve to transforms and how the objects listed on them are hung
 * on the character's bones. The fixture puts the system on the biped's hero and hands it the
 * biped's own animator, so an answer can be compared directly with a bone. Tests fill
 * bodyMountPointInfoList by hand, then look names up, have the objects parented, or go through
 * VLM_Utils and the component hub. The last test turns to the search behind the edit toggle.
 */
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/bodyMountPointsSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/framework/Player/AnimatorIK/Biped.h"

namespace Velmora {
namespace {

using namespace engine;
using MountPoint = bodyMountPointsSystem::bodyMountPointInfo;

class BodyMountPointsTest : public BipedTest {
protected:
    bodyMountPointsSystem& mounts = hero->addComponent<bodyMountPointsSystem>(
        [&](bodyMountPointsSystem& system) { system.mainAnimator = animator; });

    /// A holster at a world position, listed on a mount point.
    Ref<Transform> holster(MountPoint& mountPoint, Vec3 at) {
        // The mount point comes in by reference, so the same helper fills a local entry or one
        // that already stands in the system's list.
        const Ref<Transform> made = marker(mountPoint.Name + " holster", at, true);
        mountPoint.objectPointInfoList.push_back({made});
        return made;
    }
};

TEST_F(BodyMountPointsTest, LookupsByExactNameAnswerTheFirstMountPoint) {
    MountPoint chest{"Chest", HumanBone::Chest, HumanBone::Spine, {}};
    const Ref<Transform> first = holster(chest, {0, 1.2f, -0.15f});
    MountPoint twin{"Chest", HumanBone::Head, HumanBone::Head, {}};
    holster(twin, {0, 1.5f, 0});
    MountPoint empty{"Belt", HumanBone::Hips, HumanBone::Hips, {}};
    // The list holds copies, so the holsters have to be on the entries before this assignment. The
    // twin shares the name but has another bone and another holster, so an answer taken from it
    // would show.
    mounts.bodyMountPointInfoList = {chest, twin, empty};

    EXPECT_EQ(mounts.getMountPointTransformByName("Chest"), first);
    EXPECT_EQ(mounts.getHumanoBoneMountPointTransformByName("Chest"), animator.bone(HumanBone::Chest));
    EXPECT_FALSE(mounts.getMountPointTransformByName("chest")) << "Names match exactly.";
    EXPECT_FALSE(mounts.getHumanoBoneMountPointTransformByName("Back"));
    EXPECT_FALSE(mounts.getMountPointTransformByName("Belt")) << "A mount point without objects has none to give.";
}

TEST_F(BodyMountPointsTest, ObjectsGoOnTheirBoneOrTheNextBestOne) {
    // A skeleton without a left shoulder bone: the alternative bone stands in, and without that the hips.
    animator.bone(HumanBone::LeftShoulder)->object().setName("LeftClavicle");
    // Bones are found by object name when the animator binds, so the rename takes effect here.
    animator.rebind();
    mounts.bodyMountPointInfoList = {{"Visor", HumanBone::LeftShoulder, HumanBone::Head, {}},
                                     {"Strap", HumanBone::LeftShoulder, HumanBone::LeftShoulder, {}},
                                     {"Pocket", HumanBone::RightHand, HumanBone::RightHand, {}}};
    const Ref<Transform> visor = holster(mounts.bodyMountPointInfoList[0], {0, 1.5f, 0.1f});
    mounts.bodyMountPointInfoList[0].objectPointInfoList[0].useEulerOffset = true;
    mounts.bodyMountPointInfoList[0].objectPointInfoList[0].eulerOffset = {0, 0, 30};
    const Ref<Transform> strap = holster(mounts.bodyMountPointInfoList[1], {-0.2f, 1.3f, -0.1f});
    const Ref<Transform> pocket = holster(mounts.bodyMountPointInfoList[2], {});
    // This offset is set before parenting. With setPreviousLocalValues it carries over to the
    // hand, while the visor, without that flag, keeps its world position and takes its local
    // rotation from eulerOffset.
    pocket->setLocalPosition({0.1f, 0.2f, 0.3f});
    mounts.bodyMountPointInfoList[2].objectPointInfoList[0].setPreviousLocalValues = true;

    EXPECT_EQ(mounts.getHumanoBoneMountPointTransformByName("Visor"), animator.bone(HumanBone::Head));
    mounts.setCharacterBodyMountPointsInfoList();
    EXPECT_EQ(visor->parent(), animator.bone(HumanBone::Head));
    EXPECT_TRUE(isNear(visor->position(), {0, 1.5f, 0.1f})) << "It keeps its place in the world.";
    EXPECT_TRUE(isNear(visor->localEulerAngles(), {0, 0, 30}));
    EXPECT_EQ(strap->parent(), animator.bone(HumanBone::Hips));
    EXPECT_EQ(pocket->parent(), animator.bone(HumanBone::RightHand));
    EXPECT_TRUE(isNear(pocket->localPosition(), {0.1f, 0.2f, 0.3f})) << "It keeps its local place on the bone.";
}

TEST_F(BodyMountPointsTest, TheUtilitiesReachItThroughTheHub) {
    MountPoint back{"Back", HumanBone::Chest, HumanBone::Spine, {}};
    const Ref<Transform> rifleHolster = holster(back, {0, 1.3f, -0.2f});
    mounts.bodyMountPointInfoList = {back};
    // The utilities are given just the hero's transform, so the hub has to sit on the hero and
    // point at the mounts.
    hero->addComponent<playerComponentsManager>(
        [&](playerComponentsManager& hub) { hub.mainBodyMountPointsSystem = mounts; });
    EXPECT_EQ(VLM_Utils::getMountPointTransformByName("Back", hero->transform()), rifleHolster);
    EXPECT_EQ(VLM_Utils::getHumanoBoneMountPointTransformByName("Back", hero->transform()),
              animator.bone(HumanBone::Chest));
}

TEST_F(BodyMountPointsTest, TheEditorToggleFindsAMountPointIgnoringCase) {
    MountPoint chest{"Chest", HumanBone::Chest, HumanBone::Spine, {}};
    const Ref<Transform> place = holster(chest, {0, 1.2f, 0});
    mounts.bodyMountPointInfoList = {chest};
    mounts.mountPointToEditName = "chest";
    mounts.toggleEditMountPoint();
    EXPECT_EQ(mounts.temporalMountPointTransform, place);
    // The toggle alternates: the first call stored the transform it found, and this one clears it
    // again.
    mounts.toggleEditMountPoint();
    EXPECT_FALSE(mounts.temporalMountPointTransform);
}

}  // namespace
}  // namespace Velmora
