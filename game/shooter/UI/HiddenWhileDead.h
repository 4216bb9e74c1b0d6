#pragma once

#include "game/Game.h"

namespace engine {
class WidgetGroup;
}

namespace Brackwater::UI {

/// Takes a piece of the fight's display out of the picture once the player has died: under the veil of the death
/// screen a boss's health, the crosshair and the weapons speak of a fight that is over, and stand out round the
/// fallen body. Like `HiddenWhilePaused` it fades its object through a `WidgetGroup`, so that what shows or hides the
/// piece by itself, as a boss's coming does the boss's bar, cannot bring it back; its controls go deaf with it.
/// "Try again" and "Home" load the scene anew, which brings it back.
class HiddenWhileDead : public engine::Component {
protected:
    void onCreate() override;
    void onEnable() override;

private:
    void hide();

    Ref<engine::WidgetGroup> group;
    bool hidden = false;
};

}  // namespace Brackwater::UI
