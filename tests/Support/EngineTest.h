#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/Scene/Scene.h"

using namespace std::chrono_literals;

namespace engine {

void PrintTo(const Vec2& value, std::ostream* stream);
void PrintTo(const Vec3& value, std::ostream* stream);
void PrintTo(const Quat& value, std::ostream* stream);

/// `EXPECT_TRUE(isNear(a, b))` prints both on failure.
testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

/// A clean engine with an empty data folder of its own. The test fails on any logged error that it did not expect.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs frames of 1/60 s until that much real time has passed.
    static void run(std::chrono::duration<double> time);
    static void runFrames(int count = 1);
    /// Runs until `condition` holds; false when it still does not after `limit`.
    static bool runUntil(const std::function<bool()>& condition, std::chrono::duration<double> limit = 10s);

    /// A new object with one component; `setUp` runs before its `onCreate`.
    template <class T, class... SetUp>
    static T& make(SetUp... setUp) {
        return SceneObject::create("Object").addComponent<T>(setUp...);
    }

    /// From now on errors that contain `text` are allowed, and at least one must come.
    void expectError(std::string text);
    /// How many lines of any level have contained `text`.
    int timesLogged(std::string_view text) const;
    std::filesystem::path dataFolder() const;
    /// Resets the engine as if the program were started anew on the same data folder.
    static void restart();

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void onLog(LogLevel level, std::string_view text);

    std::vector<ExpectedError> expectedErrors;
    std::vector<std::string> lines;
    Connection logConnection;
};

}  // namespace engine
