#include "engine/Core/Options.h"

#include <filesystem>

namespace engine {
namespace {

/// The program lies in the build folder or below it, and the build folder beside content/.
Options findFolders() {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    while (folder.has_relative_path() && !std::filesystem::exists(folder / "CMakeCache.txt", ignored))
        folder = folder.parent_path();
    return {.contentFolder = folder.parent_path() / "content", .bakedFolder = folder / "baked"};
}

}  // namespace

Options& options() {
    static Options current = findFolders();
    return current;
}

}  // namespace engine
