#pragma once

#include "engine/Ui/WidgetPart.h"

namespace engine {

/// Cuts the object and its descendants off at its rectangle, and at the round corners of its picture if it has one.
class WidgetMask : public WidgetPart {
public:
    void prepare(WidgetPainter& painter, Rect rect) override;
    bool admitsPointerAt(Vec2 point, Rect rect) const override;

private:
    float cornerRadius(Rect rect) const;
};

}  // namespace engine
