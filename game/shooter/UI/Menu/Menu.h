/*
 * Shows itself when a scene has loaded or the menu is requested, and turns to other pages through
 * their request events.
 */
#pragma once

#include "game/shooter/UI/Menu/Page.h"

namespace Brackwater::UI::Menu {

/// The first page of the main menu.
class Menu : public Page {
public:
    // Each showing grows the buttons in from nothing, in this order, and uses all three without a
    // test.
    Ref<engine::Button> playButton;
    Ref<engine::Button> settingsButton;
    Ref<engine::Button> exitButton;

    void Subscribe() override { showOn(Events::SceneLoaded, Events::RequestMenu); }

    void OnPlay() { turnTo(Events::RequestMenuWeapon); }
    void OnSettings() { turnTo(Events::RequestMenuSettings); }
    void OnExit();

protected:
    void OnStartShowing() override;
};

}  // namespace Brackwater::UI::Menu
