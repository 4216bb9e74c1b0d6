/*
 * Settles all enabled layouts together, in rounds: sizes travel up from children to parents
 * through `fit` and `measure`, then places travel down from parents to children through `arrange`.
 * The layouts register themselves in one shared list while enabled. Both passes work on the room
 * inside the padding, and y grows upward, so lines and grids that read from the top subtract from
 * the upper edge.
 */
#include "engine/Ui/Layout.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetTree.h"

namespace engine {

namespace {

/// Placing a label can change how it wraps and so how tall it is, which takes another round to settle.
constexpr int mostRounds = 4;

List<Ref<Layout>> layouts;
const StateReset reset([] { layouts.clear(); });

int depthOf(Ref<Layout> layout) {
    int depth = 0;
    for (Ref<Transform> above = layout->transform().parent(); above; above = above->parent()) ++depth;
    return depth;
}

/// The length of `count` things with gaps between them.
float span(float totalLength, int count, float gap) {
    // Three children of 100 with gaps of 8 span 316. The lower bound of 0 keeps an empty line from
    // getting a negative gap.
    return totalLength + gap * static_cast<float>(std::max(count - 1, 0));
}

int divideRoundingUp(int count, int by) {
    return (count + by - 1) / by;
}

Rect aligned(Vec2 size, Rect room, Align align) {
    // With an alignment point of 0.5, a length of 60 in a room of 100 starts 20 in, and one of 140
    // starts 20 before the room and sticks out equally at both ends.
    const Vec2 corner = room.min() + (room.size() - size) * alignmentPoint(align);
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void Layout::updateAll() {
    // Sorting a copy leaves the shared list in the order of enabling, which the stable sort keeps
    // among layouts of equal depth.
    List<Ref<Layout>> outermostFirst = layouts;
    std::ranges::stable_sort(outermostFirst, {}, depthOf);
    for (int round = 0; round < mostRounds; ++round) {
        bool resized = false;
        // Innermost first, because a parent measures the present sizes of its children. The `|=`
        // does not short-circuit, so each layout is fitted even after one has changed.
        for (int index = outermostFirst.count() - 1; index >= 0; --index) resized |= outermostFirst[index]->fit();
        // The first round goes on to arrange even if no size changed, since children may have been
        // added, hidden or reordered.
        if (round > 0 && !resized) return;

        // Outermost first, because arranging a parent can resize a child whose own layout then
        // reads its inner room.
        for (const Ref<Layout> layout : outermostFirst) layout->arrange(layout->innerRect());
    }
}

void Layout::onEnable() {
    Widget::of(*this);
    layouts.add(this);
}

void Layout::onDisable() {
    layouts.remove(*this);
}

std::vector<Widget*> Layout::items() const {
    std::vector<Widget*> widgets;
    for (const Transform* child : transform().childrenView()) {
        // Inactive children and those without a widget take up no place and no gap.
        Widget* widget = child->object().active() ? widgetOn(child->object()) : nullptr;
        if (widget && !child->getComponent<IgnoreLayout>()) widgets.push_back(widget);
    }
    return widgets;
}

Rect Layout::innerRect() const {
    const Rect rect = Widget::of(*this).rect();
    return {rect.x + padding.x, rect.y + padding.y, rect.width - 2 * padding.x, rect.height - 2 * padding.y};
}

/// Answers whether the size changed.
bool Layout::fit() {
    if (!fitWidth && !fitHeight) return false;

    const Vec2 room = innerRect().size();
    // A fitted side is measured without limit, the other with its real room, so that text can wrap
    // to a fixed width while its height is sought.
    const Vec2 needed = measure({fitWidth ? infinity : room.x, fitHeight ? infinity : room.y});
    const Vec2 wanted{fitWidth ? needed.x : room.x, fitHeight ? needed.y : room.y};
    // The tolerance lets tiny rounding differences count as settled, or they would use up the
    // remaining rounds.
    if (distance(wanted, room) < 0.01f) return false;

    Widget::of(*this).resize(wanted + padding * 2);
    return true;
}

Vec2 FitText::measure(Vec2 room) const {
    const Ref<Label> label = getComponentInChildren<Label>();
    // A room without width counts as unlimited.
    return label ? label->preferredSize(room.x > 0 ? room.x : infinity) : Vec2::zero;
}

// Children of 40 by 20 and 60 by 30 in a row with spacing 8 need 108 by 30.
Vec2 LineLayout::measure(Vec2) const {
    const int along = axis(), across = 1 - along;
    const std::vector<Widget*> widgets = items();
    Vec2 needed;
    for (const Widget* widget : widgets) {
        const Vec2 size = widget->rect().size();
        needed[along] += size[along];
        needed[across] = std::max(needed[across], size[across]);
    }
    needed[along] = span(needed[along], static_cast<int>(widgets.size()), spacing);
    return needed;
}

void LineLayout::arrange(Rect room) {
    const int along = axis(), across = 1 - along;
    const std::vector<Widget*> widgets = items();
    const int count = static_cast<int>(widgets.size());
    const Rect line = share ? room : aligned(measure(room.size()), room, align);

    float passed = 0;
    for (Widget* widget : widgets) {
        Vec2 size = widget->rect().size();
        if (stretch) size[across] = room.size()[across];
        // In a room 316 long, three children with spacing 8 get (316 - 16) / 3 = 100 each. Without
        // children the loop never divides by 0.
        if (share) size[along] = (room.size()[along] - span(0, count, spacing)) / static_cast<float>(count);

        Rect cell = aligned(size, room, align);
        // `aligned` settles the place across the line, and the place along it is replaced here. In
        // a column whose top is at 200, children 50 and 30 tall with spacing 8 get y 150 and 112.
        if (along == 0)
            cell.x = line.x + passed;
        else
            cell.y = line.max().y - passed - size.y;
        widget->cover(cell);
        passed += size[along] + spacing;
    }
}

Vec2 GridLayout::measure(Vec2 room) const {
    const int count = static_cast<int>(items().size());
    const int across = columnsFor(count, room.x);
    const int down = divideRoundingUp(count, across);
    return {span(cellSize.x * static_cast<float>(across), across, spacing.x),
            span(cellSize.y * static_cast<float>(down), down, spacing.y)};
}

void GridLayout::arrange(Rect room) {
    const std::vector<Widget*> widgets = items();
    const int count = static_cast<int>(widgets.size());
    const int across = columnsFor(count, room.width);
    const Rect grid = aligned(measure(room.size()), room, align);
    for (int index = 0; index < count; ++index) {
        // With 3 columns, index 5 is in column 2 of row 1, both counted from 0.
        const Vec2 step =
            Vec2(static_cast<float>(index % across), static_cast<float>(index / across)) * (cellSize + spacing);
        widgets[index]->cover({grid.x + step.x, grid.max().y - step.y - cellSize.y, cellSize.x, cellSize.y});
    }
}

int GridLayout::columnsFor(int itemCount, float width) const {
    if (columns > 0) return columns;

    // Five items in 2 rows take 3 columns. Otherwise n cells fit if n * (cell + gap) is at most
    // width + gap: 316 wide with cells of 100 and gaps of 8 gives 3. The added 0.01 keeps rounding
    // from losing a column that fits exactly.
    const int wanted = rows > 0 ? divideRoundingUp(itemCount, rows)
                                : floorToInt((width + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    // At least 1, as callers divide by it, and no more than there are items, so that a short row
    // is aligned by the width it really takes.
    return clampInt(wanted, 1, std::max(itemCount, 1));
}

}  // namespace engine
