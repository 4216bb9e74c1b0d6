/*
 * Works out rectangles from anchors, pivot and size, and keeps each transform at the matching
 * spot. The property setters go through `change`, which takes in a move made by others, stores the
 * value and places the whole subtree again. Rectangles are not stored: `parentRect` climbs to the
 * nearest widget above, while `placeChildren` hands them down.
 */
#include "engine/Ui/Widget.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Align.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/WidgetTree.h"

namespace engine {

namespace {

/// The lower and the upper anchor.
std::pair<Vec2, Vec2> anchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::FillTop: return {{0, 1}, {1, 1}};
        case Anchor::FillBottom: return {{0, 0}, {1, 0}};
        case Anchor::FillLeft: return {{0, 0}, {0, 1}};
        case Anchor::FillRight: return {{1, 0}, {1, 1}};
        case Anchor::FillWidth: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::FillHeight: return {{0.5f, 0}, {0.5f, 1}};
        default: break;
    }
    // The first nine anchors are in the order of the alignments.
    const Vec2 point = alignmentPoint(static_cast<Align>(anchor));
    return {point, point};
}

}  // namespace

Widget& Widget::of(const SceneNode& node) {
    if (Widget* present = widgetOn(node.object())) return *present;
    return node.object().addComponent<Widget>([](Widget& widget) { widget.setAnchor(Anchor::Fill); });
}

void Widget::setAnchor(Anchor anchor) {
    const auto [low, high] = anchorsOf(anchor);
    setAnchorMin(low);
    setAnchorMax(high);
    // For `FillTop` this is (0.5, 1), so the widget hangs from the top edge.
    setPivot((low + high) / 2);
}

void Widget::setAnchorMin(Vec2 anchor) {
    change(lowAnchor, anchor);
}

void Widget::setAnchorMax(Vec2 anchor) {
    change(highAnchor, anchor);
}

void Widget::setPivot(Vec2 pivot) {
    change(ownPivot, pivot);
}

void Widget::setSize(Vec2 size) {
    change(extraSize, size);
}

Vec2 Widget::offset() const {
    return wasMoved() ? transform().localPosition().xy() - anchorPointAtLastMove() : ownOffset;
}

void Widget::setOffset(Vec2 offset) {
    // Marks the present position as known. Otherwise `place` would take an earlier move by others
    // for the offset and lose the new one. Children need no placing, as their positions are
    // relative to this transform.
    placedAt = transform().localPosition().xy();
    ownOffset = offset;
    place(parentRect());
}

void Widget::setMargins(Vec4 margins) {
    const Vec2 low{margins.x, margins.w};
    const Vec2 high{margins.z, margins.y};
    setAnchor(Anchor::Fill);
    // Margins of 10, 20, 30 and 40 give a size of (-40, -60) and an offset of (-10, 10).
    setSize(-(low + high));
    setOffset((low - high) / 2);
}

Rect Widget::rectWithin(Rect parent) const {
    // Measured from the pivot: a parent 100 wide, anchors 0 and 1, an extra size of -20 and a
    // pivot of 0.5 give -40 to 40.
    const Vec2 wanted = parent.size() * (highAnchor - lowAnchor) + extraSize;
    const Vec2 extent{std::max(wanted.x, 0.0f), std::max(wanted.y, 0.0f)};
    return {-ownPivot.x * extent.x, -ownPivot.y * extent.y, extent.x, extent.y};
}

void Widget::resize(Vec2 size) {
    setSize(size - parentRect().size() * (highAnchor - lowAnchor));
}

void Widget::cover(Rect area) {
    setAnchorMin(Vec2::up);
    setAnchorMax(Vec2::up);
    setSize(area.size());
    const Vec2 wanted = area.min() + area.size() * ownPivot - anchorPointIn(parentRect());
    // Compared with what the last layout asked for, not with the present offset, so that a running
    // tween is left alone.
    if (offsetFromLayout == wanted) return;

    offsetFromLayout = wanted;
    setOffset(wanted);
}

std::array<Vec3, 4> Widget::worldCorners() const {
    const Vec2 low = rect().min();
    const Vec2 high = rect().max();
    const Affine& toWorld = transform().localToWorld();
    return {toWorld.point({low.x, low.y, 0}), toWorld.point({low.x, high.y, 0}), toWorld.point({high.x, high.y, 0}),
            toWorld.point({high.x, low.y, 0})};
}

Vec2 Widget::screenToLocal(Vec2 pixel) const {
    const Ref<Canvas> canvas = Canvas::of(*this);
    const std::optional<Ray> ray = canvas ? canvas->rayThrough(pixel) : Ray{Vec3(pixel)};
    // A ray that misses gives zero, which is the pivot and so may count as inside.
    return ray ? pointInPlane(transform().localToWorld(), *ray).value_or(Vec2::zero) : Vec2::zero;
}

Vec2 Widget::localToScreen(Vec2 local) const {
    const Vec3 point = transform().pointToWorld(Vec3(local));
    const Ref<Canvas> canvas = Canvas::of(*this);
    return canvas ? canvas->worldToScreen(point) : point.xy();
}

void Widget::onEnable() {
    place(parentRect());
}

void Widget::onParentChanged() {
    // Between parents that lie on one spot, keeping the world pose leaves no trace in the local position.
    const Ref<Transform> parent = transform().parent();
    if (parent && placedUnder && parent != placedUnder && parent->position() == placedUnder->position())
        setOffset(transform().localPosition().xy() - anchorPointIn(parentRect()));
    placeWithChildren();
}

Rect Widget::parentRect() const {
    // With no widget above, the parent is an empty rectangle and the size comes from `extraSize`
    // alone.
    for (Ref<Transform> above = transform().parent(); above; above = above->parent())
        if (const Widget* widget = widgetOn(above->object())) return widget->rect();
    return {};
}

Vec2 Widget::anchorPointIn(Rect parent) const {
    return parent.min() + parent.size() * (lowAnchor + (highAnchor - lowAnchor) * ownPivot);
}

Vec2 Widget::anchorPointAtLastMove() const {
    // A parent may have been resized since the move, so the remembered anchor point counts. Under
    // another parent it means nothing and is worked out afresh.
    return placedUnder && placedUnder == transform().parent() ? placedAnchor : anchorPointIn(parentRect());
}

bool Widget::wasMoved() const {
    return transform().localPosition().xy() != placedAt;
}

void Widget::change(Vec2& property, Vec2 value) {
    if (property == value) return;

    // A move by others becomes an offset while the old anchors and pivot hold; under a new parent
    // `offset` measures from them.
    if (wasMoved()) place(parentRect());
    property = value;
    placeWithChildren();
}

void Widget::place(Rect parent) {
    // Must come first: `offset` reads the three fields that are overwritten next.
    ownOffset = offset();
    placedUnder = transform().parent();
    placedAnchor = anchorPointIn(parent);
    placedAt = placedAnchor + ownOffset;
    // Here the test asks whether the transform still has to go to its new place; if not, it is not
    // touched.
    if (wasMoved()) transform().setLocalPosition(Vec3(placedAt, transform().localPosition().z));
}

void Widget::placeWithChildren() {
    const Rect parent = parentRect();
    place(parent);
    placeChildren(transform(), rectWithin(parent));
}

void Widget::placeChildren(const Transform& parent, Rect area) {
    for (Transform* child : parent.childrenView()) {
        Widget* widget = widgetOn(child->object());
        if (widget) widget->place(area);
        placeChildren(*child, widget ? widget->rectWithin(area) : area);
    }
}

}  // namespace engine
