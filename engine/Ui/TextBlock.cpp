/*
 * Breaks a text into lines of placed glyphs and paints them from the atlas. `set` decodes one
 * character at a time and hands it to `append`, which calls `breakLine` as soon as a visible
 * letter crosses the limit. Positions are kept in parts of the font size, and `paintLayer` scales
 * them when it draws.
 */
#include "engine/Ui/TextBlock.h"

#include <bit>

#include "engine/Ui/Atlas.h"
#include "engine/Ui/WidgetPainter.h"

namespace engine {

namespace {

constexpr float lineHeight = 1.25f;
constexpr char32_t replacementCharacter = 0xfffd;
constexpr int smallestGlyphPixels = 4;
constexpr int largestGlyphPixels = 192;
/// Lets a text fit the very width that was measured for it.
constexpr float widthTolerance = 1e-3f;

/// Removes the first character from a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length. For the bytes C3 A9 that is two: the
    // mask 1F keeps 3, and 3 << 6 | 29 makes E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    char32_t character = lead & (0x7f >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that does not fit stays in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacementCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

float TextBlock::Line::width() const {
    const auto last =
        std::find_if(letters.rbegin(), letters.rend(), [](const Letter& letter) { return !letter.blank; });
    return last == letters.rend() ? 0 : last->x + last->glyph.advance;
}

void TextBlock::set(const std::string& text, const Shared<Font>& font, float fontSize, float width, float lineSpacing) {
    const Shared<Font> chosen = font ? font : Font::standard();
    if (chosen == face && fontSize == emSize && width == widthLimit && lineSpacing == spacing && text == source) return;

    source = text;
    face = chosen;
    emSize = fontSize;
    widthLimit = width;
    spacing = lineSpacing;
    wordSplit = false;
    // `append` writes to the last line, so there must be one. Without lines, `size` is zero and
    // `paint` draws nothing; leaving here also keeps `append` from dividing by a font size of
    // zero.
    lines.assign(text.empty() || fontSize <= 0 ? 0 : 1, {});
    if (lines.empty()) return;

    for (std::string_view rest = text; !rest.empty();) append(takeCharacter(rest));
}

Vec2 TextBlock::size() const {
    if (lines.empty()) return {};

    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width());
    // Spacing counts only between lines: two lines of size 20 with a spacing of 1.5 are 1.25 * 2.5
    // * 20 = 62.5 high.
    return Vec2(widest, lineHeight * (1 + spacing * static_cast<float>(lineCount() - 1))) * emSize;
}

void TextBlock::paint(WidgetPainter& painter, Rect room, Align align, const Look& look) const {
    const Color fade = Color::white.withAlpha(look.color.a);
    // Back to front: shadow, outline, letters. The outline fades twice, so less of it shows
    // through clear letters: at a text alpha of 0.5 an opaque one gets 0.25.
    paintLayer(painter, room, align, look.shadowOffset, look.outline, look.shadow * fade);
    if (look.outline > 0) paintLayer(painter, room, align, {}, look.outline, look.outlineColor * fade * fade);
    paintLayer(painter, room, align, {}, 0, look.color);
}

void TextBlock::append(char32_t character) {
    if (character == '\r') return;
    if (character == '\n') return lines.push_back({});

    std::vector<Letter>& letters = lines.back().letters;
    const bool blank = character == ' ' || character == '\t';
    Letter letter{face->glyph(blank ? ' ' : character), 0, blank};
    if (!letters.empty()) {
        const Letter& before = letters.back();
        letter.x = before.x + before.glyph.advance + face->kerning(before.glyph, letter.glyph);
    }
    letters.push_back(letter);
    // Blanks may run past the edge without a break, and a line keeps its first letter however
    // narrow the limit is.
    if (!blank && letters.size() > 1 && letter.x + letter.glyph.advance > widthLimit / emSize + widthTolerance)
        breakLine();
}

/// Moves the last word to a new line; or only its last letter, if it fills the line alone.
void TextBlock::breakLine() {
    std::vector<Letter>& letters = lines.back().letters;
    // `base()` of the last blank is the letter after it, or the start of the line if it has no
    // blank.
    auto start =
        std::find_if(letters.rbegin(), letters.rend(), [](const Letter& letter) { return letter.blank; }).base();
    if (start == letters.begin()) {
        start = letters.end() - 1;
        wordSplit = true;
    }
    Line next{{start, letters.end()}};
    // The new line starts at 0 again. `letters` must not be used after the `push_back`, which may
    // move the lines.
    const float shift = start->x;
    for (Letter& letter : next.letters) letter.x -= shift;
    letters.erase(start, letters.end());
    lines.push_back(std::move(next));
}

void TextBlock::paintLayer(WidgetPainter& painter, Rect room, Align align, Vec2 shift, float outline,
                           Color color) const {
    if (color.a <= 0 || lines.empty()) return;

    // Upright text at rest is drawn texel for pixel; anything else is scaled from a size nearby.
    const int wanted = roundToInt(emSize * painter.density());
    const int pixelSize = clampInt(wanted, smallestGlyphPixels, largestGlyphPixels);
    // A size that had to be limited cannot be drawn texel for pixel: 300 wanted pixels become 192,
    // each texel 300 / 192 as large.
    const std::optional<float> exactPixel = wanted == pixelSize ? painter.exactPixel() : std::nullopt;
    const float texel = exactPixel.value_or(emSize / static_cast<float>(pixelSize));
    const float outlineTexels = std::min(outline, emSize / 2) / texel;

    const Vec2 anchor = alignmentPoint(align);
    const float top = room.max().y - (room.height - size().y) * (1 - anchor.y);
    // Centres the capitals in the line: if they are 0.7 high, the baseline lies 0.975 below the
    // top, with 0.275 free above and below them.
    float baseline = top - (lineHeight + face->capitalHeight()) / 2 * emSize;
    for (const Line& line : lines) {
        const float left = room.x + (room.width - line.width() * emSize) * anchor.x;
        for (const Letter& letter : line.letters) {
            if (letter.blank) continue;

            Vec2 pen = Vec2(left + letter.x * emSize, baseline) + shift;
            if (exactPixel) pen = painter.snap(pen);
            const auto [region, box] = Atlas::glyph(*face, letter.glyph.index, pixelSize, outlineTexels);
            if (box.width <= 0) continue;

            const Rect rect{pen.x + box.x * texel, pen.y + box.y * texel, box.width * texel, box.height * texel};
            painter.quad(region.texture, rect, region.uv, color, color);
        }
        baseline -= lineHeight * spacing * emSize;
    }
}

}  // namespace engine
