#include "engine/Ui/Button.h"

#include "engine/Ui/PointerEvent.h"

namespace engine {

Event<Ref<Button>> Button::anyClicked;

void Button::click() {
    if (!isActiveAndEnabled() || !isUsable()) return;

    anyClicked(this);
    onClick();
}

void Button::onPointerClick(PointerEvent& event) {
    // A press that went down while it could not be used, or that it turned away, is none of its clicks.
    if (accepts(event) && releasedOwnPress()) click();
}

}  // namespace engine
