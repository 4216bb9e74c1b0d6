#pragma once

#include <array>
#include <optional>

#include "engine/Scene/Component.h"

namespace engine {

/// Where in its parent a widget is pinned. A point also puts the pivot there; a "Fill" stretches along that edge.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    FillTop,
    FillBottom,
    FillLeft,
    FillRight,
    FillWidth,
    FillHeight,
};

/// Gives an object a rectangle inside its parent's, in canvas units with y up. The transform lies at the pivot: moving
/// either moves the other. An object without a `Widget` hands its parent's rectangle on to its children.
class Widget final : public Component {
public:
    /// The object's widget. One that has none gets one that fills its parent.
    static Widget& of(const SceneNode& node);

    /// Sets both anchors and the pivot.
    void setAnchor(Anchor anchor);
    /// The corners that the widget is tied to, as parts of the parent's rectangle.
    Vec2 anchorMin() const { return lowAnchor; }
    void setAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return highAnchor; }
    void setAnchorMax(Vec2 anchor);
    /// The point that it turns and scales about, as a part of its own rectangle.
    Vec2 pivot() const { return ownPivot; }
    void setPivot(Vec2 pivot);

    /// The anchored position: from the anchors to the pivot.
    Vec2 offset() const;
    void setOffset(Vec2 offset);
    /// What it measures beyond the span of its anchors, which is all of it unless it stretches.
    Vec2 size() const { return extraSize; }
    void setSize(Vec2 size);
    /// Fills the parent but for these distances: left, top, right, bottom.
    void setMargins(Vec4 margins);
    void setMargin(float margin) { setMargins({margin, margin, margin, margin}); }

    /// In the object's own space.
    Rect rect() const { return rectWithin(parentRect()); }
    Rect rectWithin(Rect parent) const;
    /// Makes `rect()` this large, whatever the anchors.
    void resize(Vec2 size);
    /// For layouts: pins it to its parent's upper left corner so that it covers `area` of the parent's space.
    /// While the area stays the same, the widget can be moved away from it, as by a tween.
    void cover(Rect area);
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> worldCorners() const;

    /// Where a screen pixel meets the widget's plane, in the object's own space.
    Vec2 screenToLocal(Vec2 pixel) const;
    Vec2 localToScreen(Vec2 local) const;
    bool containsScreenPoint(Vec2 pixel) const { return rect().contains(screenToLocal(pixel)); }

protected:
    void onEnable() override;
    void onParentChanged() override;

private:
    static void placeChildren(const Transform& parent, Rect area);

    Rect parentRect() const;
    Vec2 anchorPointIn(Rect parent) const;
    Vec2 anchorPointAtLastMove() const;
    bool wasMoved() const;
    void change(Vec2& property, Vec2 value);
    void place(Rect parent);
    void placeWithChildren();

    Vec2 lowAnchor{0.5f, 0.5f};
    Vec2 highAnchor{0.5f, 0.5f};
    Vec2 ownPivot{0.5f, 0.5f};
    Vec2 extraSize;
    Vec2 ownOffset;
    Vec2 placedAt;  ///< The local position last written; any other means that somebody moved the transform.
    Vec2 placedAnchor;  ///< Where the anchors were then.
    Ref<Transform> placedUnder;
    std::optional<Vec2> offsetFromLayout;
};

}  // namespace engine
