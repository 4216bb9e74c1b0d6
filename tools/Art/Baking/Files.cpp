#include "tools/Art/Baking/Files.h"

#include <unistd.h>

#include <atomic>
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

    // Two builds of one folder may bake the same file at once: each writes a file of its own aside, and the last
    // rename wins with whole bytes.
    static std::atomic<int> writes = 0;
    const std::filesystem::path aside = fmt::format("{}.{}-{}.new", path.string(), getpid(), ++writes);
    std::ofstream file(aside, std::ios::binary);
    file << bytes;
    file.close();
    std::error_code failure;
    if (file) std::filesystem::rename(aside, path, failure);
    if (!file || failure) {
        std::filesystem::remove(aside, failure);
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
}

}  // namespace art
