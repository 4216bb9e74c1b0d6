#pragma once

#include "game/Game.h"

namespace Brackwater::UI::Menu {

/// Plays the click of the main menu's buttons.
class MenuSoundManager : public engine::Component {
public:
    Ref<engine::AudioSource> clickSource;

protected:
    void onCreate() override;
};

}  // namespace Brackwater::UI::Menu
