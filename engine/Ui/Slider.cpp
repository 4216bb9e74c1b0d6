/*
 * Turns a pointer position into a fraction of a track, and shows the value by moving the anchors
 * of the bar and the handle. The wanted number is stored unlimited and is rounded and limited on
 * reading, so `showValue` must run again once the range has changed.
 */
#include "engine/Ui/Slider.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/PointerEvent.h"
#include "engine/Ui/Widget.h"

namespace engine {

namespace {

void anchorAlong(Widget& widget, int axis, float from, float to) {
    Vec2 low = widget.anchorMin();
    Vec2 high = widget.anchorMax();
    low[axis] = from;
    high[axis] = to;
    widget.setAnchorMin(low);
    widget.setAnchorMax(high);
}

}  // namespace

Slider::Slider() {
    pressedScale = 1;
    pressedTint = hoverTint;
    disabledTint = Color::white;
}

float Slider::value() const {
    // Limited after rounding, so a fractional limit still holds: 2.8 with a maximum of 2.5 gives
    // 2.5.
    return clamp(wholeNumbers ? roundToEven(requested) : requested, minValue, maxValue);
}

void Slider::setValue(float wanted) {
    // Limited values are compared, so dragging on past an end raises nothing.
    const float before = value();
    setValueSilently(wanted);
    if (value() != before && object().isActiveInHierarchy()) onChanged(value());
}

void Slider::setValueSilently(float wanted) {
    requested = std::isnan(wanted) ? minValue : wanted;
    showValue();
}

void Slider::prepare(WidgetPainter& painter, Rect rect) {
    showValue();  // The range may have changed.
    Control::prepare(painter, rect);
}

void Slider::onEnable() {
    Control::onEnable();
    showValue();
}

void Slider::onPointerDown(PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(PointerEvent& event) {
    if (!accepts(event)) return;

    // The track is the parent, since the handle and the bar themselves change with the value.
    const Ref<SceneObject> mover = handle ? handle : bar;
    const Widget& track = mover ? Widget::of(*mover->transform().parent()) : widget();
    const int axis = vertical ? 1 : 0;
    setFraction(
        inverseLerp(track.rect().min()[axis], track.rect().max()[axis], track.screenToLocal(event.position)[axis]));
}

void Slider::showValue() {
    const int axis = vertical ? 1 : 0;
    if (bar) anchorAlong(Widget::of(*bar), axis, 0, fraction());
    if (handle) anchorAlong(Widget::of(*handle), axis, fraction(), fraction());
}

}  // namespace engine
