#pragma once

#include "engine/Input/Input.h"
#include "framework/Framework.h"

namespace engine {
class Canvas;
class Widget;
}  // namespace engine

namespace Velmora {

class menuPause;

/// The base of a full-screen in-game menu panel. The player's pause manager makes it from its template and links the
/// two; opening or closing the panel tells the pause manager, so that menu mode, time, blur and HUD follow. The panel
/// can also be dragged with the pointer, switch sub-panels from buttons and step to the next or previous menu.
class ingameMenuPanel : public engine::Component {
public:
    /// A sub-panel switched from a button.
    struct menuPanelInfo {
        std::string Name;
        Ref<SceneObject> mainPanel;
        Ref<SceneObject> disabledPanel;  ///< Shown while the main panel is hidden; may be empty.
        Ref<SceneObject> mainPanelButton;  ///< The button that names the record.
    };

    std::string menuPanelName;  ///< The pause manager's in-game menu and player menu of this name belong to it.
    Ref<SceneObject> menuPanelObject;  ///< Shown while open.
    bool useBlurUIPanel = false;
    bool activateEventsOnOpenState = false;  ///< Let the pause manager fire the menu's open and close lists.
    bool setSortOrderOnOpenCloseMenu = false;
    int sortOrderOnMenuOpened = 0;
    int sortOrderOnMenuClosed = 0;
    Ref<engine::Canvas> mainCanvas;
    bool useEventsOnOpenClostMenu = false;
    CallbackList<> eventOnOpenMenu;
    CallbackList<> eventOnCloseMenu;

    // Dragging.
    bool movePanelsEnabled = false;
    Ref<engine::Widget> mainPanelToMoveTransform;  ///< Follows the pointer and carries the dragged panel.
    float screenLimitOffset = 20;  ///< Pixels kept from every edge of the screen.
    bool useScreenLimitOffsets = false;
    float leftScreenLimitOffset = 0;  ///< Pixels, added to `screenLimitOffset`.
    float rightScreenLimitOffset = 0;
    float upScreenLimitOffset = 0;
    float downScreenLimitOffset = 0;

    // Sub-panels.
    bool enableDisablePanelsEnabled = false;
    List<menuPanelInfo> menuPanelInfoList;

    // Run-time state.
    bool menuPanelOpened = false;
    Ref<menuPause> pauseManager;
    bool pauseManagerLocated = false;
    bool movingPanelActive = false;
    Ref<engine::Widget> currentPanelToMove;
    Ref<Transform> previousParent;
    Vec2 screenLimit;  ///< Pixels of the screen.
    Vec3 newPosition;
    bool touchPlatform = false;
    engine::Touch currentTouch;  ///< The pointer that placed the carrier last.

    /// Closes the panel if it is open.
    virtual void closeMenuPanelIfOpened();
    /// Derived panels call this first, then fill or clear their own content.
    virtual void openOrCloseMenuPanel(bool state);
    /// Run after every opening.
    virtual void openMenuPanelState() {}
    /// Run after every closing.
    virtual void closeMenuPanelState() {}
    /// Run when the pause manager links the panel; derived panels fetch their player's pieces here.
    virtual void initializeMenuPanel() {}

    /// Opens a closed panel and closes an open one.
    void openOrCloseMenuFromTouch();
    /// Links the panel to its player's pause manager.
    void setPauseManager(Ref<menuPause> newPauseManager);
    void openNextPlayerOpenMenu();
    void openPreviousPlayerOpenMenu();
    void closePlayerMenuByName(const std::string& menuName);
    void checkEventsOnStateChange(bool state);

    void enableMovePanel(Ref<engine::Widget> panelToMove);
    void disableMovePanel();
    /// Puts the carrier under the pointer, inside the screen's margins.
    void updatePanelPosition();
    void updateSystem() { updatePanelPosition(); }
    void stopUpdateCoroutine();

    void toggleMenuPanelActiveState(Ref<SceneObject> buttonObject);
    void setMenuPanelActiveState(bool state, Ref<SceneObject> buttonObject);
    void setMenuPanelActive(Ref<SceneObject> buttonObject) { setMenuPanelActiveState(true, buttonObject); }
    void setMenuPanelDeactive(Ref<SceneObject> buttonObject) { setMenuPanelActiveState(false, buttonObject); }
    void openOrCloseAllMenuPanels(bool state);

private:
    /// The link is tested again before each use, as the pause manager may be gone.
    bool checkPauseManager();
    menuPanelInfo* panelOfButton(Ref<SceneObject> buttonObject);
    Routine updatePanelRoutine();

    RoutineHandle updateCoroutine;
};

}  // namespace Velmora
