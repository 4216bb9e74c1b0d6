/*
 * Checks how a walker picks its direction and its next sidewalk point. Two tests drive the mover
 * of a spawned human, one by sampling its random draws and one by running the simulation with a
 * box put in its way; the last works on a bare SidewalkData value.
 */
#include <set>

#include "game/shooter/AI/Movers/AutoMover.h"
#include "game/shooter/AI/Movers/SidewalkData.h"
#include "tests/game/shooter/AI/GearTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

using MoversTest = GearTest;

TEST_F(MoversTest, TheFlagsWidenTheChoiceOfDirections) {
    AutoMover& mover = *npc("human", 0).AutoMover();
    const auto choices = [&](bool diagonal, bool stop) {
        mover.isDiagonal = diagonal;
        mover.isStop = stop;
        std::set<std::string> seen;
        // Repeated draws collapse in the set, so its size is the number of different directions
        // that came up.
        for (int draw = 0; draw < 200; ++draw) seen.insert(toText(mover.RandomDir()));
        return std::pair(static_cast<int>(seen.size()), seen.contains(toText(Vec3::zero)));
    };
    EXPECT_EQ(choices(false, false), std::pair(3, false));
    EXPECT_EQ(choices(false, true), std::pair(4, true));
    EXPECT_EQ(choices(true, false), std::pair(6, true));
}

TEST_F(MoversTest, AnObstacleIsMarkedAndBeingStuckClearsTheMark) {
    ZombieBehaviour& human = npc("human", 0);
    AutoMover& mover = *human.AutoMover();
    ASSERT_TRUE(runUntil([&] { return mover.Dir() != Vec3::zero; }));
    const Vec3 before = mover.Dir();
    EXPECT_NEAR(before.length(), 1, 1e-4f);
    ASSERT_TRUE(runUntil([&] { return mover.Dir() == -before; }, 0.3s));
    EXPECT_FALSE(human.CombatUnitMy()->IsBarrier());

    placeText("BoxCollider:", human.transform().pointToWorld({0, 0.5f, 0.6f}) - corner);
    runFrames(3);
    EXPECT_TRUE(human.CombatUnitMy()->IsBarrier());
    // The mover had already turned to -before, so this equality means that the box turned it round
    // again.
    EXPECT_EQ(mover.Dir(), before);
    run(0.25s);
    EXPECT_FALSE(human.CombatUnitMy()->IsBarrier());
}

TEST(SidewalkTest, TheNextPointIsTheSecondNearestAtTheWalkersHeight) {
    SidewalkData walk{.myPos = {0, 2, 0}};
    EXPECT_EQ(walk.SidewalkPosition(), Vec3(0, 2, 0));
    walk.SetSidewalkPositions({{3, 0, 0}});
    EXPECT_EQ(walk.SidewalkPosition(), Vec3(3, 2, 0));

    walk.SetSidewalkPositions({{9, 0, 9}, {3, 0, 5}, {1, 0, 0}});
    walk.SortingDistantion();
    // From (0, 2, 0) the order is (1, 0, 0), (3, 0, 5), (9, 0, 9); the second is returned with the
    // walker's height of 2.
    EXPECT_EQ(walk.SidewalkPosition(), Vec3(3, 2, 5));
    EXPECT_EQ(walk.oldDir, Vec3::forward);
    EXPECT_EQ(walk.minPosSidewalk, Vec3(1, 0, 0));
}

}  // namespace
