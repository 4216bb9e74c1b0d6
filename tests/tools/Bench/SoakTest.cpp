#include "tools/Bench/Soak.h"

#include "tests/Support/EngineTest.h"

namespace bench {
namespace {

using namespace engine;

/// Long enough for a visit to each location and a spell of each activity; the benchmark plays half an hour.
constexpr float shortRun = 8 * 60;

class SoakTest : public EngineTest {};

// A pose that is not finite, a unit below the world and any other logged error fail it, as they fail the benchmark.
TEST_F(SoakTest, PlaysEveryActivityWithoutErrorAndEndsAlikeFromTheSameSeed) {
    const SoakResult first = soak(11, shortRun);
    for (const char* state : {"Town", "Desert", "builds", "drives", "pauses", "deaths"})
        EXPECT_GT(first.tally.contains(state) ? first.tally.at(state) : 0, 0) << state;
    EXPECT_FALSE(first.heapBetweenScenes.empty());

    EXPECT_EQ(soak(11, shortRun).endState, first.endState);
}

}  // namespace
}  // namespace bench
