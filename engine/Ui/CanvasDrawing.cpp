/*
 * Turns canvases and world labels into draw lists, by two callbacks that are registered as a
 * source. For a camera, each canvas or label that passes the tests is painted in its own units and
 * handed over with its placement in the world. For the screen, all overlays are painted into a
 * single list in pixels, from the lowest to the topmost.
 */
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/DrawListSource.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetPainter.h"
#include "engine/Ui/WidgetTree.h"
#include "engine/Ui/WorldLabel.h"

namespace engine {

namespace {

/// Children may reach beyond their canvas, so culling allows for this many times its size.
constexpr float cullingAllowance = 2;

/// Hands flat things that stand in the world to one camera.
class WorldPass {
public:
    WorldPass(const Camera& camera, const WorldListSink& sink) : camera(camera), sink(sink) {}

    void add(const Canvas& canvas) {
        // A camera canvas belongs to its own viewing camera alone, whereas a world canvas is
        // tested by layer and distance. A camera canvas without any camera fails here and is drawn
        // by `drawOnScreen` instead.
        if (canvas.mode == CanvasMode::Camera ? canvas.viewingCamera() != camera : !isInRange(canvas)) return;

        const Widget* widget = widgetOn(canvas.object());
        const Rect rect = widget ? widget->rectWithin({}) : Rect();
        const std::optional<LabelPlacement::Placed> placed = placedFor(canvas);
        Affine toWorld = canvas.placementFor(&camera);
        if (placed) toWorld = placed->applyTo(toWorld);
        // An inner canvas is left out because its outermost one paints it.
        if (!isInView(toWorld, rect) || !canvas.isOutermost()) return;

        const bool fillsView = canvas.mode == CanvasMode::Camera;
        WidgetPainter painter(
            list, fillsView ? WidgetPainter::Surface{canvas.scaleFactor(), canvas.scaleFactor()} : surfaceAt(toWorld));
        // A label that gives way has an alpha of 0, which leaves the painter blank, so its widgets
        // are not walked at all.
        if (placed) painter.tint(Color::white.withAlpha(placed->alpha));
        if (painter.isBlank()) return;
        paintCanvas(canvas, painter);
        flush({toWorld, canvas.sortOrder, canvas.onTop && !fillsView});
    }

    void add(const WorldLabel& label) {
        if (!isInRange(label)) return;

        const Transform& at = label.transform();
        Affine toWorld = label.facesCamera
                             ? Affine::from(at.position(), camera.transform().rotation(), absPerAxis(at.worldScale()))
                             : at.localToWorld();
        const std::optional<LabelPlacement::Placed> placed = placedFor(label);
        if (placed) toWorld = placed->applyTo(toWorld);
        if (!isInView(toWorld, label.rect())) return;

        WidgetPainter painter(list, surfaceAt(toWorld));
        if (placed) painter.tint(Color::white.withAlpha(placed->alpha));
        if (painter.isBlank()) return;
        label.paint(painter);
        flush({toWorld, 0, label.onTop});
    }

private:
    /// Only the screen's own camera moves labels out of the way of the screen's widgets.
    std::optional<LabelPlacement::Placed> placedFor(const Component& flat) const {
        if (camera.target || Camera::main().get() != &camera) return std::nullopt;
        return LabelPlacement::of(flat);
    }

    template <class Flat>
    bool isInRange(const Flat& flat) const {
        return camera.cullingMask.contains(flat.object().layer()) &&
               distance(flat.transform().position(), camera.transform().position()) <= flat.drawDistance;
    }

    bool isInView(const Affine& toWorld, Rect rect) const {
        // The box reaches the full size each way from the centre, not half of it: 100 by 40 units
        // are tested as 200 by 80.
        return camera.sees(toWorld.bounds({Vec3(rect.center()), Vec3(rect.size() / 2 * cullingAllowance)}));
    }

    WidgetPainter::Surface surfaceAt(const Affine& toWorld) const {
        // Held at the near plane, as the view's height shrinks to nothing at the camera itself and
        // is divided by below.
        const float depth = std::max(distance(toWorld.origin, camera.transform().position()), camera.nearClip);
        // The pixels of the view's height over its metres at that depth. With 1080 pixels and a
        // half height of 5 metres that is 108 per metre; a canvas whose unit is 0.01 metres long
        // then gets 1.08 pixels per unit.
        const float pixelsPerMetre = camera.pixelRect().height / (2 * camera.halfSizeAt(depth).y);
        return {.density = 1, .pixelsPerUnit = pixelsPerMetre * toWorld.y.length()};
    }

    void flush(const DrawListPlacement& placement) {
        // The list is emptied for the next canvas or label right after the call, so the sink must
        // take what it needs from it before it returns.
        if (!list.empty()) sink(list, placement);
        list.clear();
    }

    const Camera& camera;
    const WorldListSink& sink;
    DrawList list;
};

void drawInWorld(const Camera& camera, const WorldListSink& sink) {
    WorldPass pass(camera, sink);
    for (const Ref<Canvas> canvas : Canvas::active())
        if (canvas->mode != CanvasMode::Overlay) pass.add(*canvas);
    for (const Ref<WorldLabel> label : WorldLabel::active()) pass.add(*label);
}

void drawOnScreen(const OverlayListSink& sink) {
    List<Ref<Canvas>> overlays;
    for (const Ref<Canvas> canvas : Canvas::active())
        if (canvas->isOverlay() && canvas->isOutermost()) overlays.add(canvas);
    // Later ones are painted over earlier ones, so the highest order comes last. Equal orders fall
    // back on the instance id, which keeps them from changing places between frames.
    std::ranges::sort(overlays, {},
                      [](Ref<Canvas> canvas) { return std::pair(canvas->sortOrder, canvas->instanceId()); });

    static DrawList list;  // Kept for its capacity.
    for (const Ref<Canvas> canvas : overlays) {
        WidgetPainter painter(list, {.density = canvas->scaleFactor(), .pixelsPerUnit = 1, .isScreen = true});
        // A screen list goes out without a placement, so the canvas's transform is applied while
        // painting.
        painter.enter(canvas->transform().localToWorld());
        paintCanvas(*canvas, painter);
    }
    if (!list.empty()) sink(list);
    list.clear();
}

const DrawListSource source(drawInWorld, drawOnScreen);

}  // namespace

}  // namespace engine
