/*
 * Cuts drawing and tests pointers with the same rectangle and corner radius, which is that of the
 * object's picture, or 0 without one.
 */
#include "engine/Ui/WidgetMask.h"

#include "engine/Ui/Picture.h"
#include "engine/Ui/WidgetPainter.h"

namespace engine {

void WidgetMask::prepare(WidgetPainter& painter, Rect rect) {
    painter.cutToBox(rect, cornerRadius(rect));
}

bool WidgetMask::admitsPointerAt(Vec2 point, Rect rect) const {
    return isInsideRoundBox(point, rect, cornerRadius(rect));
}

float WidgetMask::cornerRadius(Rect rect) const {
    const Ref<Picture> picture = getComponent<Picture>();
    return picture ? picture->cornerRadius(rect) : 0;
}

}  // namespace engine
