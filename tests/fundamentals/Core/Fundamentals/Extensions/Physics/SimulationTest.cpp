/*
 * Checks how physics is stepped by a manager and how bodies are shown between steps. A manager
 * switches the engine's automatic simulation off and steps the world itself, while interpolators
 * register with the current manager and blend their last two poses. Most tests move a body at
 * constant speed and compare positions from frame to frame, so they depend on the ratio of physics
 * step to frame. The last test covers the conversion of joint target rotations, which needs no
 * simulation.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/ConfigurableJoint.h"
#include "engine/Physics/Physics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ConfigurableJointExtensions.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ManagerSimulationPhysics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/RigidbodyInterpolationPhysics.h"
#include "tests/Support/EngineTest.h"
#include "tests/fundamentals/Core/Fundamentals/Extensions/Physics/SimulationProbes.h"

using namespace engine;
using namespace Fundamentals;

namespace {

class SimulationTest : public EngineTest {
protected:
    /// Moves 0.1 along x in each physics step of 1/30 s, which comes every other frame.
    static Ref<Rigidbody> glider(bool interpolated = true) {
        Time::setPhysicsStep(1 / 30.0f);
        // The doubled braces are literal ones for the formatter, and the flag is written out as
        // true or false.
        const Ref<Rigidbody> body =
            spawnFromText(fmt::format("{{SphereCollider: , Rigidbody: {{useGravity: false}}, "
                                      "RigidbodyInterpolationPhysics: {{InterpolatePosition: {0}}}}}",
                                      interpolated))
                ->getComponent<Rigidbody>();
        body->setVelocity({3, 0, 0});
        return body;
    }
};

TEST_F(SimulationTest, ObjectsAreShownBetweenTheirLastTwoPhysicsPoses) {
    make<ManagerSimulationPhysics>();
    EXPECT_FALSE(Physics::simulatesAutomatically());
    const Ref<Rigidbody> body = glider();
    // The first frames are left out because a blend needs two recorded poses.
    runFrames(4);
    std::vector<float> shown;
    for (int frame = 0; frame < 4; ++frame) {
        runFrames(1);
        shown.push_back(body->transform().position().x);
    }
    // A frame with a step shows the step before; the frame between shows the middle.
    for (int frame = 1; frame < 4; ++frame) EXPECT_NEAR(shown[frame] - shown[frame - 1], 0.05f, 1e-4f) << frame;
}

TEST_F(SimulationTest, WithoutTheFlagsThePosesAreKeptButNotShown) {
    make<ManagerSimulationPhysics>();
    const Ref<Rigidbody> body = glider(false);
    runFrames(4);
    std::vector<float> shown;
    for (int frame = 0; frame < 4; ++frame) {
        runFrames(1);
        shown.push_back(body->transform().position().x);
    }
    // It jumps a whole step in every other frame.
    for (int frame = 1; frame < 4; ++frame) {
        const float moved = shown[frame] - shown[frame - 1];
        // Whether the first difference holds the jump depends on where the steps fall. If it is
        // 0.1, the second has to be 0 and the third 0.1 again; if it is 0, the other way round.
        EXPECT_NEAR(moved, frame % 2 == 0 ? 0.1f - (shown[1] - shown[0]) : shown[1] - shown[0], 1e-4f) << frame;
        // The line above would also accept a split such as 0.03 and 0.07, so this one demands a
        // whole step or none.
        EXPECT_TRUE(std::abs(moved) < 1e-4f || std::abs(moved - 0.1f) < 1e-4f) << moved;
    }
}

TEST_F(SimulationTest, AResetShowsThePresentPoseWithoutABlend) {
    RigidbodyInterpolationPhysics& interpolator = make<RigidbodyInterpolationPhysics>(
        [](RigidbodyInterpolationPhysics& made) { made.InterpolateRotation = true; });
    interpolator.transform().setPosition({1, 0, 0});
    // UpdateTransform records the present pose. After the second call the older pose is at x 1 and
    // the newer at x 3, turned by 90 degrees, so a factor of 0.5 gives x 2 and 45 degrees.
    interpolator.UpdateTransform();
    interpolator.transform().setPose({3, 0, 0}, Quat::euler(0, 90, 0));
    interpolator.UpdateTransform();
    interpolator.Interpolate(0.5f);
    EXPECT_TRUE(isNear(interpolator.transform().position(), {2, 0, 0}));
    EXPECT_NEAR(interpolator.transform().eulerAngles().y, 45, 0.01f);
    // A factor above 1 stops at the newer pose and does not run on to x 5.
    interpolator.Interpolate(2);
    EXPECT_TRUE(isNear(interpolator.transform().position(), {3, 0, 0}));

    interpolator.transform().setPosition({9, 0, 0});
    interpolator.ResetTransform();
    // A factor of 0 shows the older pose, so this proves that the reset overwrote both.
    interpolator.Interpolate(0);
    EXPECT_TRUE(isNear(interpolator.transform().position(), {9, 0, 0}));
}

TEST_F(SimulationTest, TheLatestManagerTakesNewcomersWhileBothStepAndTheLastToGoHandsSteppingBack) {
    const Ref<ManagerSimulationPhysics> first = make<ManagerSimulationPhysics>();
    const Ref<ManagerSimulationPhysics> second = make<ManagerSimulationPhysics>();
    EXPECT_EQ(ManagerSimulationPhysics::Instance, second);
    const Ref<Rigidbody> body = glider(false);
    // Two frames hold one physics step of 1/30 s, and the interpolator has registered with the
    // latest manager by then.
    runFrames(2);
    EXPECT_EQ(second->Interpolators.count(), 1);
    EXPECT_TRUE(first->Interpolators.empty());
    const float before = body->transform().position().x;
    runFrames(2);
    // Both managers step the world in the same physics step, so the body moves twice 0.1.
    EXPECT_NEAR(body->transform().position().x - before, 0.2f, 1e-4f);

    destroy(second);
    runFrames(1);
    // The first manager still steps the world, so the engine must not take over yet, or the world
    // would be stepped twice.
    EXPECT_FALSE(Physics::simulatesAutomatically());
    destroy(first);
    runFrames(1);
    EXPECT_TRUE(Physics::simulatesAutomatically());
    EXPECT_EQ(ManagerSimulationPhysics::Instance, nullptr);
    const float later = body->transform().position().x;
    runFrames(2);
    // Back under automatic stepping, the body moves a single 0.1 in two frames.
    EXPECT_NEAR(body->transform().position().x - later, 0.1f, 1e-4f);
}

TEST_F(SimulationTest, ManagersThatGoTogetherHandSteppingBack) {
    const Ref<SceneObject> scene = SceneObject::create("Scene");
    for (int made = 0; made < 2; ++made)
        SceneObject::create("Manager", scene->transform()).addComponent<ManagerSimulationPhysics>();
    // Both managers go with their parent, so neither is left to hand over to, and automatic
    // stepping has to return regardless of their order.
    destroy(scene);
    runFrames(1);
    EXPECT_TRUE(Physics::simulatesAutomatically());
}

TEST_F(SimulationTest, TheWorldStepsWithWhatOthersDidInTheSameStep) {
    Time::setPhysicsStep(1 / 60.0f);
    make<ManagerSimulationPhysics>();
    const Ref<SceneObject> body = spawnFromText("{SphereCollider: , Rigidbody: {useGravity: false}, StepPusher: }");
    runFrames(1);
    // The pusher sets a speed of 1 during the step. The body has moved by 1/60 after one frame
    // only if the world is stepped after the components have had their turn; otherwise it would
    // still be at 0.
    EXPECT_NEAR(body->transform().position().x, 1 / 60.0f, 1e-5f);
}

TEST_F(SimulationTest, WithoutAManagerAnInterpolatorStaysUnregistered) {
    const Ref<Rigidbody> body = glider();
    run(0.5s);
    EXPECT_TRUE(Physics::simulatesAutomatically());
    // Half a second at speed 3 makes 1.5. The tolerance allows for one step of 0.1 more or less.
    EXPECT_NEAR(body->transform().position().x, 1.5f, 0.11f);
}

TEST_F(SimulationTest, AJointIsDrivenTowardsTheChangeFromItsStartRotation) {
    ConfigurableJoint& joint = make<ConfigurableJoint>();
    const Quat start = Quat::euler(0, 30, 0);
    // Target and start are equal, so there is no change and the target is the identity, whatever
    // the start.
    ConfigurableJointExtensions::SetTargetRotationLocal(joint, start, start);
    EXPECT_EQ(joint.targetRotation(), Quat::identity);

    // With the joint's axes those of the world, the target is the change itself.
    joint.axis = Vec3::right;
    joint.secondaryAxis = Vec3::up;
    ConfigurableJointExtensions::SetTargetRotationLocal(joint, Quat::euler(0, 90, 0), Quat::identity);
    // The sign is turned round: going from the identity to 90 degrees about y is stored as -90.
    EXPECT_EQ(joint.targetRotation(), Quat::euler(0, -90, 0));

    // The message names the joint.
    expectError("use SetTargetRotationLocal. (engine::ConfigurableJoint on Object)");
    // The misuse is reported, but the target is still set. Going from 40 degrees back to the
    // identity is a change of -40, stored as 40.
    ConfigurableJointExtensions::SetTargetRotation(joint, Quat::identity, Quat::euler(0, 40, 0));
    EXPECT_EQ(joint.targetRotation(), Quat::euler(0, 40, 0));
    joint.configuredInWorldSpace = true;
    expectError("SetTargetRotationLocal should not be used with joints that are configured in world space");
    ConfigurableJointExtensions::SetTargetRotationLocal(joint, Quat::identity, Quat::identity);
}

}  // namespace
