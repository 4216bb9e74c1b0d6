/*
 * Passes the engine's pointer callbacks on to the two public lists, ignoring the event data.
 */
#include "framework/EventSystem/UIMouseHoverEvent.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void UIMouseHoverEvent::onPointerEnter(engine::PointerEvent&) {
    eventOnTriggerEnter();
}

void UIMouseHoverEvent::onPointerExit(engine::PointerEvent&) {
    eventOnTriggerExit();
}

}  // namespace Velmora
