/*
 * Finds and reads content files by relative path, looking first among the texts provided in
 * memory, then in the content folder and last in the baked folder. Each lookup on disk passes
 * through one check that keeps the path inside those folders.
 */
#include "engine/Content/ContentFiles.h"

#include <fstream>

#include "engine/Core/Error.h"
#include "engine/Core/Options.h"
#include "engine/Core/StateReset.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string, std::less<>> provided;

const StateReset reset([] { provided.clear(); });

// Normalizing comes first, so "a/../b" becomes "b" and is accepted, while "a/../../b" becomes
// "../b" and is refused. Absolute paths are refused because joining one to a folder would replace
// the folder.
fs::path confined(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.has_root_path() || *relative.begin() == ".." || path.find('\0') != path.npos)
        throw Error(fmt::format("\"{}\" is not a path inside the content folder", path));
    return relative;
}

}  // namespace

bool ContentFiles::exists(std::string_view path) {
    return provided.contains(path) || locate(path);
}

std::optional<fs::path> ContentFiles::locate(std::string_view path) {
    const fs::path relative = confined(path);
    for (const std::string& folder : {options().contentFolder, options().bakedFolder}) {
        std::error_code ignored;
        // An empty folder setting is skipped, since joining to it would search the working
        // directory. A failed look-up on disk counts as a missing file.
        if (!folder.empty() && fs::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

std::string ContentFiles::read(std::string_view path) {
    if (const auto found = provided.find(path); found != provided.end()) return found->second;

    const std::optional<fs::path> file = locate(path);
    if (!file) throw Error(fmt::format("there is no file \"{}\"", path));
    std::string bytes(fs::file_size(*file), '\0');
    // Binary mode keeps the number of bytes equal to the file size on every platform. A file that
    // yields fewer bytes than its size fails here.
    if (!std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw Error(fmt::format("\"{}\" cannot be read", path));
    return bytes;
}

std::vector<std::string> ContentFiles::list(std::string_view suffix) {
    const fs::path folder = options().contentFolder;
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
        std::string path = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && path.ends_with(suffix)) paths.push_back(std::move(path));
    }
    // Directory iteration has no defined order, so sorting makes the result the same on every
    // machine.
    std::ranges::sort(paths);
    return paths;
}

void ContentFiles::provide(std::string_view path, std::string bytes) {
    provided[std::string(path)] = std::move(bytes);
}

}  // namespace engine
