#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/health.h"
#include "tests/framework/Camera/LockedRig.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::LockedRigTest;

/// The character at the origin looks along +z at enemies ten metres ahead.
class LockOnTest : public LockedRigTest {
protected:
    static void look(Vec2 axes) { findComponent<playerInputManager>()->setManuaInputValues({}, axes); }

    LockOnTest() {
        playerCamera& camera = rig();
        camera.lookAtTargetEnabled = true;
        camera.tagToLookList = {"Enemy"};
        camera.maxDistanceToFindTarget = 30;
        runFrames(2);
    }

    /// An enemy at `position`; with `aimHeight`, its damage receiver is aimed at that far above it and `aimSide` aside.
    static Transform& enemy(const char* name, Vec3 position, float aimSide = 0) {
        const Ref<SceneObject> made = spawnFromText(fmt::format(R"(
name: {0}
tag: Enemy
position: [{1}, {2}, {3}]
children:
  Aim: {{position: [{4}, 1, 0]}}
remoteEventSystem:
  eventInfoList: [{{Name: Locked}}, {{Name: Released}}]
)",
                                                                name, position.x, position.y, position.z, aimSide));
        List<remoteEventSystem::eventInfo>& events = made->getComponent<remoteEventSystem>()->eventInfoList;
        noteInLog(events[0].eventToActive, fmt::format("locked {}", name));
        noteInLog(events[1].eventToActive, fmt::format("released {}", name));
        return made->transform();
    }
    static void aimAtChildren() {
        for (const char* name : {"Left", "Middle", "Right", "Near", "Far"})
            if (const Ref<SceneObject> found = findObject(name))
                found->addComponent<health>().placeToShoot = found->transform().find("Aim");
    }
};

TEST_F(LockOnTest, LocksOnTheNearestEnemyInReachAndOnNothingBeyondIt) {
    enemy("Far", {0, 0, 20});
    Transform& near = enemy("Near", {3, 0, 10});
    rig().setLookAtTargetState(true, nullptr);
    EXPECT_TRUE(rig().isPlayerLookingAtTarget());
    EXPECT_EQ(rig().getCurrentTargetToLook(), Ref(near));

    rig().setLookAtTargetState(false, nullptr);
    rig().setMaxDistanceToFindTargetValue(0);  // As a character leaves it.
    rig().setLookAtTargetState(true, nullptr);
    EXPECT_FALSE(rig().isPlayerLookingAtTarget());
    EXPECT_FALSE(rig().getCurrentTargetToLook());
}

TEST_F(LockOnTest, ATieOnScreenKeepsTheEnemyFoundFirst) {
    Transform& first = enemy("Left", {-2, 0, 10});
    enemy("Right", {2, 0, 10});
    rig().getClosestToCameraCenter = true;
    rig().playerCameraTransform->setPosition(Vec3::zero);
    object("Lens").setPose({0, 0, 0}, Quat());  // Both enemies sit alike about the middle of the screen.
    rig().setLookAtTargetState(true, nullptr);
    EXPECT_EQ(rig().getCurrentTargetToLook(), Ref(first));
}

TEST_F(LockOnTest, AnEnemyFarFromTheScreenCentreIsNeverChosenWithALimit) {
    enemy("Middle", {0, 0, 10});
    enemy("Right", {8, 0, 10});
    rig().getClosestToCameraCenter = true;
    rig().setMaxDistanceToCameraCenter(true, 100);
    rig().setLookAtTargetState(true, nullptr);
    EXPECT_EQ(rig().getCurrentTargetToLook()->object().name(), "Middle");

    rig().setLookAtTargetState(false, nullptr);
    destroyNow(findObject("Middle"));
    rig().setMaxDistanceToCameraCenter(true, 100);
    rig().setLookAtTargetState(true, nullptr);
    EXPECT_FALSE(rig().isPlayerLookingAtTarget());
    // Ending the lock-on restores the values of creation, whatever an aim assist had set.
    EXPECT_FALSE(rig().useMaxDistanceToCameraCenter);
}

TEST_F(LockOnTest, AimingAtBodyPartsAFarEnemyIsKeptOnlyByAWeakSpotNearTheMiddle) {
    Transform& right = enemy("Right", {8, 0, 10});
    aimAtChildren();
    rig().getClosestToCameraCenter = true;
    rig().lookAtBodyPartsOnCharacters = true;
    rig().bodyPartsToLook = {"Head"};
    rig().setMaxDistanceToCameraCenter(true, 100);
    // Found by the search, then dropped: its aim point is far from the middle of the screen.
    EXPECT_FALSE(rig().getClosestTargetToLook());

    // A listed weak spot where the middle of the screen is keeps it, and is what the camera turns to.
    Transform& head = SceneObject::create("Head", Ref(right)).transform();
    head.setPosition({0.5f, 1, 10});
    weakSpot spot;
    spot.name = "Head";
    spot.spotTransform = Ref(head);
    right.getComponent<health>()->advancedSettings.weakSpots.add(spot);
    EXPECT_TRUE(rig().getClosestTargetToLook());
    EXPECT_EQ(rig().getCurrentTargetToLook(), Ref(head));
}

