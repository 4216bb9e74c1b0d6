#pragma once

#include "engine/Ui/WidgetPart.h"

namespace engine {

/// What pictures and labels have in common.
class Visual : public WidgetPart {
public:
    Color color = Color::white;  ///< Its alpha also fades the outline and the shadow.
    /// Pointers hit it, however transparent it is, and so miss what lies below. Off by default for labels.
    bool takesPointer = true;

    void setColor(Color value) { color = value; }
    float alpha() const { return color.a; }
    void setAlpha(float value) { color.a = value; }

    bool isHitAt(Vec2 point, Rect rect) const override { return takesPointer && rect.contains(point); }
};

}  // namespace engine
