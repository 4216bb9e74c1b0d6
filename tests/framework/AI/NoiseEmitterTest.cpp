#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AI/objectSignalForTargetToAI.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A decoy that makes a noise every 2 s for the nearest AI, and a guard whose decision loop and navigation stand
// still, so that the test says what the guard is doing. The guard has no collider: a noise reaches nobody, and the
// decoy's signals show only in when it last sent one.
constexpr const char* scene = R"(
objects:
  Decoy:
    position: [10, 0, 0]
    objectSignalForTargetToAI:
      activateDetectionAtStart: true
      sendDetectionSignalRate: 2
      checkToSendToSingleAI: true
      layerDetection: [Default]
  Guard:
    findObjectivesSystem: {enabled: false}
    AINavMesh: {enabled: false}
  Noise Spot: {position: [10, 0.3, 0]}
  Elsewhere: {position: [0, 0.3, 0]}
)";

class NoiseEmitterTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(scene);
    objectSignalForTargetToAI& decoy = *findComponent<objectSignalForTargetToAI>();
    findObjectivesSystem& brain = *findComponent<findObjectivesSystem>();
    AINavMesh& navigation = *findComponent<AINavMesh>();

    /// As if the decoy's last noise had reached the guard.
    void holdTheGuard() {
        decoy.currentAIDetected = findObject("Guard");
        decoy.currentFindObjectivesSystem = Ref(brain);
        decoy.currentAINavMesh = Ref(navigation);
        decoy.singleAIDetected = true;
    }
    /// The guard checks a noise at that spot, as its decision loop does: walking to a helper placed there.
    void checkNoiseAt(std::string_view spot) {
        brain.emptyTargetPositionTransform = Ref(findObject(spot)->transform());
        brain.checkingNoiseActive = true;
        navigation.setTarget(brain.emptyTargetPositionTransform);
        navigation.followingTarget = true;
    }
    float sentAfter(std::chrono::duration<double> time) {
        run(time);
        return decoy.lastTimeSignalSent;
    }
};

TEST_F(NoiseEmitterTest, UnheardItSignalsAtItsRate) {
    EXPECT_NEAR(sentAfter(2.1s), 2.02f, 0.02f);
    EXPECT_NEAR(sentAfter(1s), 2.02f, 0.02f);
    EXPECT_NEAR(sentAfter(1.1s), 4.04f, 0.03f);
    EXPECT_FALSE(decoy.singleAIDetected) << "nobody heard it";

    decoy.stopActivateSignalWithRate();
    EXPECT_NEAR(sentAfter(3s), 4.04f, 0.03f);
}

TEST_F(NoiseEmitterTest, AnAICheckingTheNoiseHereCountsAsComing) {
    run(0.5s);
    holdTheGuard();
    checkNoiseAt("Noise Spot");
    const float before = decoy.lastTimeSignalSent;
    EXPECT_FLOAT_EQ(sentAfter(3s), before) << "not called again while it checks this noise";

    navigation.followingTarget = false;
    EXPECT_FLOAT_EQ(sentAfter(1s), before) << "arrived, it lingers at the noise";

    checkNoiseAt("Elsewhere");
    EXPECT_GT(sentAfter(0.05s), before) << "another noise: called at once";
}

TEST_F(NoiseEmitterTest, AnAIWalkingToTheObjectIsLeftAlone) {
    run(0.5s);
    holdTheGuard();
    navigation.setTarget(Ref(findObject("Decoy")->transform()));
    navigation.followingTarget = true;
    const float before = decoy.lastTimeSignalSent;
    EXPECT_FLOAT_EQ(sentAfter(3s), before);

    brain.checkingNoiseActive = false;
    navigation.setTarget(Ref(findObject("Elsewhere")->transform()));
    EXPECT_GT(sentAfter(0.05s), before) << "an AI that goes elsewhere is called at once";
}

TEST_F(NoiseEmitterTest, ArrivalEndsTheSignalsWhenAsked) {
    decoy.disableSignalOnceAIReached = true;
    run(0.5s);
    holdTheGuard();
    navigation.setTarget(Ref(findObject("Decoy")->transform()));
    navigation.followingTarget = true;
    findObject("Guard")->transform().setPosition({9.6f, 0, 0});
    runFrames(3);
    navigation.followingTarget = false;
    const float before = decoy.lastTimeSignalSent;
    EXPECT_FLOAT_EQ(sentAfter(3s), before) << "stopped";
}

}  // namespace
}  // namespace Velmora
