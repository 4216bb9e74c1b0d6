#include "engine/Content/Content.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Navigation/NavigationLink.h"
#include "engine/Physics/BoxCollider.h"
#include "framework/AI/AINavMesh.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A yard of 40 m by 40 m with its top at 0, baked for walkers, and a wall across it at z = 0 with a door at x = 5.
constexpr const char* yard = R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}, NavigationSurface: }
  West Wall: {position: [-7.5, 1.5, 0], BoxCollider: {size: [25, 3, 0.3]}}
  East Wall: {position: [13.5, 1.5, 0], BoxCollider: {size: [13, 3, 0.3]}}
)";

class AINavMeshTest : public EngineTest {
protected:
    AINavMeshTest() {
        loadProject();
        spawnFromText(yard);
    }

    /// A character of the player's rig, driven by its navigation; the controller tells it when it is on the ground.
    static AINavMesh& spawnGuard(const std::string& name, Vec3 at) {
        spawnFromText(fmt::format(R"(
objects:
  {0}:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [{1}, {2}, {3}]
        playerController:
          usedByAI: true
          useEventOnLand: true
          useEventOnJump: true
          eventOnLand: {{.:AINavMesh.setOnGroundState: true}}
          eventOnJump: {{.:AINavMesh.setOnGroundState: false}}
        AINavMesh: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: ., minDistanceToEnemy: 1}}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
)",
                                  name, at.x, at.y, at.z));
        return *findObject(name + "/Character")->getComponent<AINavMesh>();
    }

    static Transform& marker(const char* name, Vec3 at) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(at);
        return object.transform();
    }

    static Vec3 at(const AINavMesh& navigation) { return navigation.transform().position(); }
};

TEST_F(AINavMeshTest, WalksRoundTheWallToATargetThatMovesAndPlansAgainAsItGoes) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    Transform& target = marker("Target", {-5, 0, 8});
    run(0.5s);
    guard.setTarget(Ref(target));
    guard.setTargetType(false, false);

    EXPECT_TRUE(runUntil([&] { return at(guard).z > 0.5f; }, 30s));
    EXPECT_NEAR(at(guard).x, 5, 1.5f);  // Through the door.
    EXPECT_TRUE(guard.followingTarget);
    EXPECT_TRUE(guard.canReachCurrentTarget);

    // Moved back behind the wall, the target is followed by a new path through the door.
    target.setPosition({10, 0, -8});
    EXPECT_TRUE(runUntil([&] { return isNear(guard.lastPathTargetPosition, {10, 0.1f, -8}, 0.01f); }, 2s));
    EXPECT_TRUE(runUntil([&] { return distance(at(guard), target.position()) <= 1.05f; }, 40s));
    run(0.5s);
    EXPECT_FALSE(guard.followingTarget);
    EXPECT_EQ(guard.AIMoveInput.moveInput, Vec3::zero);
    EXPECT_LT(distance(at(guard), target.position()), 1.3f);
}

TEST_F(AINavMeshTest, TwoGuardsWalkingAtEachOtherStepRoundOneAnother) {
    AINavMesh& east = spawnGuard("East Guard", {8, 0, -10});
    AINavMesh& west = spawnGuard("West Guard", {-8, 0, -10.1f});
    Transform& eastGoal = marker("East Goal", {8, 0, -10});
    Transform& westGoal = marker("West Goal", {-8, 0, -10});
    run(0.5s);
    east.setTarget(Ref(westGoal));
    west.setTarget(Ref(eastGoal));

    float nearest = 100;
    const bool arrived = runUntil(
        [&] {
            nearest = std::min(nearest, distance(at(east), at(west)));
            return distance(at(east), westGoal.position()) < 1.2f && distance(at(west), eastGoal.position()) < 1.2f;
        },
        30s);
    EXPECT_TRUE(arrived);
    // Their agents keep 0.8 m between them; the capsules would touch at 0.64.
    EXPECT_GT(nearest, 0.75f);
}

TEST_F(AINavMeshTest, JumpsAcrossALinkOverAGapWithThePowerOfItsLength) {
    spawnFromText(R"(
objects:
  Near Ledge: {position: [30, -0.5, -5], BoxCollider: {size: [6, 1, 8]}}
  Far Ledge: {position: [30, -0.5, 5], BoxCollider: {size: [6, 1, 8]}}
  Pit: {position: [30, -6, 0], BoxCollider: {size: [6, 1, 20]}}
  Gap: {position: [30, 0, 0], NavigationLink: {from: [0, 0, -1.3], to: [0, 0, 1.3]}}
)");
    AINavMesh& guard = spawnGuard("Guard", {30, 0, -7});
    Transform& goal = marker("Goal", {30, 0, 7});
    run(0.5s);
    guard.setTarget(Ref(goal));

    float lowest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, at(guard).y);
            return guard.lookingPathAfterJump;
        },
        10s));
    // The ends lie where the mesh meets the link, a cell or two from the authored ones.
    EXPECT_NEAR(guard.playerControllerManager->jumpPower, 6 + 2.6f * 0.5f, 0.25f);
    EXPECT_TRUE(guard.AIMoveInput.jumpInput);
    EXPECT_TRUE(isNear(guard.currentNavmeshOffLinkEndPos, {30, 0, 1.3f}, 0.35f));

    ASSERT_TRUE(runUntil([&] { return !guard.lookingPathAfterJump; }, 5s));
    EXPECT_GT(at(guard).z, 1);
    EXPECT_TRUE(guard.agent->crossesLinks);
    EXPECT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, at(guard).y);
            return distance(at(guard), goal.position()) < 1.2f;
        },
        10s));
    EXPECT_GT(lowest, -0.2f);
}

}  // namespace
}  // namespace Velmora
