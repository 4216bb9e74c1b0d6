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
    if (accepts(event)) click();
}

}  // namespace engine
