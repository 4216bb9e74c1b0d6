/*
 * Checks that Files replaces a file whole or not at all, clears away what dead writers left and
 * syncs the folders it changes, and that Preferences survive a restart or a damaged file. The
 * program defines write, fsync and rename itself, so calls to them land here first; each passes on
 * to the C library's function unless the shared variable failing names its step. A test sets
 * failing just before the call it wants to break, then looks at the result, the file and the names
 * left in the folder.
 */
#include "engine/Storage/Files.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include "engine/Scene/Application.h"
#include "engine/Storage/Preferences.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

/// The system calls of a write that the test below makes fail, one at a time.
enum class Step { None, Write, ShortWrite, Sync, Rename, FolderSync };
// Write, Sync, Rename and FolderSync strike once, because fail clears this. ShortWrite stays in
// force until a test clears it.
Step failing = Step::None;

template <class Call>
Call real(const char* name) {
    // RTLD_NEXT skips the definitions in this program, which would otherwise call themselves
    // without end. The static exists once for each Call type, not for each name: two functions
    // with the same signature would share the first address found. The three used here differ.
    static void* const found = dlsym(RTLD_NEXT, name);
    return reinterpret_cast<Call>(found);
}

/// Every folder that has been synced, in order.
std::vector<std::filesystem::path> syncedFolders;

// Disarms before it returns, so that the cleaning up and reporting that follow a failure reach the
// real calls.
int fail(int error) {
    failing = Step::None;
    errno = error;
    return -1;
}

}  // namespace

// These stand in for the C library's own, which they call when no failure is due.
extern "C" ssize_t write(int file, const void* bytes, std::size_t count) {
    if (failing == Step::Write) return fail(ENOSPC);
    // A write may take fewer bytes than it was given without that being an error; the count
    // returned tells the caller where to go on.
    if (failing == Step::ShortWrite) count = std::min<std::size_t>(count, 7);
    return real<ssize_t (*)(int, const void*, std::size_t)>("write")(file, bytes, count);
}

extern "C" int fsync(int file) {
    struct stat status {};
    fstat(file, &status);
    // One comparison serves both steps: a descriptor of a folder is matched against FolderSync,
    // and one of a file against Sync.
    if (failing == (S_ISDIR(status.st_mode) ? Step::FolderSync : Step::Sync)) return fail(EIO);
    if (S_ISDIR(status.st_mode))
        syncedFolders.push_back(std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file)));
    return real<int (*)(int)>("fsync")(file);
}

extern "C" int rename(const char* from, const char* to) {
    if (failing == Step::Rename) return fail(EXDEV);
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}

using FilesTest = EngineTest;
using PreferencesTest = EngineTest;

