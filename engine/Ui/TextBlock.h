#pragma once

#include "engine/Ui/Align.h"
#include "engine/Ui/Font.h"

namespace engine {

class WidgetPainter;

/// A text broken into lines.
class TextBlock {
public:
    struct Look {
        Color color = Color::white;
        float outline = 0;
        Color outlineColor;
        Color shadow;
        Vec2 shadowOffset;
    };

    /// Lays the text out, unless nothing has changed. An unset font is the standard one; bytes that are not UTF-8
    /// show as the replacement character.
    void set(const std::string& text, const Shared<Font>& font, float fontSize, float width, float lineSpacing = 1);

    Vec2 size() const;
    float fontSize() const { return emSize; }
    int lineCount() const { return static_cast<int>(lines.size()); }
    /// Some word was longer than a line.
    bool splitsAWord() const { return wordSplit; }

    void paint(WidgetPainter& painter, Rect room, Align align, const Look& look) const;

private:
    // Lengths in letters and lines are parts of the font size.
    struct Letter {
        Font::Glyph glyph;
        float x = 0;
        bool blank = false;
    };
    struct Line {
        std::vector<Letter> letters;

        /// Without blanks at the end.
        float width() const;
    };

    void append(char32_t character);
    void breakLine();
    void paintLayer(WidgetPainter& painter, Rect room, Align align, Vec2 shift, float outline, Color color) const;

    std::string source;
    Shared<Font> face;
    float emSize = 0;
    float widthLimit = 0;
    float spacing = 1;
    std::vector<Line> lines;
    bool wordSplit = false;
};

}  // namespace engine
