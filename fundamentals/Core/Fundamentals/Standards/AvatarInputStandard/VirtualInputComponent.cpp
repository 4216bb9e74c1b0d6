/*
 * Turns a button state that is written over and over into single events: down, down, up raises
 * `OnPress` once and `OnRelease` once.
 */
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/VirtualInputComponent.h"

namespace Fundamentals {

void VirtualInputComponent::setIsPressed(bool pressed) {
    if (pressed == lastIsPressed) return;

    if (pressed)
        OnPress();
    else
        OnRelease();
    lastIsPressed = pressed;
}

}  // namespace Fundamentals
