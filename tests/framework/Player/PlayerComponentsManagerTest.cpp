/*
 * Checks that a character run by AI hands out its controller through the hub, and that getters for
 * systems the character lacks return empty references. The same character then runs without a
 * body, to show that its controller stays idle.
 */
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
name: Guard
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

    // A controller without its body waits, with one warning, rather than failing each frame.
    run(0.1s);
    // Several frames pass in 0.1 s, so a count of one shows that the warning is not repeated, and
    // the unchanged position shows that nothing moved the character meanwhile.
    EXPECT_EQ(timesLogged("Guard: the controller needs a rigid body, a capsule, an input manager and a camera"), 1);
    EXPECT_EQ(guard->transform().position(), Vec3::zero);
}

}  // namespace
}  // namespace Velmora
