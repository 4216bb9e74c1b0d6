#pragma once

#include <DetourAlloc.h>

#include "engine/Navigation/NavigationSurface.h"
#include "engine/Navigation/Private/TileSource.h"

namespace engine {

/// A tile as the mesh takes it; empty where nobody can walk.
struct BakedTile {
    struct Free {
        void operator()(unsigned char* memory) const { dtFree(memory); }
    };

    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
};

inline constexpr int cellsPerTile = 64;

/// Metres round a tile in which geometry still shapes it.
float tileBorder(const BakeSettings& settings);
/// Touches nothing but its arguments, so it can run on any thread.
BakedTile bakeTile(const TileSource& source, const BakeSettings& settings);

}  // namespace engine
