#include "engine/Ui/LabelKeepOut.h"

#include "engine/Core/StateReset.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Transform.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetTree.h"

namespace engine {

namespace {

List<Ref<LabelKeepOut>> keepOuts;
const StateReset reset([] { keepOuts.clear(); });

Rect boundsOfPoints(std::span<const Vec2> points) {
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Rect> rectOf(const Widget& widget, float margin) {
    const Rect drawn = widget.rect();
    const Rect local{drawn.x - margin, drawn.y - margin, drawn.width + 2 * margin, drawn.height + 2 * margin};
    const Vec2 corners[] = {widget.localToScreen(local.min()), widget.localToScreen(local.max()),
                            widget.localToScreen({local.x, local.y + local.height}),
                            widget.localToScreen({local.x + local.width, local.y})};
    return boundsOfPoints(corners);
}

Vec3 cornerOf(int corner) {
    return {(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f};
}

/// What the renderers show, as the bounds of their boxes' corners in front of the camera. One faded out altogether,
/// as the player's figure is while the camera stands in it, shows nothing, though its box round the camera would
/// reach over the whole screen. So does one whose box the camera stands in, as the player's own body is while he
/// looks through a rifle's sight: the screen shows his hands at its foot, and the corners in front of the camera made
/// a column through the middle of the picture, where the name of a foe in the sight hid.
std::optional<Rect> rectOf(const Component& holder, const Camera& camera) {
    List<Vec2> corners;
    const Vec3 eye = camera.transform().position();
    for (const Ref<Renderer> renderer : holder.getComponentsInChildren<Renderer>()) {
        if (!renderer->isActiveAndEnabled() || renderer->shownShare <= 0) continue;
        const Bounds box = renderer->bounds();
        if (box.contains(eye)) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 pixel = camera.worldToScreen(box.center + box.extents * cornerOf(corner));
            if (pixel.z > camera.nearClip) corners.add(pixel.xy());
        }
    }
    if (corners.empty()) return std::nullopt;
    return boundsOfPoints(corners);
}

/// The box about the object, turned and scaled with it, as the bounds of its corners in front of the camera.
std::optional<Rect> rectOf(const Transform& place, Vec3 size, const Camera& camera) {
    List<Vec2> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 pixel = camera.worldToScreen(place.pointToWorld(size / 2 * cornerOf(corner)));
        if (pixel.z > camera.nearClip) corners.add(pixel.xy());
    }
    if (corners.empty()) return std::nullopt;
    return boundsOfPoints(corners);
}

}  // namespace

std::optional<Rect> LabelKeepOut::screenRect(const Camera& camera) const {
    if (const Widget* widget = widgetOn(object())) return rectOf(*widget, margin);
    const std::optional<Rect> rect = box != Vec3::zero ? rectOf(transform(), box, camera) : rectOf(*this, camera);
    if (!rect) return std::nullopt;
    return Rect{rect->x - margin, rect->y - margin, rect->width + 2 * margin, rect->height + 2 * margin};
}

const List<Ref<LabelKeepOut>>& LabelKeepOut::active() {
    return keepOuts;
}

void LabelKeepOut::onEnable() {
    keepOuts.add(this);
}

void LabelKeepOut::onDisable() {
    keepOuts.remove(*this);
}

}  // namespace engine
