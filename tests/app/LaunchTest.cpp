#include "app/Launch.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "engine/Core/Options.h"
#include "tests/Support/EngineTest.h"

namespace {

/// Every folder that has been synced, in order.
std::vector<std::filesystem::path> syncedFolders;

}  // namespace

// Stands in for the C library's own, which it calls.
extern "C" int fsync(int file) {
    struct stat status {};
    fstat(file, &status);
    if (S_ISDIR(status.st_mode))
        syncedFolders.push_back(std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file)));
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(file);
}

namespace engine {
namespace {

using LaunchTest = EngineTest;

TEST_F(LaunchTest, MakesTheFolderForSavedGamesToLastALossOfPower) {
    const std::filesystem::path top = std::filesystem::canonical(dataFolder());
    const std::filesystem::path scratch = options().dataFolder;
    options().dataFolder = (top / "Saved" / "Games").string();
    syncedFolders.clear();
    app::launch();
    EXPECT_TRUE(std::filesystem::is_directory(top / "Saved" / "Games"));
    EXPECT_EQ(syncedFolders, (std::vector{top, top / "Saved"})) << "each made folder is synced into its parent";
    options().dataFolder = scratch;
}

}  // namespace
}  // namespace engine