namespace {

// A directory is listed in no fixed order, so the names go into a set that can be compared.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

/// A process that waits until the test ends.
struct Sleeper {
    // The child never leaves the loop, so it runs none of the test's code. In the parent, process
    // is the child's number, or -1 if the fork failed.
    Sleeper() : process(fork()) {
        if (process == 0)
            for (;;) pause();
    }
    ~Sleeper() {
        // Passing -1 to kill would signal every process that this one may signal, and 0 its whole
        // group.
        if (process <= 0) return;
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

    const pid_t process;
};

// Gives the number of a process that is gone. The wait matters: until its parent has collected it,
// an ended child still holds its number and looks alive to a probe. _exit keeps the child from
// running the test program's exit handlers.
pid_t endedProcess() {
    const pid_t process = fork();
    if (process == 0) _exit(0);
    waitpid(process, nullptr, 0);
    return process;
}

}  // namespace

TEST_F(FilesTest, KillingTheWriterAtAnyMomentLeavesAWholeFileAndPartsThatTheNextRunRemoves) {
    const auto path = dataFolder() / "state";
    // The versions differ in both length and letter, so a cut or mixed file equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    Files::write(path, versions[0]);

    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t writer = fork();
        // The condition holds only in the child, which writes a, b, a and so on until it is
        // killed; the parent passes straight through.
        for (int turn = 0; writer == 0; ++turn) Files::write(path, versions[turn % 2]);
        ASSERT_GT(writer, 0);
        // The kill comes after 500 µs at first and 7530 µs at the last attempt, so it hits
        // different moments of a write.
        usleep(500 + attempt * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const std::string found = Files::read(path);
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size();
    }
    // Parts are cleared at the first write into a folder in a run, so without a restart those of
    // the killed writers would stay.
    restart();
    Files::write(path, versions[0]);
    EXPECT_EQ(namesIn(dataFolder()), std::set<std::string>{"state"});
}

TEST_F(FilesTest, TheFirstWriteIntoAFolderRemovesThePartsThatEndedWritersLeft) {
    const Sleeper running;
    const pid_t ended = endedProcess();
    ASSERT_GT(running.process, 0);
    ASSERT_GT(ended, 0);
    const auto folder = dataFolder() / "Saves";
    const auto part = [&](std::string_view file, pid_t writer) { return fmt::format("{}.{}.part", file, writer); };
    // Names that must survive: the file itself, parts of a living process and of this one, and
    // names that only resemble a part, with another ending, no file name, or no valid process
    // number (none, 1x, -1 and 0).
    const std::set<std::string> kept = {"state",
                                        part("state", running.process),
                                        part("other", getpid()),
                                        fmt::format("notes.{}.txt", ended),
                                        "state.part",
                                        "state.1x.part",
                                        "state.-1.part",
                                        "state.0.part",
                                        fmt::format(".{}.part", ended)};
    Files::createFolder(folder);
    for (const std::string& name : kept) std::ofstream(folder / name) << "kept";
    for (const std::string& name : {part("state", ended), part("other", ended)}) std::ofstream(folder / name) << "old";
    // A folder is not a part, even under a part's name.
    std::filesystem::create_directory(folder / part("folder", ended));

    ASSERT_TRUE(Files::write(folder / "state", "new"));
    std::set<std::string> expected = kept;
    expected.insert(part("folder", ended));
    EXPECT_EQ(namesIn(folder), expected);

    // A part that turns up later is left for the next run.
    std::ofstream(folder / part("late", ended)) << "old";
    ASSERT_TRUE(Files::write(folder / "state", "newer"));
    EXPECT_TRUE(Files::exists(folder / part("late", ended)));
    restart();
    ASSERT_TRUE(Files::write(folder / "state", "newest"));
    EXPECT_EQ(namesIn(folder), expected);
}

TEST_F(FilesTest, FoldersThatAreMadeAreSyncedIntoTheFolderAboveThem) {
    // The recorded paths come from /proc with links resolved, so the expected ones must be
    // resolved too.
    const auto top = std::filesystem::canonical(dataFolder());
    syncedFolders.clear();
    ASSERT_TRUE(Files::write(dataFolder() / "Saves" / "First" / "state", "new"));
    // A new entry is sure to last only once the folder that holds it is synced: top for Saves,
    // Saves for First, First for state. Below, Today gets no entry, so it is not synced itself.
    EXPECT_EQ(syncedFolders, (std::vector{top, top / "Saves", top / "Saves" / "First"}));

    syncedFolders.clear();
    ASSERT_TRUE(Files::createFolder(dataFolder() / "Shots" / "Today"));
    EXPECT_EQ(syncedFolders, (std::vector{top, top / "Shots"}));
}

TEST_F(FilesTest, AFullDiskIsReportedAndLeavesOnlyTheOldFile) {
    const auto path = dataFolder() / "state";
    Files::write(path, "old");
    expectError("Cannot write");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit stays as it was, since an ordinary process could not raise it again.
    const rlimit tiny{1000, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = Files::write(path, std::string(5000, 'x'));
    // Restored before the checks, as the limit holds for every file that this process writes.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder()), {}), 1);
}

TEST_F(FilesTest, AFailureAtAnyStepIsReportedAndLeavesOnlyTheOldFile) {
    const auto path = dataFolder() / "state";
    Files::write(path, "old");
    const std::pair<Step, const char*> failures[] = {
        {Step::Write, "No space left"}, {Step::Sync, "Input/output error"}, {Step::Rename, "cross-device"}};
    expectError("Cannot write");
    for (const auto& [step, reason] : failures) {
        expectError(reason);
        failing = step;
        EXPECT_FALSE(Files::write(path, std::string(1000, 'n')));
        EXPECT_EQ(Files::read(path), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder()), {}), 1);
    }

    // Neither of these is a failure.
    for (const Step step : {Step::ShortWrite, Step::FolderSync}) {
        failing = step;
        EXPECT_TRUE(Files::write(path, fmt::format("new {}", static_cast<int>(step))));
        failing = Step::None;
        EXPECT_EQ(Files::read(path), fmt::format("new {}", static_cast<int>(step)));
    }
}

TEST_F(FilesTest, AFolderThatCannotBeMadeIsReported) {
    Files::write(dataFolder() / "plain", "a file");
    expectError("Cannot write");
    expectError("Cannot create");
    EXPECT_FALSE(Files::write(dataFolder() / "plain" / "state", "new"));
    EXPECT_FALSE(Files::createFolder(dataFolder() / "plain"));
    EXPECT_FALSE(Files::createFolder(dataFolder() / "plain" / "inner"));
}

TEST_F(PreferencesTest, KeepTheirKindsAcrossARestartOncePaused) {
    Preferences::setInt("count", -7);
    Preferences::setFloat("whole", 2);
    Preferences::setFloat("tenth", 0.1f);
    Preferences::setString("name", "Åke \"the\" 1st");
    // Pausing saves. The value set after it is lost in the restart, which shows that setInt alone
    // does not reach the disk.
    Application::setPaused(true);
    Preferences::setInt("unsaved", 1);
    restart();

    EXPECT_EQ(Preferences::getInt("count"), -7);
    EXPECT_EQ(Preferences::getFloat("whole"), 2);
    // A whole number stored as a float is still a float: asked for as an int, it gives the
    // fallback 9.
    EXPECT_EQ(Preferences::getInt("whole", 9), 9);
    EXPECT_EQ(Preferences::getFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::getString("name"), "Åke \"the\" 1st");
    EXPECT_FALSE(Preferences::has("unsaved"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Several of these hold a sound "a" beside the damage, so has("a") below also shows that
    // nothing is taken from a file that is refused in part.
    const std::string damaged[] = {"",
                                   R"({"a": 1)",
                                   std::string(R"({"a": 1})") + '\0' + "garbage",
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
    // Each damaged file is kept under a name of its own: the first without a number, the second
    // with 2, and so on, so a later one does not overwrite it.
    EXPECT_EQ(Files::read(dataFolder() / "preferences.json.unreadable2"), damaged[1]);
}
