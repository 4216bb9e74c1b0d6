/*
 * Hands a baker its files and gathers what it makes. Reads pass through one method that records a
 * hash of the bytes, and results stay in memory for the caller to store. A file that cannot be
 * found or read, or a bad name, ends the job with an error.
 */
#include "tools/Art/Baking/BakeJob.h"

#include "tools/Art/Baking/Files.h"

namespace art {

namespace fs = std::filesystem;

BakeJob::BakeJob(fs::path contentFolder, fs::path sourceFile)
    : contentFolder(std::move(contentFolder)), sourceFile(std::move(sourceFile)) {}

Value BakeJob::source() {
    return Value::parse(readInput(sourceFile), sourceFile.string());
}

Value BakeJob::include(const Value& path) {
    const fs::path file = locate(path);
    return Value::parse(readInput(file), file.string());
}

std::string BakeJob::read(const Value& path) {
    return readInput(locate(path));
}

Palette BakeJob::palette() {
    const fs::path file = contentFolder / "common/palette.yaml";
    Palette palette;
    palette.add(Value::parse(readInput(file), file.string()));
    return palette;
}

void BakeJob::write(const Value& name, std::string_view extension, std::string bytes) {
    const std::string stem = name.text();
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (stem.empty() || !std::ranges::all_of(stem, isPlain)) name.fail("a name holds only letters, digits, _ and -");
    // The extension is part of the key, so one name may be used once with each extension.
    if (!outputs_.emplace(stem + std::string(extension), std::move(bytes)).second) name.fail("this name is taken");
}

fs::path BakeJob::locate(const Value& path) const {
    // The folder of the file that holds the path comes first, so an included file can name its own
    // neighbours. A path in full replaces either folder when joined.
    for (const fs::path& folder : {fs::path(path.fileName()).parent_path(), contentFolder}) {
        const fs::path file = (folder / path.text()).lexically_normal();
        if (fs::is_regular_file(file)) return file;
    }
    path.fail(fmt::format("there is no file '{}'", path.text()));
}

std::string BakeJob::readInput(const fs::path& file) {
    std::optional<std::string> bytes = readFile(file);
    if (!bytes) throw SourceError(fmt::format("{}:1: cannot be read", file.string()));
    // Hashes the very bytes that the baker gets, so a later change to the file shows.
    inputs_[file] = hashOf(*bytes);
    return std::move(*bytes);
}

}  // namespace art
