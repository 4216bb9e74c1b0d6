#include "engine/Content/Content.h"
#include "framework/Player/remotePlayerNavmeshOverrideSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class RemotePlayerNavmeshOverrideTest : public EngineTest {};

TEST_F(RemotePlayerNavmeshOverrideTest, AScriptedWalkWithoutAPlayerOverrideDoesNothing) {
    spawnFromText(R"(
objects:
  Target: {position: [5, 0, 5]}
  Walk:
    remotePlayerNavmeshOverrideSystem: {activateNavmesh: true, navmeshTargetTransform: Target,
                                        useWaypointList: true, waypointList: [Target]}
)");
    remotePlayerNavmeshOverrideSystem& system = *findComponent<remotePlayerNavmeshOverrideSystem>();
    system.setRemoteNavmeshState();
    system.setRemoteNavmeshStateExternally(false);
    system.useWaypointList = false;
    system.activateRemoteNavmesh();
    EXPECT_FALSE(system.mainRemotePlayerNavmeshOverride);
}

}  // namespace
}  // namespace Velmora
