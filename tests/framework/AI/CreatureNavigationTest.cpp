#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/animalAINavmesh.h"
#include "framework/Input/inputActionManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A yard baked for walkers, and a creature of the player's rig that its navigation steers through the override axes
// of its action inputs, as a ridden animal is: the AI's own navigation is taken out and the creature's put in.
constexpr const char* yard = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}, NavigationSurface: }
  Goal: {position: [0, 0, 10]}
  Wolf:
    from: framework/characters/player.yaml
    with: {ai: true}
    remove: [Character/AI, Character:AINavMesh]
    edit:
      Character:
        findObjectivesSystem: {enabled: false}
        inputActionManager: {}
        animalAINavmesh: {agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                          rayCastPosition: ., mainInputActionManager: ., minDistanceToObjects: 0.5}
        children:
          Agent: {NavigationAgent: {speed: 1}}
)";

class CreatureNavigationTest : public EngineTest {
protected:
    CreatureNavigationTest() { run(0.5s); }

    Ref<SceneObject> stage = (loadProject(), spawnFromText(yard));
    animalAINavmesh& navigation = *findComponent<animalAINavmesh>();
    inputActionManager& actions = *findComponent<inputActionManager>();
};

TEST_F(CreatureNavigationTest, TheWalkToATargetGoesToTheCreaturesAxesUntilTheyAreGivenBack) {
    navigation.setTarget(Ref(findObject("Goal")->transform()));
    navigation.setTargetType(false, true);
    run(0.5s);
    EXPECT_TRUE(actions.overrideInputValuesActive);
    EXPECT_EQ(actions.overrideInputAxisValue, navigation.moveInput);
    EXPECT_GT(navigation.moveInput.y, 0.5f) << "towards the goal, straight ahead";
    EXPECT_FLOAT_EQ(actions.getFootBrakeValue(), -1);
    EXPECT_FLOAT_EQ(actions.getHandBrakeValue(), 1);

    navigation.disableOverrideInputValues();
    EXPECT_FALSE(actions.overrideInputValuesActive);
    EXPECT_EQ(actions.overrideInputAxisValue, Vec2());
}

}  // namespace
}  // namespace Velmora
