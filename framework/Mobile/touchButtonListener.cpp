/*
 * Turns pointer events into a held flag and two short pulses, and fades the icon between its
 * colours. A press or release sets its flags at once and starts a routine that clears the pulse a
 * moment later, so that code polling the flags has time to see it. A new colour change restarts
 * the fade, so the latest press or release decides where the icon ends up.
 */
#include "framework/Mobile/touchButtonListener.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

/// Game seconds that a pulse lasts: into the next frame, and for as long as time stands still.
constexpr float pulseLength = 0.001f;

}  // namespace

void touchButtonListener::onStart() {
    // Taken before the first press can fade the icon, because `changeColor` returns to this colour
    // on release.
    if (changeColorOnPress && useCurrentColorForRelease && buttonIcon) currentColorForRelease = buttonIcon->color;
    touchPlatform = touchJoystick::checkTouchPlatform();
}

void touchButtonListener::onPointerDown(PointerEvent&) {
    pressedDown = true;
    pressed = true;
    if (changeColorOnPress) changeColor(true);
    start(clearPressedDownLater());
}

void touchButtonListener::onPointerUp(PointerEvent&) {
    pressedUp = true;
    pressed = false;
    if (changeColorOnPress) changeColor(false);
    start(clearPressedUpLater());
}

void touchButtonListener::onDisable() {
    pressedDown = false;
    pressedUp = false;
    pressed = false;
}

Routine touchButtonListener::clearPressedDownLater() {
    co_await seconds(pulseLength);
    pressedDown = false;
}

Routine touchButtonListener::clearPressedUpLater() {
    co_await seconds(pulseLength);
    pressedUp = false;
}

void touchButtonListener::checkTouchID() {
    const List<Touch> touches = touchJoystick::currentTouches(touchPlatform);
    currentTouchCount = touches.count();
    for (const Touch& touch : touches) {
        // Touches already under way are skipped, so the finger id of an earlier frame stays when
        // no touch begins.
        if (touch.phase != TouchPhase::Began) continue;
        currentTouch = touch;
        currentFingerId = touch.finger;
    }
}

void touchButtonListener::changeColor(bool state) {
    if (!buttonColorVisible) return;
    const Color target = state ? pressColor : useCurrentColorForRelease ? currentColorForRelease : releaseColor;
    restart(colorTransition, fadeIcon(target));
}

Routine touchButtonListener::fadeIcon(Color target) {
    while (buttonIcon && !(buttonIcon->color == target)) {
        // Each frame covers a share of what is left: at speed 10 and a frame of 0.02 s, a fifth of
        // the difference.
        buttonIcon->color = lerp(buttonIcon->color, target, clamp01(Time::delta() * colorChangeSpeed));
        if (buttonIcon->color == target) break;
        co_await nextFrame();
    }
}

void touchButtonListener::setButtonColorVisibleState(bool state) {
    if (!buttonIcon) return;
    buttonColorVisible = state;
    // Only the alpha changes here, and `changeColor` starts no new fade while the button is
    // hidden.
    buttonIcon->color = buttonIcon->color.withAlpha(state ? releaseColor.a : 0);
}

void touchButtonListener::setButtonIconComponent() {
    buttonIcon = object().getComponent<Picture>();
}

void touchButtonListener::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
