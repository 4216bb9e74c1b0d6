/*
 * Launches with a data folder two levels below an existing one and checks which parent folders
 * were synced.
 */
#include "app/Launch.h"

#include "engine/Core/Options.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SyncedFolders.h"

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
