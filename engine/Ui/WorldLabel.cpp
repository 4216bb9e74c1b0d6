/*
 * Lays out and paints text around its object's origin, and keeps a list of the enabled labels.
 * Placement on the screen is left to `LabelPlacement`.
 */
#include "engine/Ui/WorldLabel.h"

#include "engine/Core/StateReset.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Transform.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/TextBlock.h"

namespace engine {

namespace {

List<Ref<WorldLabel>> labels;
const StateReset reset([] { labels.clear(); });

}  // namespace

WorldLabel::WorldLabel() : block(std::make_unique<TextBlock>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `TextBlock`, which the
// header only declares.
WorldLabel::~WorldLabel() = default;

const List<Ref<WorldLabel>>& WorldLabel::active() {
    return labels;
}

Rect WorldLabel::rect() const {
    // The block must have the current text and width before its size is read.
    block->set(text, font, fontSize, width);
    const Vec2 size = block->size();
    const Vec2 corner = -size * alignmentPoint(align);
    return {corner.x, corner.y, size.x, size.y};
}

float WorldLabel::shownAlpha() const {
    return LabelPlacement::shownAlpha(*this);
}

Vec2 WorldLabel::shownScreenPoint() const {
    return LabelPlacement::shownScreenPoint(*this);
}

void WorldLabel::paint(WidgetPainter& painter) const {
    // Also brings the block up to date, so it has to come before painting.
    const Rect room = rect();
    block->paint(painter, room, align, {color, outline, outlineColor});
}

void WorldLabel::onEnable() {
    labels.add(this);
}

void WorldLabel::onDisable() {
    labels.remove(*this);
}

}  // namespace engine
