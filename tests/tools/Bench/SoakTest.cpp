#include "tools/Bench/Soak.h"

#include "tests/Support/EngineTest.h"

namespace bench {
namespace {

using namespace engine;

/// Long enough for a visit to each location and a spell of each activity; the benchmark plays half an hour.
constexpr float shortRun = 8 * 60;
/// Long enough for seed 0 to build its first car, which it puts half into a pile of crates that stands on the desert.
constexpr float pastTheFirstCar = 4 * 60;

class SoakTest : public EngineTest {};

// In both, a pose that is not finite, a unit below the world and any other logged error fail it, as they fail the
// benchmark. Each plays on its own, so that the two run side by side.
TEST_F(SoakTest, PlaysEveryActivityWithoutError) {
    const SoakResult result = soak(11, shortRun);
    for (const char* state : {"Town", "Desert", "builds", "drives", "pauses", "deaths"})
        EXPECT_GT(result.tally.contains(state) ? result.tally.at(state) : 0, 0) << state;
    EXPECT_FALSE(result.heapBetweenScenes.empty());
}

TEST_F(SoakTest, EndsAlikeFromTheSameSeed) {
    const std::uint64_t first = soak(0, pastTheFirstCar).endState;
    EXPECT_EQ(soak(0, pastTheFirstCar).endState, first);
}

}  // namespace
}  // namespace bench
