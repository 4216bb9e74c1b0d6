#pragma once

#include "engine/Ui/Control.h"

namespace engine {

/// Calls `onClick` when a press on it ends on it. It needs a picture that takes the pointer, on it or below it.
class Button : public Control {
public:
    CallbackList<> onClick;
    /// A tap that lands over it on a card that came by itself, unasked, works it once the card has gone, however long
    /// after the card came: for a button that a player reaches for whatever comes up, such as the one that pauses.
    bool worksThroughCards = false;

    /// Raised before any button's own list: the place for a click sound.
    static Event<Ref<Button>> anyClicked;

    /// As if the user had clicked; does nothing while it is hidden or cannot be used.
    void click();

protected:
    void onPointerClick(PointerEvent& event) override;
};

}  // namespace engine
