#pragma once

#include <filesystem>
#include <map>

#include "tools/Art/Source/Palette.h"

namespace art {

/// The baking of one source. All reading and writing goes through it, so that it is known when to bake again.
class BakeJob {
public:
    BakeJob(std::filesystem::path contentFolder, std::filesystem::path sourceFile);

    Value source();
    /// The file that a source names by its path beside that source, below the content folder, or in full.
    std::filesystem::path locate(const Value& path) const;
    /// Such a file as YAML, and as bytes.
    Value include(const Value& path);
    std::string read(const Value& path);
    /// The colours of common/palette.yaml.
    Palette palette();

    /// Adds the file `<name><extension>` to the result. It lands in the baked folder that mirrors the source's.
    void write(const Value& name, std::string_view extension, std::string bytes);

    /// Every file read, with a hash of its bytes.
    const std::map<std::filesystem::path, uint64_t>& inputs() const { return inputs_; }
    /// File names and their bytes.
    const std::map<std::string, std::string>& outputs() const { return outputs_; }

private:
    std::string readInput(const std::filesystem::path& file);

    std::filesystem::path contentFolder;
    std::filesystem::path sourceFile;
    std::map<std::filesystem::path, uint64_t> inputs_;
    std::map<std::string, std::string> outputs_;
};

}  // namespace art
