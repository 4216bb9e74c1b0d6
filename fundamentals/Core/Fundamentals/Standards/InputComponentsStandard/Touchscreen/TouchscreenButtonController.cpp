/*
 * Drives the virtual input from pointer events. onStart adds a PointerCallbacks to the button's
 * own object; a pointer going down presses at once, while one coming up starts a routine that
 * waits for the next frame before it releases.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenButtonController.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/PointerCallbacks.h"

using namespace engine;

namespace Fundamentals {

void TouchscreenButtonController::onStart() {
    button = getComponent<Button>();
    PointerCallbacks& receiver = object().addComponent<PointerCallbacks>();
    receiver.onDown.subscribe(this, [this] { press(); });
    receiver.onUp.subscribe(this, [this] { start(releaseAfterAFrame()); });
}

void TouchscreenButtonController::press() {
    VirtualInput->setIsPressed(true);
}

Routine TouchscreenButtonController::releaseAfterAFrame() {
    co_await nextFrame();
    VirtualInput->setIsPressed(false);
}

}  // namespace Fundamentals
