#pragma once

#include <span>
#include <string_view>

namespace art {

class BakeJob;

/// Turns one kind of source into files that the engine reads.
struct Baker {
    std::string_view suffix;
    void (*bake)(BakeJob& job);
};

std::span<const Baker> allBakers();

}  // namespace art
