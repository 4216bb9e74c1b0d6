/*
 * Keeps the list of enabled canvases and fits the outermost screen canvases to their view, in the
 * pointer phase and again in the layout phase. Fitting gives the root widget a size in canvas
 * units and puts the scale and the camera's pose into the transform, so that drawing and pointing
 * need only that transform. The other methods turn the mode and the camera into rays, screen
 * points and placements.
 */
#include "engine/Ui/Canvas.h"

#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/Layout.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetTree.h"

namespace engine {

namespace {

List<Ref<Canvas>> canvases;

void fitAll() {
    for (int index = 0; index < canvases.count(); ++index) canvases[index]->fitScreen();
}

const StateReset reset([] { canvases.clear(); });
const FrameStage beforePointers(FramePhase::Pointer, fitAll, -1);
const FrameStage beforeDrawing(FramePhase::Layout, [] {
    // A resized root changes the room that its layouts share out, so the fitting comes first.
    fitAll();
    Layout::updateAll();
});

}  // namespace

Ref<Canvas> Canvas::of(const SceneNode& node) {
    // The list runs from the node upwards, so the last one is the outermost.
    const List<Ref<Canvas>> above = node.getComponentsInParent<Canvas>();
    return above.empty() ? nullptr : above.back();
}

const List<Ref<Canvas>>& Canvas::active() {
    return canvases;
}

float Canvas::shownAlpha() const {
    return LabelPlacement::shownAlpha(*this);
}

Vec2 Canvas::shownScreenPoint() const {
    return LabelPlacement::shownScreenPoint(*this);
}

float Canvas::shownHeight() const {
    const Ref<Camera> main = Camera::main();
    const Widget* widget = widgetOn(object());
    if (!main || !widget) return 0;
    const std::optional<LabelPlacement::Placed> placed = LabelPlacement::of(*this);
    Affine toWorld = placementFor(main.get());
    if (placed) toWorld = placed->applyTo(toWorld);
    const Rect rect = widget->rectWithin({});
    // Projects the two ends of the rectangle's left edge, after the label was moved and resized,
    // and takes the distance between their pixel rows.
    const float low = main->worldToScreen(toWorld.point(Vec3(rect.x, rect.y, 0))).y;
    const float high = main->worldToScreen(toWorld.point(Vec3(rect.x, rect.y + rect.height, 0))).y;
    return std::abs(high - low);
}

float Canvas::scaleFactor() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;

    // The smaller ratio makes the whole reference fit. A view of 1920 by 1200 with a reference of
    // 1280 by 720 gives 1.5 and 1.67; 1.5 is taken, and the canvas becomes 1280 by 800 units.
    const Vec2 ratio = viewSize() / referenceSize;
    return std::min(ratio.x, ratio.y);
}

Ref<Camera> Canvas::viewingCamera() const {
    if (mode == CanvasMode::Overlay) return nullptr;
    return camera ? camera : Camera::main();
}

std::optional<Ray> Canvas::rayThrough(Vec2 pixel) const {
    if (const Ref<Camera> viewer = viewingCamera()) return viewer->screenRay(pixel);
    if (mode == CanvasMode::World) return std::nullopt;
    return Ray{Vec3(pixel)};
}

Vec2 Canvas::worldToScreen(Vec3 point) const {
    const Ref<Camera> viewer = viewingCamera();
    return (viewer ? viewer->worldToScreen(point) : point).xy();
}

bool Canvas::isOutermost() const {
    const Ref<Transform> parent = transform().parent();
    return !parent || !parent->getComponentInParent<Canvas>();
}

Affine Canvas::placementFor(const Camera* viewer) const {
    if (!viewer || !facesCamera) return transform().localToWorld();
    // Only the rotation comes from the viewer. The scale loses its signs, since a negative one
    // would mirror the canvas.
    return Affine::from(transform().position(), viewer->transform().rotation(), absPerAxis(transform().worldScale()));
}

void Canvas::fitScreen() {
    if (mode == CanvasMode::World || !isOutermost()) return;

    const Vec2 pixels = viewSize();
    const float factor = scaleFactor();
    Widget::of(*this).resize(pixels / factor);

    Vec3 position(pixels / 2);
    Quat rotation;
    Vec3 scale = Vec3::one * factor;
    if (const Ref<Camera> viewer = viewingCamera()) {
        rotation = viewer->transform().rotation();
        position = viewer->transform().position() + rotation * Vec3::forward * planeDistance;
        // Turns pixels into metres at the plane. With a view 2 metres and 1080 pixels high and a
        // factor of 1.5, a unit is 1.5 * 2 / 1080 metres, so the 720 units of height fill the 2
        // metres.
        scale *= 2 * viewer->halfSizeAt(planeDistance).y / pixels.y;
    }
    // Writes only what differs, so a still view leaves the transform untouched.
    if (transform().position() != position || transform().rotation() != rotation)
        transform().setPose(position, rotation);
    if (transform().localScale() != scale) transform().setLocalScale(scale);
}

void Canvas::onEnable() {
    canvases.add(this);
    fitScreen();
}

void Canvas::onDisable() {
    canvases.remove(*this);
}

Vec2 Canvas::viewSize() const {
    const Ref<Camera> viewer = viewingCamera();
    const Vec2 size = viewer ? viewer->pixelRect().size()
                             : Vec2(static_cast<float>(options().width), static_cast<float>(options().height));
    // At least one pixel each way: a view without area would make the scale factor zero, and
    // `fitScreen` divides by it.
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

}  // namespace engine
