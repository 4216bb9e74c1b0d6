/*
 * Moves a larger child within the view and draws bars that show how far it has gone. Drags,
 * flings, the wheel and a set position all end in `moveContent`, which limits the step, shifts the
 * child and reports the new position. Drag events move the content at once and add up their
 * movement; the late update turns that sum into a velocity, which carries the content on once the
 * drag ends.
 */
#include "engine/Ui/ScrollView.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/PointerEvent.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetPainter.h"

namespace engine {

namespace {

constexpr float friction = 4;  ///< How fast a fling dies away, per second.
constexpr float slowestFling = 10;  ///< Canvas units a second.
constexpr float velocityResponse = 20;  ///< How fast the fling follows the finger, per second.
constexpr float barThickness = 5;
constexpr float barMargin = 3;
constexpr float barEndMargin = 10;  ///< Keeps the bar clear of round corners.

}  // namespace

Vec2 ScrollView::position() const {
    const Vec2 hidden = widget().rect().min() - contentRect().min();
    const Vec2 range = overhang();
    // An axis without overhang reports the resting place, left (0) or top (1). With 200 units of
    // overhang and 50 of them hidden below, y is 0.25.
    return {range.x > 0 ? clamp01(hidden.x / range.x) : 0, range.y > 0 ? clamp01(hidden.y / range.y) : 1};
}

void ScrollView::setPosition(Vec2 position) {
    velocity = {};
    moveContent(widget().rect().min() - overhang() * position - contentRect().min());
}

void ScrollView::prepare(WidgetPainter& painter, Rect rect) {
    painter.cutToBox(rect);
}

void ScrollView::paintOver(WidgetPainter& painter, Rect rect) {
    const Vec2 range = overhang();
    const Vec2 track = rect.size() - Vec2::one * 2 * barEndMargin;
    // The bar takes the view's share of the content: a view of 200 with an overhang of 200 has a
    // track of 180 and a bar of 90.
    const Vec2 length = track * rect.size() / (rect.size() + range);
    const Vec2 start = rect.min() + Vec2::one * barEndMargin + (track - length) * position();
    if (vertical && range.y > 1)
        painter.box({{rect.max().x - barThickness - barMargin, start.y, barThickness, length.y}, barThickness},
                    barColor);
    if (horizontal && range.x > 1)
        painter.box({{start.x, rect.y + barMargin, length.x, barThickness}, barThickness}, barColor);
}

void ScrollView::onEnable() {
    velocity = draggedThisFrame = {};
    dragging = false;
}

void ScrollView::onLateUpdate() {
    const float seconds = Time::realDelta();
    if (dragging && seconds > 0) {
        // Taking the sum resets it, so a finger that rests before it lifts lets the fling fade. A
        // frame of 0.02 s closes 0.4 of the gap.
        velocity = lerp(velocity, std::exchange(draggedThisFrame, {}) / seconds, seconds * velocityResponse);
        return;
    }
    velocity = velocity.length() < slowestFling ? Vec2::zero : velocity * std::exp(-friction * seconds);
    moveContent(velocity * seconds);  // Also at rest, since the content may have shrunk.
}

void ScrollView::onBeginDrag(PointerEvent&) {
    dragging = true;
    velocity = {};
}

void ScrollView::onDrag(PointerEvent& event) {
    // The difference of two converted points turns a screen delta into the view's units.
    const Vec2 movement = widget().screenToLocal(event.position) - widget().screenToLocal(event.position - event.delta);
    draggedThisFrame += movement;
    moveContent(movement);
}

void ScrollView::onEndDrag(PointerEvent&) {
    dragging = false;
}

void ScrollView::onScroll(PointerEvent& event) {
    // Stops a fling from adding to the wheel's step.
    velocity = {};
    // A view that only moves sideways takes the ordinary wheel for that.
    moveContent((vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0)) * wheelStep);
}

Ref<Widget> ScrollView::scrolled() const {
    return content || transform().childCount() == 0 ? content : transform().child(0).getComponent<Widget>();
}

/// In the view's space.
Rect ScrollView::contentRect() const {
    const Ref<Widget> moved = scrolled();
    if (!moved) return widget().rect();

    const Rect rect = moved->rect();
    const Vec2 corner = moved->transform().localPosition().xy() + rect.min();
    return {corner.x, corner.y, rect.width, rect.height};
}

Vec2 ScrollView::overhang() const {
    const Vec2 extra = contentRect().size() - widget().rect().size();
    return {std::max(extra.x, 0.0f), std::max(extra.y, 0.0f)};
}

void ScrollView::moveContent(Vec2 movement) {
    const Ref<Widget> moved = scrolled();
    if (!moved) return;

    // Content that is smaller than the view rests at the upper left.
    const Rect view = widget().rect();
    const Rect now = contentRect();
    const Vec2 range = overhang();
    Vec2 shift;
    // With the view's left edge at 0 and an overhang of 200, the content's left edge stays within
    // -200 to 0: from -190, a movement of -30 shifts it by -10.
    if (horizontal) shift.x = clamp(now.x + movement.x, view.x - range.x, view.x) - now.x;
    if (vertical) shift.y = clamp(now.max().y + movement.y, view.max().y, view.max().y + range.y) - now.max().y;
    // The late update calls this at rest too, so without this exit listeners would hear of a
    // scroll in every such frame.
    if (shift.length() < 0.01f) return;

    moved->setOffset(moved->offset() + shift);
    if (object().isActiveInHierarchy()) onScrolled(position());
}

}  // namespace engine
