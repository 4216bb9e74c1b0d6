#include "tools/Art/Baking/Files.h"

#include <fstream>
#include <sstream>

namespace art {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    if (readFile(path) == bytes) return;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());

    const std::filesystem::path aside = path.string() + ".new";
    std::ofstream file(aside, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    std::filesystem::rename(aside, path);
}

}  // namespace art
