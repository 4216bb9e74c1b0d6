/*
 * These tests drive a tool that copies the local poses of grouped transforms into a shared data
 * asset and pastes them back, builds new groups from a parent's hierarchy, and shifts collected
 * poses by an offset. The fixture makes one small hierarchy and one asset; each test fills the
 * tool's fields, calls it and reads the transforms directly. The weapon ID ties the steps
 * together: a copy stamps it on the asset, a paste goes ahead when it matches, and cleaning resets
 * it to -1.
 */
#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/weaponTransformInfoSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A weapon template with two pose parents: "Third Person" holds "Aim" and "Walk" (with "Walk Tip" under it), "First
/// Person" holds "Sight".
class WeaponTransformInfoTest : public EngineTest {
protected:
    // Members are initialised in the order of their declaration, so the weapon must come before
    // its children, and `data` before `tool`, whose setup callback stores it.
    SceneObject& weapon = SceneObject::create("Rifle");
    Transform& thirdParent = child("Third Person", weapon.transform());
    Transform& aim = child("Aim", thirdParent, {0, 1, 0});
    Transform& walk = child("Walk", thirdParent, {0, 2, 0});
    Transform& walkTip = child("Walk Tip", walk, {0, 0, 1});
    Transform& firstParent = child("First Person", weapon.transform());
    Transform& sight = child("Sight", firstParent, {0, 3, 0});
    Shared<weaponTransformData> data = std::make_shared<weaponTransformData>();
    weaponTransformInfoSystem& tool =
        weapon.addComponent<weaponTransformInfoSystem>([&](weaponTransformInfoSystem& made) {
            made.mainWeaponTransformData = data;
            made.weaponID = 7;
        });

    // `local` is relative to the parent. Walk Tip at {0, 0, 1} under Walk at {0, 2, 0} therefore
    // stands at {0, 2, 1} as seen from the weapon.
    static Transform& child(const std::string& name, Transform& parent, Vec3 local = {}) {
        SceneObject& made = SceneObject::create(name, Ref(parent));
        made.transform().setLocalPose(local, Quat::identity);
        return made.transform();
    }
    void addGroup(const std::string& name, List<Ref<Transform>> poses) {
        tool.weaponsTransformInfoList.add({name, poses});
    }
};

