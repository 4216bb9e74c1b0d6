#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class WidgetPainter;
class Widget;

/// A component that canvases ask when they draw and when they look for what lies under a pointer.
class WidgetPart : public Component {
public:
    /// The object's rectangle; see `Widget::of`.
    Widget& widget() const;

    /// Draws below the object's children, in the object's own space.
    virtual void paint(WidgetPainter&, Rect /*rect*/) {}
    /// Changes how the object and its descendants are drawn.
    virtual void prepare(WidgetPainter&, Rect /*rect*/) {}
    /// Draws over the object's children.
    virtual void paintOver(WidgetPainter&, Rect /*rect*/) {}
    /// Whether a pointer at `point` of the object's own space hits the object.
    virtual bool isHitAt(Vec2 /*point*/, Rect /*rect*/) const { return false; }
    /// False keeps a pointer at `point` from the object and its descendants.
    virtual bool admitsPointerAt(Vec2 /*point*/, Rect /*rect*/) const { return true; }
    /// True has the object hit over its rectangle as it would stand at the scale of 1, whatever the scale of its own
    /// transform; its descendants are hit where they are drawn.
    virtual bool isHitAtFullSize() const { return false; }

protected:
    void onCreate() override;

private:
    mutable Ref<Widget> knownWidget;
};

}  // namespace engine
