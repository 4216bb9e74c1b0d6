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

}  // namespace
}  // namespace Velmora
