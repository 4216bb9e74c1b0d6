#include "engine/Storage/Files.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/Scene/Application.h"
#include "engine/Storage/Preferences.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

using FilesTest = EngineTest;
using PreferencesTest = EngineTest;

TEST_F(FilesTest, KillingTheWriterAtAnyMomentLeavesAWholeFile) {
    const auto path = dataFolder() / "state";
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    Files::write(path, versions[0]);

    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t writer = fork();
        for (int turn = 0; writer == 0; ++turn) Files::write(path, versions[turn % 2]);
        ASSERT_GT(writer, 0);
        usleep(500 + attempt * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const std::string found = Files::read(path);
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size();
    }
}

TEST_F(FilesTest, AFullDiskIsReportedAndLeavesOnlyTheOldFile) {
    const auto path = dataFolder() / "state";
    Files::write(path, "old");
    expectError("Cannot write");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{1000, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = Files::write(path, std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder()), {}), 1);
}

TEST_F(PreferencesTest, KeepTheirKindsAcrossARestartOncePaused) {
    Preferences::setInt("count", -7);
    Preferences::setFloat("whole", 2);
    Preferences::setFloat("tenth", 0.1f);
    Preferences::setString("name", "Åke \"the\" 1st");
    Application::setPaused(true);
    Preferences::setInt("unsaved", 1);
    restart();

    EXPECT_EQ(Preferences::getInt("count"), -7);
    EXPECT_EQ(Preferences::getFloat("whole"), 2);
    EXPECT_EQ(Preferences::getInt("whole", 9), 9);
    EXPECT_EQ(Preferences::getFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::getString("name"), "Åke \"the\" 1st");
    EXPECT_FALSE(Preferences::has("unsaved"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {"",
                                   R"({"a": 1)",
                                   "[1]",
                                   R"({"a": 1, "b": null})",
                                   R"({"a": 99999999999})",
                                   R"({"a": 1e300})",
                                   std::string(100'000, '['),
                                   std::string(5 << 20, ' ') + "{}"};
    expectError("It is kept as preferences.json.unreadable");
    for (const std::string& bytes : damaged) {
        Files::write(dataFolder() / "preferences.json", bytes);
        restart();
        EXPECT_FALSE(Preferences::has("a"));
        EXPECT_FALSE(Files::exists(dataFolder() / "preferences.json"));
    }
    EXPECT_EQ(Files::read(dataFolder() / "preferences.json.unreadable2"), damaged[1]);
}
