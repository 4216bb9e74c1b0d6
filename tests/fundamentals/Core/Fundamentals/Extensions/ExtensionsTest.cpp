/*
 * Runs the transform helpers, the time and frame rate controllers and the authored events against
 * a live scene. The fixture spawns one small tree from text and keeps references to four of its
 * transforms, so the path, tag and depth tests can compare results by identity. The controller
 * tests make a component, change it and then read the engine's global time or frame rate. The
 * event test uses the probe's list as a log, in which a missing number proves that a call was
 * stopped.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Application.h"
#include "fundamentals/Core/Fundamentals/Extensions/ApplicationFramerateController.h"
#include "fundamentals/Core/Fundamentals/Extensions/TransformExtensions.h"
#include "fundamentals/Core/Fundamentals/Extensions/WorldTimeController.h"
#include "tests/Support/EngineTest.h"
#include "tests/fundamentals/Core/Fundamentals/Extensions/EventProbes.h"

using namespace engine;
using namespace Fundamentals;

namespace {

class ExtensionsTest : public EngineTest {
protected:
    ExtensionsTest() {
        spawnFromText(R"(
objects:
  Root:
    tag: Base
    children:
      Left: {tag: Arm, children: {Hand: {tag: Hand}}}
      Right: {tag: Arm, children: {Finger: }}
  Other: {children: {Far: }}
)");
        root = findObject("Root")->transform();
        left = findObject("Left")->transform();
        hand = findObject("Hand")->transform();
        finger = findObject("Finger")->transform();
    }

    Ref<Transform> root, left, hand, finger;
};

TEST_F(ExtensionsTest, PathsWalkUpAndDownAndStartAtTheRootWithASlash) {
    EXPECT_EQ(TransformExtensions::FindByPath(left, "../Right/Finger"), finger);
    EXPECT_EQ(TransformExtensions::FindByPath(left, "Hand"), hand);
    // Root has no parent, so stepping up from it gives null.
    EXPECT_EQ(TransformExtensions::FindByPath(root, ".."), nullptr);
    // A missing step ends the walk for good: the ".." after "Nothing" does not lead back to Left.
    EXPECT_EQ(TransformExtensions::FindByPath(root, "Left/Nothing/.."), nullptr);
    EXPECT_EQ(TransformExtensions::FindByPath(hand, "/Other/Far"), findObject("Far")->transform());
    EXPECT_EQ(TransformExtensions::FindByPath(hand, "/Nowhere"), nullptr);
}

TEST_F(ExtensionsTest, TagsDepthsAndRootsCountAncestorsOnly) {
    const std::vector<std::string> arms{"Hand", "Arm"};
    // The search includes the transform it starts from, so Left, itself tagged Arm, is its own
    // answer.
    EXPECT_EQ(TransformExtensions::FindBrotherWithTag(left, arms), left);
    EXPECT_EQ(TransformExtensions::FindBrotherWithTag(root, arms), nullptr);
    // Left and Right both carry Arm; the first child in order wins.
    EXPECT_EQ(TransformExtensions::FindChildWithTag(root, std::vector<std::string>{"Arm"}), left);
    EXPECT_EQ(TransformExtensions::FindChildWithTag(hand, arms), nullptr);
    EXPECT_EQ(TransformExtensions::GetDepth(root), 0);
    EXPECT_EQ(TransformExtensions::GetDepth(hand), 2);
    EXPECT_EQ(TransformExtensions::GetDepth(nullptr), 0);
    // A root has no root parent and is not reported as its own.
    EXPECT_EQ(TransformExtensions::FindRootParent(root), nullptr);
    EXPECT_EQ(TransformExtensions::FindRootParent(hand), root);
}

TEST_F(ExtensionsTest, ComponentsAreLookedForOnDirectChildrenOnly) {
    hand->object().addComponent<EventProbe>();
    EXPECT_EQ(TransformExtensions::GetComponentInChildrenNoRecursion<EventProbe>(root), nullptr);
    EXPECT_EQ(TransformExtensions::GetComponentInChildrenNoRecursion<EventProbe>(left),
              hand->getComponent<EventProbe>());
}

TEST_F(ExtensionsTest, FollowingMovesThePartOfTheWayThatTheForceSays) {
    const struct {
        // The force acts as a fraction of the way, held between 0 and 1. With the target at x = 4,
        // 0.25 gives 1, while -1 behaves like 0 and 2 like 1.
        float force;
        float x;
    } cases[] = {{0, 0}, {-1, 0}, {0.25f, 1}, {1, 4}, {2, 4}};
    for (const auto& step : cases) {
        // Each case needs a new follower, because the last one has already been moved.
        Transform& follower = SceneObject::create("Follower").transform();
        Transform& target = SceneObject::create("Target").transform();
        target.setPose({4, 0, 0}, Quat::euler(0, 90, 0));
        TransformExtensions::FollowToTarget(follower, target, step.force, true);
        EXPECT_NEAR(follower.position().x, step.x, 1e-4f) << step.force;
        // The turn covers the same fraction as the move: at x = 1 it is 1 * 90 / 4 = 22.5 degrees.
        EXPECT_NEAR(follower.eulerAngles().y, step.x * 90 / 4, 1e-2f) << step.force;
    }
    // Locally, the parents do not matter.
    Transform& follower = SceneObject::create("Follower", root).transform();
    TransformExtensions::FollowToTarget(follower, finger, 1, false);
    EXPECT_TRUE(isNear(follower.localPosition(), finger->localPosition()));
    // A target that is gone is no error.
    TransformExtensions::FollowToTarget(follower, nullptr, 1, true);
    TransformExtensions::FollowToTarget(nullptr, finger, 1, true);
    EXPECT_TRUE(isNear(follower.localPosition(), finger->localPosition()));
}

TEST_F(ExtensionsTest, TimeScaleIsKeptBetweenNoneAndOneAndShortensTheStep) {
    WorldTimeController& time = make<WorldTimeController>();
    time.SetTimeScale(1.5f);
    EXPECT_EQ(time.TimeScale(), 1);
    time.SetTimeScale(0.1f);
    runFrames(2);
    EXPECT_FLOAT_EQ(Time::scale(), 0.1f);
    // Scale 0.5 below gives 0.01, so a full step is 0.02. In proportion, 0.1 would give 0.002, but
    // the step shrinks only to 0.004.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.004f);
    time.SetTimeScale(0.5f);
    runFrames(2);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.01f);
    time.setEnabled(false);
    // The setter alone does not touch the engine's clock; the enabled component passes the scale
    // on as frames run. Disabled, it leaves 0.5 in place.
    time.SetTimeScale(1);
    runFrames(2);
    EXPECT_FLOAT_EQ(Time::scale(), 0.5f);
}

TEST_F(ExtensionsTest, TheFrameRateIsCappedOnCreation) {
    // The callback sets the cap before the component applies it, so no frame has to run.
    make<ApplicationFramerateController>([](ApplicationFramerateController& cap) { cap.MaxFPS = 45; });
    EXPECT_EQ(Application::targetFrameRate(), 45);
}

TEST_F(ExtensionsTest, AuthoredEventsRunUntilTheirOwnerLocksThem) {
    const Ref<EventProbe> probe =
        spawnFromText("{EventProbe: {OnPlain: ReceivePlain, OnCount: Receive}}")->getComponent<EventProbe>();
    probe->OnPlain.Invoke();
    probe->OnCount.Invoke(7);
    probe->OnCount.setShut(true);
    probe->OnCount.Invoke(8);
    // The call operator respects the lock just as Invoke does, so neither 8 nor 9 arrives.
    probe->OnCount(9);
    EXPECT_EQ(probe->received, (List<int>{-1, 7}));

    // A copy keeps the authored entries, which now call the copy.
    probe->OnCount.setShut(false);
    const Ref<EventProbe> copy = instantiate(probe);
    copy->OnCount.Invoke(3);
    // The copy starts with the received values of its source, -1 and 7, and adds its own 3.
    EXPECT_EQ(copy->received, (List<int>{-1, 7, 3}));
    EXPECT_EQ(probe->received.count(), 2);
}

}  // namespace
