#pragma once

#include "framework/Framework.h"

namespace Velmora {

class menuPause;

/// The base of a full-screen in-game menu panel. The player's pause manager makes it from its template and links the
/// two; opening or closing the panel tells the pause manager, so that menu mode, time, blur and HUD follow.
class ingameMenuPanel : public engine::Component {
public:
    std::string menuPanelName;  ///< The pause manager's in-game menu and player menu of this name belong to it.
    Ref<SceneObject> menuPanelObject;  ///< Shown while open.
    bool menuPanelOpened = false;
    Ref<menuPause> pauseManager;
    bool pauseManagerLocated = false;

    /// Opens a closed panel and closes an open one.
    void openOrCloseMenuFromTouch();
    /// Links the panel to its player's pause manager.
    void setPauseManager(Ref<menuPause> newPauseManager);
    /// A hook for derived panels, which fetch their player's pieces here.
    virtual void initializeMenuPanel() {}
};

}  // namespace Velmora
