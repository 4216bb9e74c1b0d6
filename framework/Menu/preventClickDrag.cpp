#include "framework/Menu/preventClickDrag.h"

namespace Velmora {

using namespace engine;

// Taken here, so that no drag reaches the scroll view's own handling, nor a scroll view further up.
void preventClickDrag::onBeginDrag(PointerEvent&) {}
void preventClickDrag::onDrag(PointerEvent&) {}
void preventClickDrag::onEndDrag(PointerEvent&) {}

}  // namespace Velmora
