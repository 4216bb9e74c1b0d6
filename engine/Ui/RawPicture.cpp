/*
 * Paints a texture, stretched or fitted.
 */
#include "engine/Ui/RawPicture.h"

#include "engine/Ui/WidgetPainter.h"

namespace engine {

void RawPicture::paint(WidgetPainter& painter, Rect rect) {
    // Multiplying by the uv size fits the shown part's proportions.
    if (texture) painter.sprite(texture, keepAspect ? fitInside(rect, texture->size() * uv.size()) : rect, color, uv);
}

}  // namespace engine
