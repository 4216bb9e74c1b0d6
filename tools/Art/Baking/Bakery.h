#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct BakeReport {
    int baked = 0;  ///< Sources that were out of date and are now baked.
    std::vector<std::string> errors;
};

/// Brings `bakedFolder` up to date with the sources below `contentFolder`, and removes what they no longer make.
/// A broken source does not stop the others. Everything is baked again when `bakerVersion` changes.
BakeReport bakeAll(const std::filesystem::path& contentFolder, const std::filesystem::path& bakedFolder,
                   uint64_t bakerVersion);

}  // namespace art
