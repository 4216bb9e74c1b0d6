#include "app/Launch.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

using TerminalTest = EngineTest;

/// What the components write for their developers waits for `--verbose`: a player's terminal stays quiet.
TEST_F(TerminalTest, APlayedLocationPrintsNothingOnThePlayersTerminal) {
    app::launch();
    Log::printFrom(LogLevel::Info);
    testing::internal::CaptureStderr();
    app::openScene("game/scenes/range.yaml");
    run(3s);
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::printFrom(LogLevel::Warning);

    EXPECT_EQ(printed, "");
    EXPECT_EQ(timesLogged("Start TimeTracker"), 1);  // Written all the same, for --verbose and for tests.
}

}  // namespace
}  // namespace engine
