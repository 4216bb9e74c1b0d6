#include "engine/Ui/Label.h"

#include "engine/Ui/TextBlock.h"
#include "engine/Ui/Widget.h"

namespace engine {

namespace {
constexpr float shrinkStep = 0.94f;
constexpr float boldThickening = 0.05f;  ///< Of the font size, on each side of a stroke.
}  // namespace

struct Label::Cache {
    using Inputs = std::tuple<std::string, Shared<Font>, Vec2, float, float, float, bool>;

    std::optional<Inputs> inputs;  ///< What `shown` was made from.
    TextBlock shown;
    TextBlock measured;
};

Label::Label() : cache(std::make_unique<Cache>()) {
    takesPointer = false;
}

Label::~Label() = default;

Vec2 Label::preferredSize(float width) const {
    cache->measured.set(text, font, fontSize, wrap ? width : infinity, lineSpacing);
    return cache->measured.size();
}

int Label::lineCount() const {
    return shownText(widget().rect().size()).lineCount();
}

float Label::shownFontSize() const {
    return shownText(widget().rect().size()).fontSize();
}

void Label::paint(WidgetPainter& painter, Rect rect) {
    const TextBlock& shown = shownText(rect.size());
    if (bold) {
        // The thickening is a second pass of the letters with an outline in their own colour, so that a real outline
        // still lies around the thickened shape.
        const float thickening = shownFontSize() * boldThickening;
        shown.paint(painter, rect, align,
                    {color, outline + thickening, outline > 0 ? outlineColor : color, shadow, shadowOffset});
        if (outline > 0) shown.paint(painter, rect, align, {color, thickening, color, Color::clear, {}});
        return;
    }
    shown.paint(painter, rect, align, {color, outline, outlineColor, shadow, shadowOffset});
}

const TextBlock& Label::shownText(Vec2 room) const {
    TextBlock& block = cache->shown;
    const auto inputs = std::tie(text, font, room, fontSize, minFontSize, lineSpacing, wrap);
    if (cache->inputs && *cache->inputs == inputs) return block;

    cache->inputs = inputs;
    // A label without a width is a point to set text at.
    const float width = wrap && room.x > 0 ? room.x : infinity;
    for (float size = fontSize;; size = std::max(size * shrinkStep, minFontSize)) {
        block.set(text, font, size, width, lineSpacing);
        const bool fits = block.size().x <= room.x && block.size().y <= room.y && !block.splitsAWord();
        if (fits || !(minFontSize > 0 && size > minFontSize && std::isfinite(size))) return block;
    }
}

}  // namespace engine
