/*
 * Gives each test a reset application, default options and its own temporary data folder, and
 * steps frames by hand. The log subscription feeds `onLog`, which stores each line and fails the
 * test at once on an error that was not announced. The destructor then checks that each announced
 * error did come.
 */
#include "tests/Support/EngineTest.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Core/Options.h"
#include "engine/Scene/Application.h"

namespace engine {
namespace {

int framesIn(std::chrono::duration<double> time) {
    // The small allowance keeps rounding from adding a frame: a quotient of 60.0000001 gives 60,
    // while 60.5 gives 61.
    return static_cast<int>(std::ceil(time.count() / Application::headlessFrameTime - 1e-6));
}

std::string makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brackwater-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("no temporary folder can be made");
    return pattern;
}

}  // namespace

void PrintTo(const Vec2& value, std::ostream* stream) {
    *stream << fmt::format("({}, {})", value.x, value.y);
}

void PrintTo(const Vec3& value, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

void PrintTo(const Quat& value, std::ostream* stream) {
    *stream << "Euler angles " << toText(value.eulerAngles());
}

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
    return testing::AssertionResult(distance(actual, expected) <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

EngineTest::EngineTest() : logConnection(Log::subscribe(std::bind_front(&EngineTest::onLog, this))) {
    // Copied once, when the first fixture is built, so that options changed by one test do not
    // reach the next.
    static const Options defaults = options();
    options() = defaults;
    options().dataFolder = makeTemporaryFolder();
    Log::printFrom(LogLevel::Warning);
    Application::reset();
}

EngineTest::~EngineTest() {
    // Reset first, while the log is still subscribed, so that errors logged during it count below.
    Application::reset();
    for (const ExpectedError& expected : expectedErrors)
        EXPECT_TRUE(expected.seen) << "No error was logged that contains: " << expected.text;

    std::error_code ignored;
    // A test may have pointed the options at another folder; only one with the temporary name is
    // deleted.
    if (dataFolder().filename().string().starts_with("brackwater-test-"))
        std::filesystem::remove_all(dataFolder(), ignored);
}

void EngineTest::run(std::chrono::duration<double> time) {
    runFrames(framesIn(time));
}

void EngineTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Application::runFrame();
}

bool EngineTest::runUntil(const std::function<bool()>& condition, std::chrono::duration<double> limit) {
    // The condition is tested before each frame and once after the last: a limit of two frames
    // allows three tests.
    for (int framesLeft = framesIn(limit); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        runFrames();
    }
    return true;
}

// Call it before the error is logged, since `onLog` judges each line as it arrives.
void EngineTest::expectError(std::string text) {
    expectedErrors.push_back({std::move(text)});
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int EngineTest::timesLogged(std::string_view text) const {
    const auto containsText = [&](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(lines, containsText));
}

std::filesystem::path EngineTest::dataFolder() const {
    return options().dataFolder;
}

void EngineTest::restart() {
    Application::reset();
}

void EngineTest::onLog(LogLevel level, std::string_view text) {
    lines.emplace_back(text);
    if (level != LogLevel::Error) return;

    bool allowed = false;
    // Goes through all expectations without stopping, so one line can satisfy several.
    for (ExpectedError& expected : expectedErrors)
        if (text.find(expected.text) != text.npos) allowed = expected.seen = true;
    if (!allowed) ADD_FAILURE() << "Unexpected error: " << text;
}

}  // namespace engine
