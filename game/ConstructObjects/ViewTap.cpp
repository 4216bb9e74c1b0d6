#include "game/ConstructObjects/ViewTap.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/PointerEvent.h"
#include "game/ConstructObjects/ConstructControl.h"

using namespace engine;

namespace Quillmark {

void ViewTap::onPointerDown(PointerEvent&) {
    touchedAt = Time::real();
}

void ViewTap::onPointerClick(PointerEvent& event) {
    // Elsewhere the mouse clicks through to the keys of the buttons by itself.
    if (!Input::isTouchDevice()) return;
    if (Time::real() - touchedAt > longestTap || distance(event.position, event.pressPosition) > farthestTap) return;
    control->ClickShownButton();
}

}  // namespace Quillmark
