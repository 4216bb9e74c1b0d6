/*
 * Bends the biped's spine and chest towards an aim marker and reads the bend back from the
 * direction the chest faces. aimAt places the marker at a known angle, a run of a few seconds lets
 * the smooth turn settle, and chestYaw and chestPitchUp return the result in degrees. Nothing
 * bends until enableOrDisableIKUpperBody(true) is called, which each test does after the first
 * frames.
 */
#include <cmath>

#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "tests/framework/Player/AnimatorIK/Biped.h"

namespace Velmora {
namespace {

using namespace engine;

class UpperBodyRotationTest : public BipedTest {
protected:
    Ref<Transform> aim = marker("Aim", {0, 1.24f, 10});
    upperBodyRotationSystem& bending = hero->addComponent<upperBodyRotationSystem>([&](upperBodyRotationSystem& body) {
        body.spineTransform = animator.bone(HumanBone::Spine);
        body.chestTransform = animator.bone(HumanBone::Chest);
        body.objectToFollow = aim;
        body.playerControllerManager = controller;
    });

    /// Puts the aim that many degrees to the right (yaw) and up (pitch) of the chest, 10 m away.
    void aimAt(float yaw, float pitch = 0) {
        // A positive pitch in Quat::euler tips forward down, so the sign is turned to make up
        // positive.
        aim->setPosition(Vec3{0, 1.24f, 0} + Quat::euler(-pitch, yaw, 0) * Vec3{0, 0, 10});
    }
    float chestYaw() {
        const Vec3 forward = bone(HumanBone::Chest).forward();
        // With x before z the angle is measured from straight ahead (+z) and grows to the right.
        return std::atan2(forward.x, forward.z) * 180 / pi;
    }
    float chestPitchUp() { return std::asin(bone(HumanBone::Chest).forward().y) * 180 / pi; }
};

TEST_F(UpperBodyRotationTest, TheChestTurnsByTheAngleBeyondTheDeadZone) {
    runFrames();
    bending.enableOrDisableIKUpperBody(true);
    const struct {
        float yaw, pitch, expectedYaw, expectedPitch;
    } cases[] = {{45, 0, 40, 0}, {-30, 0, -25, 0}, {4, 0, 0, 0}, {0, 25, 0, 20}, {120, 0, 90, 0}};
    for (const auto& [yaw, pitch, expectedYaw, expectedPitch] : cases) {
        aimAt(yaw, pitch);
        run(3s);
        EXPECT_NEAR(chestYaw(), expectedYaw, 0.5f) << "aim " << yaw << ", " << pitch;
        EXPECT_NEAR(chestPitchUp(), expectedPitch, 0.5f) << "aim " << yaw << ", " << pitch;
    }
}

TEST_F(UpperBodyRotationTest, OnlyTheChestBendsHalfAsFar) {
    bending.spineRotationEnabled = false;
    runFrames();
    bending.enableOrDisableIKUpperBody(true);
    aimAt(45);
    run(3s);
    // Both bones together reach 40 for this aim; the chest alone does its half, 20.
    EXPECT_NEAR(chestYaw(), 20, 0.5f);
    EXPECT_TRUE(bone(HumanBone::Spine).rotation() == Quat::identity);
}

TEST_F(UpperBodyRotationTest, SwitchingOffStraightensTheBodyBeforeItStops) {
    runFrames();
    bending.enableOrDisableIKUpperBody(true);
    aimAt(45);
    run(3s);
    bending.enableOrDisableIKUpperBody(false);
    run(0.1s);
    // The system has to stay active after the switch-off, since it is what turns the bones back;
    // the flag drops only once they are straight.
    EXPECT_TRUE(bending.IKUpperBodyActive);
    EXPECT_GT(chestYaw(), 1) << "Still on its way back.";
    run(1s);
    EXPECT_FALSE(bending.IKUpperBodyActive);
    EXPECT_NEAR(chestYaw(), 0, 0.01f);
}

TEST_F(UpperBodyRotationTest, ADeadCharacterIsNotBentAndATemporaryTargetTakesOver) {
    runFrames();
    bending.enableOrDisableIKUpperBody(true);
    const Ref<Transform> board = marker("Board", Vec3{0, 1.24f, 0} + Quat::euler(0, -45, 0) * Vec3{0, 0, 10});
    bending.setTemporalObjectToFollow(board);
    run(3s);
    // The aim is still straight ahead, so the turn comes from the board alone: 45 degrees to the
    // left less the dead zone of 5.
    EXPECT_NEAR(chestYaw(), -40, 0.5f);
    bending.setTemporalObjectToFollow(nullptr);
    run(3s);
    EXPECT_NEAR(chestYaw(), 0, 0.5f) << "Back to the normal aim, straight ahead.";

    controller.isDead = true;
    // A living character would turn 40 degrees for this aim.
    aimAt(45);
    run(1s);
    EXPECT_NEAR(chestYaw(), 0, 0.01f);
}

}  // namespace
}  // namespace Velmora
