#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Error.h"

namespace engine {

/// A fault in a file, whose text already says where.
class ContentError : public Error {
public:
    using Error::Error;
};

struct YamlEntry;

/// One value of a YAML file, which knows where it was written. Aliases and `<<` merges are already expanded.
struct YamlNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    bool quoted = false;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string text;
    std::vector<YamlNode> items;
    std::vector<YamlEntry> entries;  ///< In the order of the file. No key comes twice.

    /// `file` is what errors call the text.
    static YamlNode parse(std::string_view text, std::string file);

    /// Null when this is no map or lacks the key.
    const YamlNode* find(std::string_view key) const;
    /// "file:line".
    std::string where() const;
    [[noreturn]] void fail(std::string_view reason) const;
};

struct YamlEntry {
    YamlNode key;  ///< Always a scalar.
    YamlNode value;
};

}  // namespace engine
