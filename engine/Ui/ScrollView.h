#pragma once

#include "engine/Ui/WidgetPart.h"

namespace engine {

/// A window on a larger child, which is dragged, flung or moved by the wheel. It cuts off what lies outside and draws
/// its own thin bar. It runs on real time.
class ScrollView : public WidgetPart {
public:
    Ref<Widget> content;  ///< A direct child; the first one when unset.
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 70;  ///< Canvas units for each notch.
    Color barColor{1, 1, 1, 0.45f};
    CallbackList<Vec2> onScrolled;  ///< Gets `position`.

    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right.
    Vec2 position() const;
    void setPosition(Vec2 position);

    void prepare(WidgetPainter& painter, Rect rect) override;
    void paintOver(WidgetPainter& painter, Rect rect) override;
    bool isHitAt(Vec2 point, Rect rect) const override { return rect.contains(point); }
    bool admitsPointerAt(Vec2 point, Rect rect) const override { return rect.contains(point); }

protected:
    void onEnable() override;
    void onLateUpdate() override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;

private:
    Ref<Widget> scrolled() const;
    Rect contentRect() const;
    Vec2 overhang() const;
    void moveContent(Vec2 movement);

    Vec2 velocity;  ///< Canvas units a second.
    Vec2 draggedThisFrame;
    bool dragging = false;
};

}  // namespace engine
