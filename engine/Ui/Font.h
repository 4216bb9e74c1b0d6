#pragma once

#include <cstdint>

#include "engine/Scene/Vocabulary.h"

namespace engine {

/// A typeface. Content names a TrueType or OpenType file. Lengths are parts of the font size.
class Font : public Asset {
public:
    struct Glyph {
        unsigned index = 0;  ///< 0 is the box that stands for a character that the typeface lacks.
        float advance = 0;
    };
    /// A glyph in pixels: one byte of coverage each, the top row first.
    struct Bitmap {
        int left = 0;  ///< From the pen.
        int top = 0;  ///< From the baseline.
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// Has no glyphs.
    Font();
    /// Throws when the bytes are no scalable typeface.
    explicit Font(std::string file);
    ~Font() override;

    /// The one that the game is set in. When it is not installed that is logged, and text stays blank.
    static Shared<Font> standard();

    Glyph glyph(char32_t character) const;
    float kerning(Glyph left, Glyph right) const;
    float capitalHeight() const;
    /// At `pixelSize` pixels for the font size, and grown by `outline` pixels all round.
    Bitmap render(unsigned glyphIndex, int pixelSize, float outline) const;
    /// A number that no other font of this run has.
    int serial() const;

private:
    struct Face;

    std::unique_ptr<Face> face;
};

}  // namespace engine