TEST_F(LockOnTest, DraggingSwitchesToTheEnemyOnThatSideAndItsOwnEventsFire) {
    // The camera sits half a metre right of the character, so the middle of the screen is at x = 0.5.
    enemy("Middle", {0.5f, 0, 10});
    enemy("Left", {-1.5f, 0, 10}, 5);  // Its aim point sits right of the middle, beyond the right enemy's.
    enemy("Right", {3.5f, 0, 10}, -1.5f);
    aimAtChildren();
    rig().useRemoteEventsOnLockOn = true;
    rig().remoteEventOnLockOnStart = {"Locked"};
    rig().remoteEventOnLockOnEnd = {"Released"};
    rig().canChangeTargetToLookWithCameraAxis = true;
    rig().useOnlyHorizontalCameraDragValue = true;
    rig().getClosestToCameraCenter = true;
    rig().setLookAtTargetState(true, nullptr);
    ASSERT_EQ(rig().getCurrentTargetToLook()->parent()->object().name(), "Middle");
    log().heard.clear();

    look({2, 0});
    runFrames(1);
    // The right enemy's aim point is the nearest on the right: the outline and the events go with it.
    EXPECT_EQ(rig().getCurrentTargetToLook()->parent()->object().name(), "Right");
    EXPECT_EQ(log().heard, (List<std::string>{"released Middle", "locked Right"}));

    // The next switch waits for the drag to end and half a second to pass.
    runFrames(1);
    EXPECT_EQ(log().count("locked Left"), 0);
    look({});
    runFrames(1);
    EXPECT_TRUE(rig().selectingTargetToLookWithMouseActive);
    run(0.6s);
    EXPECT_FALSE(rig().selectingTargetToLookWithMouseActive);
}

TEST_F(LockOnTest, InALockedViewTheInputCyclesFromTheNearestEnemyOutward) {
    const Shared<cameraAxis> fixed = addCamera("Hall", {0, 0, -10}, {0, 0, 40});
    rig().setCameraToFreeOrLocked(playerCamera::typeOfCamera::locked, fixed);
    Transform& far = enemy("Far", {0, 0, 9});
    Transform& near = enemy("Near", {4, 0, 4});
    rig().setLookAtTargetOnLockedCameraState();

    const auto cycle = [] {
        rig().setLookAtTargetStateInput(true);
        return rig().getCurrentTargetToLook();
    };
    EXPECT_EQ(cycle(), Ref(near));
    EXPECT_EQ(cycle(), Ref(far));
    EXPECT_EQ(timesLogged("new Far"), 1);
    EXPECT_EQ(cycle(), Ref(near));  // Round again.
}

TEST_F(LockOnTest, InALockedViewTheInputLocksOnTheNearestAndAgainLetsGo) {
    const Shared<cameraAxis> fixed = addCamera("Hall", {0, 0, -10}, {0, 0, 40});
    fixed->canUseManualLockOn = true;
    rig().canActiveLookAtTargetOnLockedCamera = true;
    rig().setCameraToFreeOrLocked(playerCamera::typeOfCamera::locked, fixed);
    enemy("Far", {0, 0, 9});
    Transform& near = enemy("Near", {4, 0, 4});

    rig().inputLookAtTarget();
    EXPECT_TRUE(rig().isPlayerLookingAtTarget());
    EXPECT_EQ(rig().getCurrentTargetToLook(), Ref(near));
    EXPECT_TRUE(rig().lookingAtFixedTarget);

    rig().inputLookAtTarget();
    EXPECT_FALSE(rig().getCurrentTargetToLook());
    runFrames(1);
    EXPECT_FALSE(rig().isPlayerLookingAtTarget());  // Nothing left to look at.

    // A zone without manual lock-on ignores the input.
    fixed->canUseManualLockOn = false;
    rig().inputLookAtTarget();
    EXPECT_FALSE(rig().isPlayerLookingAtTarget());
}

TEST_F(LockOnTest, APermissionForAWhileEndsTheLockOnAndRestoresTheSpeed) {
    enemy("Near", {0, 0, 10});
    rig().originalLookAtTargetSpeed = 1.5f;
    rig().setLookAtTargetSpeedValue(4);
    rig().setLookAtTargetEnabledStateDuration(true, 1, true);
    rig().setLookAtTargetState(true, nullptr);
    ASSERT_TRUE(rig().isPlayerLookingAtTarget());
    run(0.8s);
    EXPECT_TRUE(rig().isPlayerLookingAtTarget());
    run(0.4s);
    EXPECT_FALSE(rig().isPlayerLookingAtTarget());
    EXPECT_TRUE(rig().lookAtTargetEnabled);
    EXPECT_FLOAT_EQ(rig().lookAtTargetSpeed, 1.5f);

    rig().setLookAtTargetEnabledStateDuration(true, 0.5f, false);
    run(0.6s);
    EXPECT_FALSE(rig().lookAtTargetEnabled);
}

TEST_F(LockOnTest, ADestroyedTargetEndsTheLockOn) {
    Transform& near = enemy("Near", {0, 0, 10});
    rig().setLookAtTargetState(true, nullptr);
    ASSERT_TRUE(rig().isPlayerLookingAtTarget());
    destroyNow(Ref(near.object()));
    runFrames(2);
    EXPECT_FALSE(rig().isPlayerLookingAtTarget());
}

}  // namespace
}  // namespace Velmora
