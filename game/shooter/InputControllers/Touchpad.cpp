/*
 * Keeps track of the pointers that hold the pad and stores the latest drag, scaled by the
 * sensitivity in force, until a reader takes it. The aim events swap that sensitivity between the
 * normal and the scoped one, and the last finger to lift clears what is still unread.
 */
#include "game/shooter/InputControllers/Touchpad.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/PointerEvent.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/SaveLoad.h"

using namespace engine;

namespace Brackwater {

void Touchpad::onCreate() {
    if (_saveData) {
        _sensitivity = SaveLoad::TouchpadSensitivity();
        _scopeSensitivity = SaveLoad::TouchpadAimingSensitivity();
    }
    _currentSensitivity = _sensitivity;

    const Ref<Picture> image = getComponent<Picture>();
    if (!image || !image->takesPointer) Log::error("Touchpad: UI gameObject raycast value has to be true.");

    Events::PlayerAimActivated.Add(this, [this] { _currentSensitivity = _scopeSensitivity; });
    Events::PlayerAimDeactivated.Add(this, [this] { _currentSensitivity = _sensitivity; });
}

void Touchpad::onPointerDown(PointerEvent& event) {
    if (!_pressedBy.contains(event.pointerId)) _pressedBy.add(event.pointerId);
    _isPressed = true;
}

void Touchpad::onDrag(PointerEvent& event) {
    // At a sensitivity of 20, a drag of 10 pixels gives 10 * 0.0061 * 20 = 1.22 degrees.
    _horizontalValue = event.delta.x * SENS * _currentSensitivity;
    _verticalValue = event.delta.y * SENS * _currentSensitivity;
}

void Touchpad::onPointerUp(PointerEvent& event) {
    _pressedBy.remove(event.pointerId);
    _isPressed = !_pressedBy.empty();
    if (!_isPressed) _horizontalValue = _verticalValue = 0;
}

}  // namespace Brackwater
