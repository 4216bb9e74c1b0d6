/*
 * Keeps one flag and shows it by switching two optional objects; a click goes through `setOn`,
 * which updates them before it tells the listeners.
 */
#include "engine/Ui/Toggle.h"

#include "engine/Scene/SceneObject.h"

namespace engine {

void Toggle::setOn(bool on) {
    if (on == state) return;

    setOnSilently(on);
    if (object().isActiveInHierarchy()) onChanged(on);
}

void Toggle::setOnSilently(bool on) {
    state = on;
    if (onLook) onLook->setActive(on);
    if (offLook) offLook->setActive(!on);
}

void Toggle::onEnable() {
    Control::onEnable();
    setOnSilently(state);
}

void Toggle::onPointerClick(PointerEvent& event) {
    if (accepts(event)) setOn(!state);
}

}  // namespace engine
