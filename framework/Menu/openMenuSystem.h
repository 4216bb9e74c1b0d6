#pragma once

#include "framework/Framework.h"

namespace Velmora {

class customActionOpenMenuSystem;
class menuPause;

/// Opens a named pause screen or player menu for a player from the level, after a delay, and holds the player's pause
/// input while it is open. Bind `setCurrentPlayer` to what tells it the player, such as a trigger.
class openMenuSystem : public engine::Component {
public:
    bool openMenuEnabled = false;
    std::string menuToOpenName;
    bool openPauseMenu = false;  ///< Open a pause screen of that name instead of a player menu.
    float openMenuDelay = 0;  ///< Game seconds.
    float closeMenuDelay = 0;  ///< Game seconds.
    bool pauseEscapeMenuKey = true;  ///< The pause input does nothing while open; otherwise it closes this menu.
    bool useCustomActionOpenMenuSystem = false;
    Ref<customActionOpenMenuSystem> mainCustomActionOpenMenuSystem;  ///< Run instead of opening a menu.
    bool ignoreBlurMenu = false;  ///< No blur behind the menu.

    bool menuOpened = false;
    Ref<SceneObject> currentPlayer;
    Ref<menuPause> mainMenuPause;

    void openOrCloseMenu(bool state);
    void openMenu() { openOrCloseMenu(true); }
    void closeMenu() { openOrCloseMenu(false); }
    void toggleOpenOrCloseMenu() { openOrCloseMenu(!menuOpened); }
    void closeMenuIfOpened();
    /// A new player replaces the old one, and brings its pause manager.
    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    void getPauseManager();
    void stopOpenOrCloseMenuCoroutine();
    /// The player menu that this opened has been closed by another way, such as its own close button: the opener
    /// counts it shut and gives the player's pause input and menu keys back, so that the next press pauses.
    void menuClosedElsewhere(const std::string& menuName);

private:
    Routine openOrCloseMenuRoutine(bool state);
    /// What holding the menu open kept from the player: the pause input, the menu keys and the blur.
    void releasePlayerInput();

    bool menuShown = false;  ///< The open has run after its delay, and the close not yet.

    RoutineHandle menuCoroutine;
};

}  // namespace Velmora
