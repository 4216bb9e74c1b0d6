/*
 * Walks a canvas's objects from parent to child, once to paint them and once to collect what a ray
 * hits. Both walks build a `Node` for each object, which works out its rectangle from its parent's
 * and gathers its enabled parts on a shared stack. Painting carries placement, tint and cuts in
 * the painter, while the hit walk passes its placements down as arguments. Hits are gathered in
 * drawing order and reversed at the end.
 */
#include "engine/Ui/WidgetTree.h"

#include "engine/Core/Guard.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetPainter.h"
#include "engine/Ui/WidgetPart.h"

namespace engine {

namespace {

/// What the walks need of one object, gathered in a single look at its components.
class Node {
public:
    // A `Widget` sets the rectangle even when disabled, because it is tested before the enabled
    // check. A disabled `Canvas` hides the object and its descendants.
    Node(const SceneObject& object, Rect parentRect) : rect(parentRect), first(gathered().size()) {
        for (const auto& component : object.componentsView()) {
            if (&*component == &object.transform()) continue;

            if (const auto* widget = dynamic_cast<const Widget*>(&*component))
                rect = widget->rectWithin(parentRect);
            else if (!component->isActiveAndEnabled())
                hidden = hidden || dynamic_cast<const Canvas*>(&*component);
            else if (auto* part = dynamic_cast<WidgetPart*>(&*component))
                gathered().push_back(part);
        }
        end = gathered().size();
    }
    Node(const Node&) = delete;
    // Nodes must die in the reverse order of their creation, as nested calls ensure: each cuts the
    // shared vector back to where it began.
    ~Node() { gathered().resize(first); }

    template <class Visit>
    void forParts(Visit visit) const {
        // Indices stay valid when a child's node makes the shared vector grow, and the fixed end
        // leaves out the children's parts.
        for (std::size_t index = first; index < end; ++index) visit(*gathered()[index]);
    }

    Rect rect;
    bool hidden = false;

private:
    /// The parts of every node on the way down, so that a walk allocates nothing.
    static std::vector<WidgetPart*>& gathered() {
        static std::vector<WidgetPart*> parts;
        return parts;
    }

    std::size_t first = 0;
    std::size_t end = 0;
};

Affine localPlacement(const Transform& transform) {
    return Affine::from(transform.localPosition(), transform.localRotation(), transform.localScale());
}

void paintObject(const SceneObject& object, Rect parentRect, WidgetPainter& painter) {
    const Node node(object, parentRect);
    if (node.hidden) return;

    // All parts prepare before any paints, so a fade or cut reaches the whole object. If that
    // leaves nothing to show, its children and `paintOver` are skipped too.
    node.forParts([&](WidgetPart& part) { part.prepare(painter, node.rect); });
    if (painter.isBlank()) return;

    node.forParts([&](WidgetPart& part) { part.paint(painter, node.rect); });
    for (const Transform* child : object.transform().childrenView()) {
        if (!child->object().active()) continue;

        // Ends with each child, so that its placement and whatever its parts prepared do not reach
        // the next sibling or this object's `paintOver`.
        const WidgetPainter::Scope scope(painter);
        painter.enter(localPlacement(*child));
        paintObject(child->object(), node.rect, painter);
    }
    node.forParts([&](WidgetPart& part) { part.paintOver(painter, node.rect); });
}

Affine unscaledPlacement(const Transform& transform) {
    return Affine::from(transform.localPosition(), transform.localRotation(), Vec3::one);
}

/// Adds the hits in drawing order. `unscaledToWorld` places the object as it would stand at the scale of 1.
void findHits(SceneObject& object, const Affine& toWorld, const Affine& unscaledToWorld, Rect parentRect,
              const Ray& ray, List<WidgetHit>& hits) {
    const Node node(object, parentRect);
    if (node.hidden) return;

    bool atFullSize = false;
    node.forParts([&](const WidgetPart& part) { atFullSize = atFullSize || part.isHitAtFullSize(); });
    // With a local scale of 0.5, a rectangle 100 wide is still hit over 100 parent units if a part
    // asks for full size.
    const Affine& hitPlacement = atFullSize ? unscaledToWorld : toWorld;
    const std::optional<Vec2> point = pointInPlane(hitPlacement, ray);
    if (!point) return;

    bool admitted = true;
    bool hit = false;
    node.forParts([&](const WidgetPart& part) {
        admitted = admitted && part.admitsPointerAt(*point, node.rect);
        hit = hit || part.isHitAt(*point, node.rect);
    });
    // Refusal ends the walk for the whole branch, whereas a mere miss does not: children may reach
    // outside their parent's rectangle.
    if (!admitted) return;

    if (hit) hits.add({object, hitPlacement.point(Vec3(*point))});
    for (const Transform* child : object.transform().childrenView()) {
        if (!child->object().active()) continue;
        // Both placements start from `toWorld`, so only the child's own scale is left out and
        // those of its ancestors still count.
        findHits(child->object(), toWorld * localPlacement(*child), toWorld * unscaledPlacement(*child), node.rect, ray,
                 hits);
    }
}

}  // namespace

Widget* widgetOn(const SceneObject& object) {
    for (const auto& component : object.componentsView()) {
        Component& candidate = *component;
        // Compares the exact type, so a class derived from `Widget` is not found here.
        if (typeid(candidate) == typeid(Widget)) return static_cast<Widget*>(&candidate);
    }
    return nullptr;
}

std::optional<Vec2> pointInPlane(const Affine& placement, const Ray& ray) {
    // Solved in the plane itself, so that a widget whose z scale is 0 can still be hit.
    const float area = dot(cross(placement.x, placement.y), ray.direction);
    if (area == 0) return std::nullopt;

    const Vec3 fromOrigin = ray.origin - placement.origin;
    // For axes (2, 0, 0) and (0, 2, 0) at the origin, a ray from (3, 4, -5) along (0, 0, 1) gives
    // an area of 4 and the point (6, 8) / 4 = (1.5, 2). Points behind the ray's start count as
    // well.
    return Vec2(dot(cross(fromOrigin, placement.y), ray.direction),
                dot(cross(placement.x, fromOrigin), ray.direction)) /
           area;
}

void paintCanvas(const Canvas& canvas, WidgetPainter& painter) {
    guarded(&canvas, "drawing", [&] { paintObject(canvas.object(), {}, painter); });
}

List<WidgetHit> hitsOnCanvas(const Canvas& canvas, Vec2 pixel) {
    List<WidgetHit> hits;
    const std::optional<Ray> ray = canvas.rayThrough(pixel);
    if (!ray) return hits;

    const Ref<Camera> camera = canvas.viewingCamera();
    const Affine placement = canvas.placementFor(camera.get());
    findHits(canvas.object(), placement, placement, {}, *ray, hits);
    std::ranges::reverse(hits);
    if (!camera) return hits;

    for (WidgetHit& hit : hits) hit.distance = dot(hit.worldPosition - ray->origin, ray->direction.normalized());
    // The plane test takes the whole line, so hits behind the ray's origin are dropped here.
    // Without a camera the list is returned before this.
    hits.removeWhere([](const WidgetHit& hit) { return hit.distance < 0; });
    return hits;
}

}  // namespace engine
