#pragma once

#include "game/Game.h"

namespace engine {
class WidgetGroup;
}

namespace Brackwater::UI {

/// Takes a canvas of controls out of the picture while the game is paused, and brings it back as the game resumes:
/// under the dimmed page of the pause menu its buttons would still stand out. It fades the canvas through a
/// `WidgetGroup` rather than switching it off, so that what runs on it, and what it shows or hides by itself, go on.
class HiddenWhilePaused : public engine::Component {
protected:
    void onCreate() override;
    void onEnable() override;

private:
    void hide();
    void bringBack();

    Ref<engine::WidgetGroup> group;
    bool hidden = false;
    float shownAlpha = 1;  ///< The group's own, kept while hidden.
};

}  // namespace Brackwater::UI
