/*
 * Reads a typeface from memory through FreeType and gives out its measures in ems and its shapes
 * as coverage bitmaps. Measures are loaded unscaled and kept for each character, so they hold for
 * any size of text; bitmaps are made anew at each call. A font without a face answers with blank
 * glyphs, no kerning and empty bitmaps.
 */
#include "engine/Ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fstream>
#include <sstream>

#include "engine/Content/AssetLoader.h"
#include "engine/Core/Log.h"

namespace engine {

namespace {

constexpr const char* standardFile = "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf";
/// FreeType counts in 64ths of a pixel.
constexpr float subpixels = 64;

int lastSerial = 0;

Shared<Font> readStandard() {
    std::ostringstream bytes;
    bytes << std::ifstream(standardFile, std::ios::binary).rdbuf();
    try {
        return makeShared<Font>(std::move(bytes).str());
    } catch (const Error& error) {
        // The program goes on with a font that has no face, so text takes no room and draws
        // nothing.
        Log::error("{}: {} Install the package fonts-mplus.", standardFile, error.what());
        return makeShared<Font>();
    }
}

Shared<Font> load(const AssetRequest& request) {
    return makeShared<Font>(request.read());
}

const AssetLoader loader({".ttf", ".otf"}, load, Font::standard);

}  // namespace

struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    ~Face() {
        // The stroker goes before the library it was made from. Closing the library also frees the
        // face, so `handle` needs no call of its own.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // In a face with 1000 units to the em, 700 units are 0.7.
    float toEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(handle->units_per_EM); }
    /// Loads a character in the font's own units; false when that fails.
    bool loadUnscaled(unsigned index) const { return handle && FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE) == 0; }

    std::string file;  ///< FreeType reads from it for as long as the face lives.
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    float capitalHeight = 0.7f;
    int serial = ++lastSerial;
};

Font::Font() : face(std::make_unique<Face>()) {}

Font::Font(std::string file) : Font() {
    face->file = std::move(file);
    // Taken after the move, since the face goes on reading from this buffer and not from the
    // argument.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face->file.data());
    // FreeType returns zero for success, so the chain stops at the first step that fails. Each
    // step needs the ones before it.
    if (FT_Init_FreeType(&face->library) || FT_Stroker_New(face->library, &face->stroker) ||
        FT_New_Memory_Face(face->library, bytes, static_cast<FT_Long>(face->file.size()), 0, &face->handle) ||
        !FT_IS_SCALABLE(face->handle))
        throw Error("This is no typeface that can be read.");

    // An index of 0 means that the face has no such character; the preset height then stays.
    if (const unsigned index = FT_Get_Char_Index(face->handle, 'H'); index && face->loadUnscaled(index))
        face->capitalHeight = face->toEms(face->handle->glyph->metrics.horiBearingY);
}

// Defined here because `Face` is complete only in this file, and its owner has to delete it.
Font::~Font() = default;

Shared<Font> Font::standard() {
    static const Shared<Font> font = readStandard();
    return font;
}

Font::Glyph Font::glyph(char32_t character) const {
    // The entry is made before loading, so a character that fails stays blank and is not tried
    // again. One that the face lacks has index 0 and takes the face's shape for missing
    // characters.
    const auto [entry, isNew] = face->glyphs.try_emplace(character);
    if (isNew && face->handle) {
        const unsigned index = FT_Get_Char_Index(face->handle, character);
        if (face->loadUnscaled(index)) entry->second = {index, face->toEms(face->handle->glyph->advance.x)};
    }
    return entry->second;
}

float Font::kerning(Glyph left, Glyph right) const {
    FT_Vector shift{};
    if (!face->handle || FT_Get_Kerning(face->handle, left.index, right.index, FT_KERNING_UNSCALED, &shift)) return 0;
    return face->toEms(shift.x);
}

float Font::capitalHeight() const {
    return face->capitalHeight;
}

Font::Bitmap Font::render(unsigned glyphIndex, int pixelSize, float outline) const {
    FT_Glyph shape = nullptr;
    // The size is state of the shared face, so it is set at every call. A width of 0 means the
    // same as the height.
    if (!face->handle || FT_Set_Pixel_Sizes(face->handle, 0, static_cast<FT_UInt>(pixelSize)) ||
        FT_Load_Glyph(face->handle, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) ||
        FT_Get_Glyph(face->handle->glyph, &shape))
        return {};

    if (outline > 0) {
        // The radius counts in 64ths: an outline of 1.5 pixels becomes 96, and the shape grows by
        // that much on each side.
        FT_Stroker_Set(face->stroker, roundToInt(outline * subpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which fills as a solid, thicker glyph and not as a hollow
        // ring. The old shape is freed and replaced.
        FT_Glyph_StrokeBorder(&shape, face->stroker, /*inside=*/false, /*destroy=*/true);
    }
    Bitmap result;
    // Success replaces the outline by a bitmap glyph, while failure leaves the outline. Either way
    // `shape` holds one glyph, which is freed below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        result = {drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)};
        for (int row = 0; row < result.height; ++row) {
            // Rows in FreeType's buffer may be padded, so they are stepped by pitch but copied by
            // width. The result has width times height bytes without gaps.
            const std::uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
            result.coverage.insert(result.coverage.end(), start, start + result.width);
        }
    }
    FT_Done_Glyph(shape);
    return result;
}

int Font::serial() const {
    return face->serial;
}

}  // namespace engine
