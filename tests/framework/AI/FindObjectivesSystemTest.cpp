#include "engine/Content/Content.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/AI/AIBehaviorInfo.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Player/characterStateIconSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A yard of 60 m by 60 m baked for walkers, with a wall (3 m high, 6 m wide) across x = 0 at z = 6, and the factions:
// guards and the player are enemies, and the player's friends follow the player.
constexpr const char* yard = R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}, NavigationSurface: }
  Wall: {position: [0, 1.5, 6], BoxCollider: {size: [6, 3, 0.3]}}
  Factions:
    factionSystem:
      factionList:
        - Name: Guards
          relationWithFactions: [{factionName: Player, relation: enemy}, {factionName: Friends, relation: enemy}]
        - Name: Player
          relationWithFactions: [{factionName: Guards, relation: enemy}, {factionName: Friends, relation: friend}]
        - Name: Friends
          relationWithFactions: [{factionName: Player, relation: friend}, {factionName: Guards, relation: enemy}]
)";

/// Notes which of the combat calls of the decision loop reach it, with their values.
class RecordingBehavior : public AIBehaviorInfo {
public:
    List<std::string> heard;
    bool lastAttack = false;
    bool lastInside = false;

    void updateAIBehaviorState() override { heard.add("update"); }
    void updateAIAttackState(bool state) override { lastAttack = state; }
    void updateInsideRangeDistance(bool state) override { lastInside = state; }
    void resetBehaviorStates() override { heard.add("reset"); }
    void stopAim() override { heard.add("stop aim"); }
};

class FindObjectivesSystemTest : public EngineTest {
protected:
    FindObjectivesSystemTest() {
        loadProject();
        spawnFromText(yard);
    }

    /// A character of the player's rig with the decision loop, navigation and a faction, facing +z, with a sphere of
    /// 10 m around it and its eyes 1.6 m up.
    static findObjectivesSystem& spawnAI(const std::string& name, Vec3 at, const std::string& faction,
                                         const std::string& loopSettings = "") {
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
          characterStateIconManager: .
        characterStateIconSystem:
          playerControllerManager: .
          mainCameraTransform: ../Eye
          characterStateInfoList: [{{Name: Surprised, stateIcon: Bang}}, {{Name: Wondering, stateIcon: Question}}]
        health: {{placeToShoot: Chest}}
        AINavMesh: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: Eyes, minDistanceToEnemy: 1, minDistanceToFriend: 2, minDistanceToObjects: 0.5}}
        characterFactionManager: {{factionName: {4}}}
        findObjectivesSystem: {{rayCastPosition: Eyes, fovTrigger: Perception, AINavMeshManager: .,
                              factionManager: ., playerControllerManager: ., layerToCheckTargets: [Player],
                              layerMask: [Default, Player], layerToCheckRaycastToViewTarget: [Default, Player],
                              layerToCheckNoises: [Default], layerMaskToRaycastToWander: [Default] {5}}}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
          Eyes: {{position: [0, 1.6, 0]}}
          Chest: {{position: [0, 1.3, 0]}}
          Bang: {{active: false, position: [0, 2.2, 0]}}
          Question: {{active: false, position: [0, 2.2, 0]}}
          Perception: {{layer: Ignore Raycast, SphereCollider: {{radius: 10, trigger: true}}}}
)",
                                  name, at.x, at.y, at.z, faction, loopSettings.empty() ? "" : ", " + loopSettings));
        return *findObject(name + "/Character")->getComponent<findObjectivesSystem>();
    }

    /// The one who sneaks in: the player's rig of the player's faction, standing still.
    static Transform& spawnIntruder(Vec3 at, const std::string& faction = "Player",
                                    const std::string& name = "Intruder") {
        spawnFromText(fmt::format(R"(
objects:
  {0}:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [{1}, {2}, {3}]
        health: {{placeToShoot: Chest}}
        characterFactionManager: {{factionName: {4}}}
        children:
          Chest: {{position: [0, 1.3, 0]}}
)",
                                  name, at.x, at.y, at.z, faction));
        return findObject(name + "/Character")->transform();
    }

    static Vec3 at(const findObjectivesSystem& loop) { return loop.transform().position(); }
    static AINavMesh& navigationOf(findObjectivesSystem& loop) { return *loop.AINavMeshManager; }
    static playerController& controllerOf(findObjectivesSystem& loop) { return *loop.playerControllerManager; }
    static std::string iconOf(findObjectivesSystem& loop) {
        return loop.getComponent<characterStateIconSystem>()->currentCharacterStateName;
    }
};

TEST_F(FindObjectivesSystemTest, Smoke) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards", "attackType: weapons");
    Transform& intruder = spawnIntruder({0, 0, 5});
    run(1s);
    EXPECT_TRUE(guard.onSpotted);
    EXPECT_EQ(iconOf(guard), "Surprised");
    (void)intruder;
}

}  // namespace
}  // namespace Velmora
