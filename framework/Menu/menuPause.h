#pragma once

#include "framework/Framework.h"

namespace engine {
class Canvas;
}

namespace Velmora {

class editControlPosition;

/// One player's pause and menu manager: the pause state, the cursor and the named menus.
class menuPause : public engine::Component {
public:
    /// A canvas of the player's screen. The engine's canvas scales itself, so the scaler is the canvas again.
    struct canvasInfo {
        std::string Name;
        Ref<engine::Canvas> mainCanvas;
        Ref<engine::Canvas> mainCanvasScaler;
    };

    bool gamePaused = false;
    bool useTouchControls = false;  ///< The input layer sets it when it switches between touch and keys.
    bool usingDevice = false;  ///< The player uses a device or controls something else: the pause menu stays shut.
    Ref<editControlPosition> editControlPositionManager;  ///< The touch-layout editor.
    Ref<engine::Canvas> mainCanvas;
    Ref<engine::Camera> mainCanvasCamera;  ///< Draws the player's canvases in split screen.
    List<canvasInfo> canvasInfoList;

    /// Runs the manager's own start-up again.
    void reloadStart();
    /// Scene setup; in the game it only sets the flag.
    void setUseTouchControlsStateFromEditor(bool state);
    /// Asks the touch-layout editor to collect the buttons again from the input manager's flat table.
    void updateTouchButtonsComponents();
    /// Adds a record for the canvas unless it is listed.
    void addNewCanvasToList(Ref<engine::Canvas> canvas);
    /// Null when the canvas is not listed. The pointer lasts until the list changes.
    canvasInfo* getCanvasInfoListByCanvasObject(Ref<engine::Canvas> canvas);
    /// Pauses or resumes this player's game as if its pause input had been pressed, on behalf of the game manager.
    void setMenuPausedState(bool state);
    /// Hands the canvas size and mode to the player's camera.
    void setCanvasInfo(bool creatingCharactersOnEditor);
    /// Shows or hides health sliders, objective markers, pickup icons and the dynamic interface.
    void enableOrDisableDynamicElementsOnScreen(bool state);
    /// Sets the game's time scale and, unless it stops time, a physics step that keeps pace with it.
    void setTimeScale(float timeScale);
    bool regularTimeScaleActive = true;  ///< The time scale is 1.

    /// The system cursor, class-wide.
    static bool isCursorVisible();
    static void setCursorVisibleState(bool state);
    /// True locks it to the middle of the window; false frees it.
    static void setCursorLockState(bool state);

    bool ignoreChangeHUDElements = false;  ///< While set, HUD changes from elsewhere are ignored.
    CallbackList<bool> eventToEnableOrDisablePlayerHUD;  ///< Shows (true) or hides the whole player HUD.
    void enableOrDisablePlayerHUD(bool state) { eventToEnableOrDisablePlayerHUD(state); }
    bool openOrClosePlayerOpenMenuByNamePaused = false;  ///< While set, menus cannot be opened by name.
    /// Opens or closes a player menu panel, with the background blurred when asked.
    void openOrClosePlayerMenu(bool state, Ref<Transform> panel, bool useBlur);
    /// Records the in-game menu of that name as opened or closed.
    void setIngameMenuOpenedState(const std::string& menuName, bool state, bool activateMenu);
    /// Switches the player's menu mode: input paused and the cursor shown while a menu is open.
    void enableOrDisablePlayerMenu(bool state, bool showMouseCursor, bool pauseInput);

    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    bool usingSubMenu = false;
    bool pauseGameInputPaused = false;  ///< While set, the pause input does nothing.
    CallbackList<bool> eventToEnableOrDisableSecondaryPlayerHUD;  ///< Shows (true) or hides the secondary HUD.
    CallbackList<bool> eventToEnableOrDisableVehicleHUD;  ///< Shows (true) or hides the HUD of a driven vehicle.
    void enableOrDisableSecondaryPlayerHUD(bool state) { eventToEnableOrDisableSecondaryPlayerHUD(state); }
    void enableOrDisableVehicleHUD(bool state) { eventToEnableOrDisableVehicleHUD(state); }
    /// Shows and frees the system cursor, or hides and locks it; a cursor shown before stays with touch controls.
    void showOrHideCursor(bool show);
    /// A state like a sub-menu is on: the controller is told too.
    void usingSubMenuState(bool state);
    /// Shows or hides the on-screen touch controls through the player's input.
    void enableOrDisableTouchControlsExternally(bool state);

private:
    bool cursorPreviouslyVisible = false;
};

}  // namespace Velmora
