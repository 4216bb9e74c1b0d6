/*
 * Checks how AIHidePositionsManager lays out hiding places: the first at the manager's own
 * position, the next a metre ahead of the last one, along that one's facing.
 */
#include "engine/Content/Content.h"
#include "framework/AI/AIHidePositionsManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

using HidePositionsTest = EngineTest;

TEST_F(HidePositionsTest, EachNewPlaceStandsOneMetreInFrontOfTheLast) {
    spawnFromText(R"(
objects:
  Hiding Places: {position: [2, 0, 3], AIHidePositionsManager: }
)");
    AIHidePositionsManager& places = *findObject("Hiding Places")->getComponent<AIHidePositionsManager>();
    places.addNewWayPoint();
    // A yaw of 90 degrees turns forward from +z to +x, so the second place lands at x = 2 + 1 = 3
    // rather than at z = 4.
    places.hidePositionList[0]->setRotation(Quat::euler(0, 90, 0));
    places.addNewWayPoint();

    ASSERT_EQ(places.hidePositionList.count(), 2);
    EXPECT_EQ(places.hidePositionList[0]->object().name(), "1");
    EXPECT_EQ(places.hidePositionList[1]->object().name(), "2");
    EXPECT_EQ(places.hidePositionList[1]->parent(), Ref(places.transform()));
    EXPECT_TRUE(isNear(places.hidePositionList[0]->position(), {2, 0, 3}));
    EXPECT_TRUE(isNear(places.hidePositionList[1]->position(), {3, 0, 3})) << "turned to face +x";
}

}  // namespace
}  // namespace Velmora
