#include "game/CreateHologram/HologramMarker.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetTree.h"

using namespace engine;

namespace Quillmark {

namespace {

/// Pixels kept between the note and the mark's distance above it.
constexpr float noteGap = 4;

Rect screenRectOf(const Widget& widget) {
    const Rect local = widget.rect();
    const Vec2 low = widget.localToScreen(local.min());
    const Vec2 high = widget.localToScreen(local.max());
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

}  // namespace

void HologramMarker::onLateUpdate() {
    const Ref<Camera> view = Camera::main();
    const Vec3 middle = transform().position() + Vec3::up * markHeight;
    // The hologram may show nothing for a moment, as it does right after a build.
    const bool showsSomething = getComponentInChildren<Renderer>().get() != nullptr;
    const float away = view ? distance(view->transform().position(), middle) : 0;
    const Vec3 pixel = view ? view->worldToScreen(middle) : Vec3::zero;
    const bool far = showsSomething && away > farDistance && pixel.z > 0;
    mark->setActive(far);
    if (far) {
        // On an overlay a position is a pixel.
        mark->transform().setPosition(pixel.withZ(0));
        if (distanceText) distanceText->text = fmt::format("{} m", toInt(roundToEven(away)));
    }
    keepNoteClear(far);
}

void HologramMarker::keepNoteClear(bool markShows) {
    Widget* const widget = note ? widgetOn(*note) : nullptr;
    if (!widget) return;
    if (!noteOffset) noteOffset = widget->offset();
    widget->setOffset(*noteOffset);
    if (!markShows || !note->isActiveInHierarchy()) return;

    const Widget* const markWidget = widgetOn(*mark);
    if (!markWidget) return;
    Rect above = screenRectOf(*markWidget);
    if (distanceText) above = above.joinedWith(screenRectOf(distanceText->widget()));
    const Rect own = screenRectOf(*widget);
    if (!own.overlaps(above)) return;
    // Down, below the distance: over the mark it would stand over the hologram that the mark rings.
    const float sink = own.y + own.height - (above.y - noteGap);
    widget->setOffset(*noteOffset - Vec2(0, sink));
}

void HologramMarker::onDisable() {
    if (mark) mark->setActive(false);
    if (note && noteOffset)
        if (Widget* const widget = widgetOn(*note)) widget->setOffset(*noteOffset);
}

}  // namespace Quillmark