TEST_F(WeaponTransformInfoTest, StoredPosesComeBackOnlyToTheirOwnWeaponAndGroups) {
    addGroup("Third", {Ref(aim), Ref(walk)});
    addGroup("First", {Ref(sight)});
    // The asset starts out claimed by ID 3 with one group, while the tool has ID 7. If the copy
    // merely appended, the count would be 3 instead of 2.
    data->weaponID = 3;
    data->objectsTransformInfoList.add({"Other Weapon", {}});

    tool.copyTransformValuesToBuffer();
    EXPECT_EQ(data->weaponID, 7);
    ASSERT_EQ(data->objectsTransformInfoList.count(), 2) << "Another weapon's groups are emptied out first.";
    EXPECT_EQ(data->objectsTransformInfoList[0].Name, "Third");
    // The name is left at the group handled last, here the second of the two.
    EXPECT_EQ(tool.currentListName, "First");

    // A second copy replaces the stored poses in place.
    aim.setLocalPose({0, 1.5f, 0}, Quat::euler(0, 20, 0));
    // Now the IDs match, so the asset is not taken over from another weapon. The count must stay
    // at 2, not grow to 4.
    tool.copyTransformValuesToBuffer();
    ASSERT_EQ(data->objectsTransformInfoList.count(), 2);
    ASSERT_EQ(data->objectsTransformInfoList[0].objectTransformInfoList.count(), 2);
    EXPECT_TRUE(isNear(data->objectsTransformInfoList[0].objectTransformInfoList[0].objectPosition, {0, 1.5f, 0}));

    // The stored transforms are moved away first, so that the checks below can tell a real paste
    // from poses that never changed.
    aim.setLocalPose({5, 5, 5}, Quat::identity);
    walk.setLocalPosition({6, 6, 6});
    sight.setLocalPosition({7, 7, 7});
    // This group is added after the last copy, so the asset has no entry for it when the paste
    // runs.
    tool.weaponsTransformInfoList.add({"Not Stored", {Ref(walkTip)}});
    tool.pasteTransformValuesToBuffer();
    // Counts the transforms that were written: Aim and Walk from the first group and Sight from
    // the second. Walk Tip adds nothing.
    EXPECT_EQ(tool.numberOfElements, 3);
    EXPECT_TRUE(isNear(aim.localPosition(), {0, 1.5f, 0}));
    // Aim was reset to identity above, so a paste of positions alone would be off by the full 20
    // degrees.
    EXPECT_NEAR(angle(aim.localRotation(), Quat::euler(0, 20, 0)), 0, 0.01f);
    EXPECT_TRUE(isNear(walk.localPosition(), {0, 2, 0}));
    EXPECT_TRUE(isNear(sight.localPosition(), {0, 3, 0}));
    EXPECT_TRUE(isNear(walkTip.localPosition(), {0, 0, 1})) << "A group that was never stored is left alone.";

    // Another weapon's tool refuses to paste, and changes nothing.
    tool.weaponID = 8;
    // The asset still carries ID 7 from the copies above, which no longer matches the tool's 8.
    aim.setLocalPosition({5, 5, 5});
    tool.pasteTransformValuesToBuffer();
    EXPECT_TRUE(isNear(aim.localPosition(), {5, 5, 5}));

    // Once cleaned, the next copy claims the asset, and the first weapon is refused in turn.
    tool.cleanPositionsOnScriptable();
    // -1 stands for an asset that belongs to no weapon. The tool's own group list is untouched, so
    // the next copy has poses to store.
    EXPECT_EQ(data->weaponID, -1);
    EXPECT_TRUE(data->objectsTransformInfoList.empty());
    tool.copyTransformValuesToBuffer();
    EXPECT_EQ(data->weaponID, 8);
    tool.weaponID = 7;
    sight.setLocalPosition({1, 1, 1});
    tool.pasteTransformValuesToBuffer();
    EXPECT_TRUE(isNear(sight.localPosition(), {1, 1, 1}));
}

TEST_F(WeaponTransformInfoTest, AStoredGroupLongerThanItsTransformsFillsWhatThereIs) {
    addGroup("Third", {Ref(aim), Ref(walk)});
    tool.copyTransformValuesToBuffer();
    // The asset keeps two poses for this group while the tool now lists one transform. The paste
    // has to stop at the shorter of the two, or it would read past the end of the tool's list.
    tool.weaponsTransformInfoList[0].objectTransformInfoList = {Ref(aim)};
    aim.setLocalPosition({9, 9, 9});
    tool.pasteTransformValuesToBuffer();
    EXPECT_EQ(tool.numberOfElements, 1);
    // The first stored pose goes to the first transform, so pairing within a group is by index.
    EXPECT_TRUE(isNear(aim.localPosition(), {0, 1, 0}));
}

