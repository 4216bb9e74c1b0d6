/*
 * Passes the character's view inputs on to the hiding place it last came to, and only while
 * playerHiding is set. The place registers itself through setcurrentFixedHideSystem, which can
 * happen before the character enters, so the reference alone does not mean hiding. The place then
 * applies its own conditions to each input.
 */
#include "framework/AI/hideCharacterFixedPlaceSystemPlayerManagement.h"

#include "framework/AI/hideCharacterFixedPlaceSystem.h"

namespace Velmora {

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputResetCameraTransform() {
    if (forwarding()) currentFixedHideSystem->inputResetCameraTransform();
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetIncreaseZoomStateByButton(bool state) {
    if (forwarding()) currentFixedHideSystem->inputSetIncreaseZoomStateByButton(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetDecreaseZoomStateByButton(bool state) {
    if (forwarding()) currentFixedHideSystem->inputSetDecreaseZoomStateByButton(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetZoomValueByMouseWheel(bool state) {
    if (forwarding()) currentFixedHideSystem->inputSetZoomValueByMouseWheel(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::setPlayerHidingState(bool state) {
    // The flag is set before the events fire, so their handlers already see the new state. The
    // hiding place performs the same two steps itself, in this order.
    playerHiding = state;
    checkEventsOnStateChange(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled();
    else
        eventOnStateDisabled();
}

void hideCharacterFixedPlaceSystemPlayerManagement::setcurrentFixedHideSystem(
    Ref<hideCharacterFixedPlaceSystem> newFixedHideSystem) {
    currentFixedHideSystem = newFixedHideSystem;
}

}  // namespace Velmora
