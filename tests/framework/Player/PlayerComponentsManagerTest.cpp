#include "engine/Content/Content.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

using PlayerComponentsManagerTest = EngineTest;

TEST_F(PlayerComponentsManagerTest, AnAICharacterIsReachedThroughItsHubLikeThePlayerAndMissingSystemsReadEmpty) {
    const Ref<SceneObject> guard = spawnFromText(R"(
playerController: {usedByAI: true}
playerComponentsManager: {mainPlayerController: .}
)");
    const Ref<playerComponentsManager> hub = guard->getComponent<playerComponentsManager>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->getPlayerController(), guard->getComponent<playerController>());
    EXPECT_TRUE(hub->getPlayerController()->isCharacterUsedByAI());
    EXPECT_FALSE(hub->getPlayerWeaponsManager());
    EXPECT_FALSE(hub->getMainDialogSystem());
    EXPECT_FALSE(hub->getGameInfoHudManager());
    EXPECT_FALSE(hub->getFreeClimbExternalControllerBehavior());
    run(0.1s);  // a controller without its body waits with a warning rather than failing
}

}  // namespace
}  // namespace Velmora
