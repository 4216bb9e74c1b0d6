#pragma once

#include "engine/Ui/Align.h"
#include "engine/Ui/Visual.h"

namespace engine {

class Font;
class TextBlock;

/// UTF-8 text in a rectangle. What does not fit runs over the edge, unless it may shrink.
class Label : public Visual {
public:
    Label();
    ~Label() override;

    std::string text;
    Shared<Font> font;  ///< The standard typeface when unset.
    float fontSize = 24;  ///< Canvas units.
    float minFontSize = 0;  ///< Above 0, the text shrinks down to this size to fit.
    Align align = Align::Center;
    bool wrap = true;  ///< Breaks lines at the rectangle's width.
    float lineSpacing = 1;
    float outline = 0;  ///< Width of a line around the letters.
    /// Thickens the letters by a line of their own colour, a twentieth of the size, inside any outline.
    bool bold = false;
    Color outlineColor{0.08f, 0.1f, 0.16f};
    Color shadow = Color::clear;
    Vec2 shadowOffset{0, -2};

    void setText(std::string value) { text = std::move(value); }
    /// The room that the text takes at its full size when lines may be `width` long.
    Vec2 preferredSize(float width = infinity) const;
    /// The lines as they are shown now, and their size after shrinking.
    int lineCount() const;
    float shownFontSize() const;

    void paint(WidgetPainter& painter, Rect rect) override;

private:
    struct Cache;

    const TextBlock& shownText(Vec2 room) const;

    std::unique_ptr<Cache> cache;
};

}  // namespace engine
