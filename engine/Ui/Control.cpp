#include "engine/Ui/Control.h"

#include "engine/Core/Time.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Pointer.h"
#include "engine/Ui/PointerEvent.h"
#include "engine/Ui/WidgetGroup.h"
#include "engine/Ui/WidgetPainter.h"

namespace engine {

namespace {
constexpr float fadeTime = 0.1f;
}

bool Control::isUsable() const {
    return interactable && WidgetGroup::isInteractableAt(*this);
}

Ref<Picture> Control::picture() const {
    return getComponent<Picture>();
}

void Control::prepare(WidgetPainter& painter, Rect rect) {
    const float step = (Time::real() - std::exchange(drawnAt, Time::real())) / fadeTime;
    sunk = isPressed() ? 1 : moveTowards(sunk, 0, step);
    lit = moveTowards(lit, hovered ? 1 : 0, step);
    if (!isUsable()) return painter.tint(disabledTint);

    painter.tint(lerp(lerp(normalTint, hoverTint, lit), pressedTint, sunk));
    if (sunk == 0) return;

    const float scale = lerp(1, pressedScale, sunk);
    painter.enter(Affine::from(Vec3(rect.center() * (1 - scale)), Quat::identity, Vec3::one * scale));
}

bool Control::isPressedOnIt() const {
    return isPressed() && pressedBy.find([this](int pointer) { return !strayed.contains(pointer); }) != nullptr;
}

void Control::onEnable() {
    // A press that is still under way when it is shown again stays with it and clicks it as it is let go, as with a
    // question put again under a finger held on its answer; one that ended while it was away is over at once, so that
    // a hold button does not act on its return. Whether the finger is still on it is told as it comes onto it again.
    pressedBy.removeWhere([this](int pointer) { return !Pointer::isPressing(object(), pointer); });
    strayed = pressedBy;
    hovered = false;
    sunk = lit = 0;
}

void Control::onPointerEnter(PointerEvent& event) {
    if (event.pointerId == PointerEvent::mouseId) hovered = true;
    strayed.remove(event.pointerId);
}

void Control::onPointerExit(PointerEvent& event) {
    if (event.pointerId == PointerEvent::mouseId) hovered = false;
    if (pressedBy.contains(event.pointerId) && !strayed.contains(event.pointerId)) strayed.add(event.pointerId);
}

void Control::onPointerDown(PointerEvent& event) {
    if (!accepts(event) || (admitsPress && !admitsPress(event)) || pressedBy.contains(event.pointerId)) return;
    pressedBy.add(event.pointerId);
    strayed.remove(event.pointerId);
}

void Control::onPointerUp(PointerEvent& event) {
    // Only the end of a press that it took is one of its own: not that of one that it turned away.
    ownRelease = event.button == PointerButton::Left && pressedBy.remove(event.pointerId);
    strayed.remove(event.pointerId);
}

bool Control::accepts(const PointerEvent& event) const {
    return event.button == PointerButton::Left && isUsable();
}

}  // namespace engine
