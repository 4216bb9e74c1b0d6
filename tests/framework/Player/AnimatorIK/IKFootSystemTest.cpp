#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "framework/Player/AnimatorIK/IKFootSystem.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "tests/framework/Player/AnimatorIK/Biped.h"

namespace Velmora {
namespace {

using namespace engine;

// The hero stands on a floor whose top is at 0. A lower step, 0.15 m down, can be slid under its left foot.
class IKFootSystemTest : public BipedTest {
protected:
    Ref<BoxCollider> floor = box("Floor", {0.6f, -0.5f, 0}, {1, 1, 2});
    IKSystem& ik = hero->addComponent<IKSystem>([&](IKSystem& hub) {
        hub.animator = animator;
        hub.playerControllerManager = controller;
    });
    IKFootSystem& feet = hero->addComponent<IKFootSystem>([&](IKFootSystem& foot) {
        foot.layerMask = LayerMask::of(Layers::standard);
        foot.playerControllerManager = controller;
        foot.mainAnimator = animator;
        foot.playerTransform = hero->transform();
        foot.hips = animator.bone(HumanBone::Hips);
        foot.legInfoList.push_back({"Left", IkGoal::LeftFoot, animator.bone(HumanBone::LeftLowerLeg),
                                    animator.bone(HumanBone::LeftFoot), animator.bone(HumanBone::LeftToes)});
        foot.legInfoList.push_back({"Right", IkGoal::RightFoot, animator.bone(HumanBone::RightLowerLeg),
                                    animator.bone(HumanBone::RightFoot), animator.bone(HumanBone::RightToes)});
    });

    IKFootSystemTest() {
        ik.IKFootSystemComponent = feet;
        controller.playerOnGround = true;
    }
    Ref<BoxCollider> box(const std::string& name, Vec3 center, Vec3 size) {
        const Ref<SceneObject> object = SceneObject::create(name);
        object->transform().setPosition(center);
        return object->addComponent<BoxCollider>([&](BoxCollider& made) { made.setSize(size); });
    }
    float hipsHeight() { return bone(HumanBone::Hips).position().y; }
};

TEST_F(IKFootSystemTest, OnLevelGroundTheFeetFollowTheAnimation) {
    run(1s);
    EXPECT_NEAR(feet.legInfoList[0].offset, 0.1f, 1e-5f) << "The ankle's height in the start pose.";
    EXPECT_NEAR(hipsHeight(), 0.9f, 0.001f);
    EXPECT_EQ(feet.legInfoList[0].IKWeight, 0);
    EXPECT_EQ(feet.legInfoList[1].IKWeight, 0);
}

TEST_F(IKFootSystemTest, AFootOverALowerStepPlantsOnItAndTheHipsSink) {
    box("Step", {-0.6f, -0.65f, 0}, {1, 1, 2});  // top at -0.15, under the left foot only
    run(1s);
    EXPECT_LT(hipsHeight(), 0.8f) << "The hips close 1.2 x 0.02 of the gap in each pass.";
    run(4s);
    EXPECT_NEAR(hipsHeight(), 0.75f, 0.002f);
    // The lower foot comes down with the hips, as far as the straight leg reaches; the upper one is held on its
    // floor, 0.005 above it.
    EXPECT_NEAR(bone(HumanBone::LeftFoot).position().y, -0.15f + 0.1f, 0.006f);
    EXPECT_NEAR(bone(HumanBone::RightFoot).position().y, 0.1f - 0.005f, 0.002f);
    EXPECT_EQ(feet.legInfoList[1].IKWeight, 1);

    // A deeper step lowers the hips only by the standing bound.
    box("Pit", {-0.6f, -1.0f, 0}, {1, 1, 2})->object().transform().setPosition({-0.6f, -0.9f, 0});
    destroyNow(findObject("Step"));
    run(5s);
    EXPECT_NEAR(hipsHeight(), 0.9f - 0.2f, 0.005f);
}

TEST_F(IKFootSystemTest, OffTheGroundOrInFirstPersonTheHipsAreLeftAlone) {
    box("Step", {-0.6f, -0.65f, 0}, {1, 1, 2});
    run(1s);
    controller.playerOnGround = false;
    run(4s);
    EXPECT_NEAR(hipsHeight(), 0.9f, 0.002f) << "Off the ground the hips' target is 0.";
    EXPECT_EQ(feet.legInfoList[0].IKWeight, 0);

    controller.playerOnGround = true;
    controller.firstPersonActive = true;
    run(1s);
    EXPECT_EQ(hipsHeight(), 0.9f);
    EXPECT_FALSE(feet.canUseIkFoot);
}

}  // namespace
}  // namespace Velmora
