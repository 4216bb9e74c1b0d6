/*
 * Checks that a scripted walk leaves the player's navigation alone when the scene holds no
 * override for it to drive. The scene has a disabled navigation system, a target and the walk; the
 * walk is started and stopped through its methods, and the navigation's flags must still be false.
 */
#include "engine/Content/Content.h"
#include "framework/Player/remotePlayerNavmeshOverrideSystem.h"
#include "framework/PointAndClick/playerNavMeshSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class RemotePlayerNavmeshOverrideTest : public EngineTest {};

TEST_F(RemotePlayerNavmeshOverrideTest, AScriptedWalkWithoutAPlayerOverrideDoesNothing) {
    spawnFromText(R"(
objects:
  Player: {playerNavMeshSystem: {enabled: false}}  # Never started: the override stops short of it.
  Target: {position: [5, 0, 5]}
  Walk:
    remotePlayerNavmeshOverrideSystem: {activateNavmesh: true, navmeshTargetTransform: Target,
                                        useWaypointList: true, waypointList: [Target]}
)");
    remotePlayerNavmeshOverrideSystem& walk = *findComponent<remotePlayerNavmeshOverrideSystem>();
    const playerNavMeshSystem& navigation = *findComponent<playerNavMeshSystem>();
    // Every way in, with and without the route; the player's own navigation is never reached past the override.
    walk.setRemoteNavmeshState();
    walk.setRemoteNavmeshStateExternally(false);
    // The calls above took the waypoint list, which the scene switches on; the ones below go for
    // the single target.
    walk.useWaypointList = false;
    walk.activateRemoteNavmesh();
    walk.disableRemoteNavmesh();
    runFrames();
    EXPECT_FALSE(navigation.usingPlayerNavmeshExternally);
    EXPECT_FALSE(navigation.playerNavMeshEnabled);
    EXPECT_FALSE(navigation.followingTarget);
    EXPECT_FALSE(walk.mainRemotePlayerNavmeshOverride) << "the search found nothing to keep";
}

}  // namespace
}  // namespace Velmora
