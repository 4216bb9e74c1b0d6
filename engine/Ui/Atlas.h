#pragma once

#include "engine/Rendering/Texture.h"

namespace engine {

class Font;

/// The one texture that glyphs, corners and icons are drawn from, each made at the size at which it is shown.
/// When it is full it starts afresh on a new texture, so ask again in every frame; lists already painted keep the old.
namespace Atlas {

inline constexpr int side = 2048;  ///< Texels.

struct Region {
    Shared<Texture> texture;
    Rect uv{0, 0, 1, 1};
    /// The part of a sprite, as parts of it, outside which all that filtering reaches is clear; empty for a clear
    /// sprite. Drawing less than the whole adds nothing outside it.
    Rect shown{0, 0, 1, 1};
};

struct Glyph {
    Region region;
    Rect box;  ///< Pixels from the pen; empty for a blank.
};

/// The lower left corner of a shape, reaching this many texels to either side of its edge.
struct Corner {
    Region region;
    float outside = 0;
    float inside = 0;
};

Region white();
Glyph glyph(const Font& font, unsigned index, int pixelSize, float outline);
/// In texels; see `BoxShape`.
Corner corner(float radius, float band, float blur);
/// A texture that is shown at `scale` times its size. A large or a live one answers itself, the large one with its
/// shown part.
Region sprite(const Shared<Texture>& texture, float scale);

}  // namespace Atlas

}  // namespace engine
