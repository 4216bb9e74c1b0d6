/*
 * Turns pointer presses into two callback lists, with `buttonPressed` remembering an open press,
 * so that disabling the component or setting the enabled state while it is held still sends the
 * release.
 */
#include "framework/Mobile/touchButtonEventSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void touchButtonEventSystem::onPointerDown(PointerEvent&) {
    if (!eventEnabled) return;
    eventOnPressDown();
    buttonPressed = true;
}

void touchButtonEventSystem::onPointerUp(PointerEvent&) {
    if (eventEnabled) release();
}

void touchButtonEventSystem::setEventEnabledState(bool state) {
    eventEnabled = state;
    if (buttonPressed) release();
}

void touchButtonEventSystem::onDisable() {
    if (eventEnabled && buttonPressed) release();
}

void touchButtonEventSystem::release() {
    eventOnPressUp();
    buttonPressed = false;
}

}  // namespace Velmora