TEST_F(WeaponTransformInfoTest, ANewGroupTakesItsParentsNameAndHierarchyAndANameIsNotUsedTwice) {
    tool.addNewList();
    EXPECT_TRUE(tool.weaponsTransformInfoList.empty()) << "No parent.";

    // The name input is still empty here, which is why the group takes the parent's own name.
    tool.newListToAddParent = Ref(thirdParent);
    tool.addNewList();
    ASSERT_EQ(tool.weaponsTransformInfoList.count(), 1);
    // This refers to an element inside the list, which may move when the list grows, so it is read
    // before anything else is added.
    const weaponTransformInfoSystem::weaponsTransformInfo& group = tool.weaponsTransformInfoList[0];
    EXPECT_EQ(group.Name, "Third Person");
    EXPECT_EQ(group.objectTransformInfoList, (List<Ref<Transform>>{Ref(aim), Ref(walk), Ref(walkTip)}));
    // Success clears both inputs, so calling again without new input would be the no-parent case
    // from the start of this test.
    EXPECT_TRUE(tool.newListToAddName.empty());
    EXPECT_FALSE(tool.newListToAddParent);

    // The parent's own name would be free, but a typed name takes precedence, and this one is
    // already in use.
    tool.newListToAddParent = Ref(firstParent);
    tool.newListToAddName = "Third Person";
    tool.addNewList();
    EXPECT_EQ(tool.weaponsTransformInfoList.count(), 1);
    EXPECT_EQ(tool.newListToAddName, "Third Person") << "The refused input stays for the author to change.";

    tool.addNewEmptyList();
    EXPECT_EQ(tool.weaponsTransformInfoList[1].Name, "New List");
    EXPECT_TRUE(tool.weaponsTransformInfoList[1].objectTransformInfoList.empty());
}

TEST_F(WeaponTransformInfoTest, CollectedPosesMoveTogetherAndTheHolsterTakesTheWeaponsPlace) {
    SceneObject& gun = SceneObject::create("Gun", Ref(weapon.transform()));
    // Set in world space, as the checks on the gun's position below are too.
    gun.transform().setPosition({0.5f, 1, 0});
    gun.addComponent<playerWeaponSystem>();

    // The second entry is an empty reference.
    tool.mainWeaponPositionsParentThirdPerson = {Ref(thirdParent), {}};
    tool.getMainWeaponPositionChildsThirdPerson();
    EXPECT_EQ(tool.mainWeaponPositionChildsThirdPerson, (List<Ref<Transform>>{Ref(aim), Ref(walk), Ref(walkTip)}))
        << "The parent itself is left out, and a missing parent skipped.";

    const Vec3 aimBefore = aim.position();
    tool.currentOffsetParentThirdPerson = {0.1f, 0.2f, 0.3f};
    tool.setCurrentOffsetParentOnThirdPerson();
    EXPECT_TRUE(isNear(aim.position(), aimBefore + Vec3{0.1f, 0.2f, 0.3f}));
    // The tool was never given the gun; it found it through the firing component below the weapon.
    EXPECT_EQ(tool.mainWeaponTransform.get(), &gun.transform());
    // The weapon takes the same offset as the poses: 0.5 + 0.1, 1 + 0.2 and 0 + 0.3.
    EXPECT_TRUE(isNear(gun.transform().position(), {0.6f, 1.2f, 0.3f}));

    tool.mainWeaponPositionsParentFirstPerson = {Ref(firstParent)};
    tool.getMainWeaponPositionChildsFirstPerson();
    tool.currentOffsetParentFirstPerson = {0, 0, -1};
    tool.setCurrentOffsetParentOnFirstPerson();
    EXPECT_TRUE(isNear(sight.position(), {0, 3, -1}));
    EXPECT_TRUE(isNear(gun.transform().position(), {0.6f, 1.2f, 0.3f})) << "The first-person shift leaves the weapon.";

    IKWeaponSystem& handling = weapon.addComponent<IKWeaponSystem>();
    // Both keep positions start at the weapon's origin, away from the gun, so each has to be moved
    // for its check to pass.
    handling.thirdPersonWeaponInfo->keepPosition = Ref(child("Keep", weapon.transform()));
    handling.firstPersonWeaponInfo->keepPosition = Ref(child("First Keep", weapon.transform()));
    tool.adjustDrawKeepPositionToWeaponPosition();
    EXPECT_TRUE(isNear(handling.thirdPersonWeaponInfo->keepPosition->position(), gun.transform().position()));
    EXPECT_TRUE(isNear(handling.firstPersonWeaponInfo->keepPosition->position(), gun.transform().position()));
}

}  // namespace
}  // namespace Velmora
