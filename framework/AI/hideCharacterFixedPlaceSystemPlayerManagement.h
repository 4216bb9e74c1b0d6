#pragma once

#include "framework/Framework.h"

namespace Velmora {

class hideCharacterFixedPlaceSystem;

/// The character's side of the hiding places: it knows the place the character last came to, and hands the view
/// inputs to it while the character hides there. Bind the character's hiding-view actions to the `hideInput`
/// operations.
class hideCharacterFixedPlaceSystemPlayerManagement : public engine::Component {
public:
    bool playerHiding = false;
    bool useEventsOnStateChange = false;
    CallbackList<> evenOnStateEnabled;
    CallbackList<> eventOnStateDisabled;
    /// The hiding place the character last came to; it stays set after leaving.
    Ref<hideCharacterFixedPlaceSystem> currentFixedHideSystem;

    void hideInputResetCameraTransform();
    void hideInputSetIncreaseZoomStateByButton(bool state);
    void hideInputSetDecreaseZoomStateByButton(bool state);
    void hideInputSetZoomValueByMouseWheel(bool state);

    void setPlayerHidingState(bool state);
    void checkEventsOnStateChange(bool state);
    void setcurrentFixedHideSystem(Ref<hideCharacterFixedPlaceSystem> newFixedHideSystem);

private:
    bool forwarding() const { return playerHiding && currentFixedHideSystem; }
};

}  // namespace Velmora
