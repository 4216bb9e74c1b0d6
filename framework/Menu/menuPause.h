#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Canvas;
class Label;
class Material;
class Picture;
struct PointerEvent;
class Widget;
class WidgetGroup;
}  // namespace engine

namespace Velmora {

class editControlPosition;
class gameManager;
class ingameMenuPanel;
class inputManager;
class mouseCursorController;
class openMenuSystem;
class playerHealthBarManagementSystem;
class playerPickupIconManager;
class playerScreenObjectivesSystem;
class playerWeaponsManager;
class timeBullet;

/// One player's pause and menu manager. Place it on the object above the character, point it at the player's pieces
/// and switch `menuPauseEnabled` on: it then owns the time scale while paused, the system cursor, the camera rig's
/// pause, the full-screen fade, the blur behind menus, the named pause menus (pause, death and option screens), the
/// in-game menus (inventory, map and the like) with the menu mode they put the player in, and the HUD switches.
/// A menu's open and close is bound either through a player menu's event list or through its panel, never both:
/// both are toggles, so binding both opens and at once closes it again.
class menuPause : public engine::Component {
public:
    /// The cursor and the camera rig as the nested menus left them.
    struct cursorStateInfo {
        bool currentVisible = false;
        bool previousVisible = false;
        bool currentCameraEnabled = false;
        bool previousCameraEnabled = false;
    };

    /// A named screen of the pause menu: the pause menu itself, the death menu or an option screen.
    struct submenuInfo {
        std::string Name;  ///< Compared exactly.
        Ref<SceneObject> menuGameObject;
        bool isSubMenu = false;  ///< An option screen: while it is open, the pause input returns to the pause menu.
        bool setSelectedUIGameObjectOnOpenMenu = false;
        Ref<SceneObject> UIGameObjectToSelectOnOpenMenu;  ///< Selected for the gamepad when the menu opens.
        bool menuOpened = false;
        CallbackList<> eventOnOpen;
        CallbackList<> eventOnClose;
        bool useEventOnClose = false;  ///< Fire `eventOnClose` also when another menu closes this one.
    };

    /// Opens the named screen of `list` and closes the others, or closes it, and keeps `subMenuActive` with it. Answers
    /// the screen's record, looked up again after its events (they may change the list), or null.
    static submenuInfo* openOrCloseMenuOfList(List<submenuInfo>& list, const std::string& menuName, bool open,
                                              bool& subMenuActive);
    /// Closes a screen for another one; its close list fires only where it asks for that and has listeners.
    static void closeMenuOfList(submenuInfo& menu, bool& subMenuActive);

    /// An entry of the cycle of player menus that the menu input opens.
    struct playerMenuInfo {
        std::string Name;  ///< Joins it to the in-game menu and the panel of the same name.
        bool menuCanBeUsed = true;
        Ref<ingameMenuPanel> mainIngameMenuPanel;
        bool mainIngameMenuPanelAssigned = false;
        CallbackList<> currentMenuEvent;  ///< Opens or closes the menu: a toggle.
    };

    /// The record of one in-game menu panel: its template, its panel, and what opening it does.
    struct ingameMenuInfo {
        std::string Name;
        bool canUsePreviousNextMenuButtons = true;  ///< While it is open, the next and previous inputs may leave it.
        bool menuOpened = false;
        bool useMenuCanvasGroup = false;
        Ref<engine::WidgetGroup> menuCanvasGroup;  ///< Found when the panel is made.
        Ref<SceneObject> menuPanelGameObject;
        Ref<SceneObject> menuPanelPrefab;
        Ref<ingameMenuPanel> mainIngameMenuPanel;
        bool mainIngameMenuPanelAssigned = false;
        bool setCustomTimeScale = false;
        float customTimeScale = 0;
        bool pauseAIWhenOpenMenu = false;
        int pauseCharacterPriority = 1;
        bool setNewMouseCursorControllerSpeed = false;
        float newMouseCursroControllerSpeed = 0;  ///< Of the gamepad cursor while open.
        bool useEventOnOpenClose = false;
        CallbackList<> eventOnOpen;
        CallbackList<> eventOnClose;
        CallbackList<> closeMenuEvent;  ///< Fired when the pause input closes the menu.
    };

    /// A canvas of the player's screen. The engine's canvas scales itself, so the scaler is the canvas again.
    struct canvasInfo {
        std::string Name;
        Ref<engine::Canvas> mainCanvas;
        Ref<engine::Canvas> mainCanvasScaler;
    };

    // Pausing.
    bool menuPauseEnabled = false;  ///< Off, `pause` does nothing; the scene switches it on.
    bool closeOnlySubMenuIfOpenOnEscape = false;  ///< With a player menu open, the pause input only closes it.
    bool pauseAudioListenerOnGamePaused = true;
    float timeScaleOnGamePaused = 0;
    bool pauseAIWhenPauseMenuOpened = false;
    int pauseCharacterPriority = 1;  ///< AI characters of this priority or below freeze while paused.
    bool ignoreSelectUIOnGamepadOnUINavigation = false;  ///< Opening a menu never moves the gamepad selection.
    std::string mainPauseMenuName = "Pause Menu";
    std::string mainDeathMenuName = "Die Menu";
    bool useEventsOnPauseResume = false;
    CallbackList<> eventOnPauseGame;
    CallbackList<> eventOnResumeGame;
    List<submenuInfo> submeneInfoList;
    bool showDebugPrint = false;

    // The fade from black.
    bool fadeScreenActive = true;
    float fadeScreenSpeed = 2;  ///< Seconds that the fade takes.

    // Death and leaving the level.
    bool activateDeathMenuWhenPlayeDies = true;
    Ref<engine::Label> deathCauseText;  ///< On the death menu: what dealt the killing blow, hidden when unknown.
    int sceneNumberForHomeMenu = 0;  ///< Build index of the home scene.
    bool saveGameAutomaticallyOnReturnToHome = false;
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";
    bool useCustomSceneIndexOnRestartGame = false;
    int customSceneIndexOnRestartGame = 0;

    // The help panels, on F1 and F2.
    bool inputHelpMenuEnabled = false;
    Ref<SceneObject> inputHelpMenuGameObject;
    bool mechanicsHelpMenuEnabled = false;
    Ref<SceneObject> mechanicsHelpMenuGameObject;

    // The blur behind menus.
    bool blurPanelEnabled = true;
    bool useBlurUIPanelOnPause = false;
    bool useBlurUIPanelOnPlayerMenu = false;
    Ref<SceneObject> blurUIPanel;
    Shared<engine::Material> blurUIPanelMaterial;  ///< The blur strength is its "_Size".
    Ref<engine::Picture> blurUIPanelImage;  ///< Its alpha tints the blur.
    Ref<Transform> blurUIPanelParent;  ///< Where the panel lives while hidden.
    float blurUIPanelValue = 4.4f;  ///< Strength when shown.
    float blurUIPanelSpeed = 10;  ///< Strength per second.
    float blurUIPanelAlphaValue = 120;  ///< Alpha when shown, in 0-255 units.
    float blurUIPanelAlphaSpeed = 10;  ///< Alpha units per second.

    float timeToResetCursorAfterDisable = 0.1f;  ///< Seconds within which a cursor hidden between menus locks again.

    // In-game menus.
    List<playerMenuInfo> playerMenuInfoList;  ///< In cycle order.
    List<ingameMenuInfo> ingameMenuInfoList;
    bool useDefaultPlayerMenuNameToOpen = false;
    std::string defaultPlayerMenuNameToOpen;
    bool defaultPlayerMenuInputEnabled = true;
    bool changeBetweenMenusInputEnabled = true;
    bool useCanvasGroup = false;
    float fadeOnPanelSpeed = 0;  ///< Alpha per second while a panel closes; 0 never fades.
    float fadeOffPanelSpeed = 0;  ///< Alpha per second while a panel opens; 0 never fades.
    List<Ref<SceneObject>> touchZoneList;  ///< Hidden in menu mode.
    CallbackList<bool> eventToEnableOrDisableAllPlayerHUD;
    CallbackList<bool> eventToEnableOrDisableSecondaryPlayerHUD;
    CallbackList<bool> eventToEnableOrDisableAllVehicleHUD;
    List<canvasInfo> canvasInfoList;

    // The scene's pieces.
    Ref<SceneObject> touchPanel;  ///< The root of the touch controls.
    Ref<SceneObject> pauseMenu;
    Ref<Transform> pauseMenuParent;  ///< The blur goes here behind the pause menu.
    Ref<engine::Picture> blackBottomImage;  ///< The full-screen fade.
    Ref<gameManager> mainGameManager;  ///< Found in the scene when unset.
    Ref<inputManager> input;  ///< Found in the scene when unset.
    Ref<mouseCursorController> mouseCursorControllerManager;  ///< Found in the scene when unset.
    Ref<playerInputManager> playerInput;
    Ref<timeBullet> timeManager;
    Ref<playerWeaponsManager> mainWeaponsManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<editControlPosition> editControlPositionManager;  ///< The touch-layout editor.
    Ref<SceneObject> dynamicUIElementsParent;  ///< Parent of the on-screen world markers.
    Ref<engine::Canvas> mainCanvas;
    Ref<engine::Widget> mainCanvasRectTransform;
    Ref<engine::Canvas> mainCanvasScaler;
    Ref<engine::Camera> mainCanvasCamera;  ///< Draws the player's canvases in split screen.
    Ref<playerHealthBarManagementSystem> mainPlayerHealthBarManager;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    Ref<playerPickupIconManager> mainPlayerPickupIconManager;

    // Run-time state.
    bool gamePaused = false;
    bool dead = false;  ///< No pause while dead.
    bool subMenuActive = false;
    bool playerMenuActive = false;
    bool usingSubMenu = false;  ///< Menu mode.
    bool usingDevice = false;  ///< The player uses a device or controls something else.
    bool usingPointAndClick = false;
    bool useTouchControls = false;  ///< The input layer sets it when it switches between touch and keys.
    bool usingTouchControlsPreviously = false;
    bool regularTimeScaleActive = true;  ///< The time scale is 1: timers, fades and blur read scaled time.
    bool pauseCalledFromGameManager = false;  ///< Another player paused: only that player may resume.
    bool pauseGameInputPaused = false;  ///< While set, the pause input does nothing.
    bool openOrClosePauseMenuExternallyPaused = false;
    bool openMenuSystemAssigned = false;
    Ref<openMenuSystem> currentOpenMenuSystem;  ///< A level menu opener that holds the pause input.
    bool mouseButtonPressPaused = false;  ///< A click does not hide the cursor.
    bool ignoreHideCursorOnClickActive = false;
    bool ignoreBlurPanelActive = false;
    bool ignoreSetSelectedGameObjectOnUIByGamepad = false;
    bool previousMenuUsingUINavigationActive = false;
    bool checkLockCursorBetweenMenus = false;
    float lastTimeCursorDisabled = 10;
    bool blurUIPanelActive = false;
    Color alpha = Color::black;  ///< The colour of the fade image; the fade drives its alpha.
    float fadeScreenDirection = -1;
    float fadeScreenTarget = 0;
    bool inputHelpMenuEnabledState = false;
    bool mechanicsHelpMenuEnabledState = false;
    cursorStateInfo cursorState;
    int currentPlayerMenuInfoIndex = 0;
    bool changeBetweenIngameMenuPaused = false;
    bool openOrClosePlayerOpenMenuByNamePaused = false;  ///< While set, menus cannot be opened by name.
    bool ignoreChangeHUDElements = false;  ///< While set, menu mode leaves the HUD alone.
    bool ignoreDisableTouchZoneList = false;

    // Pausing.
    /// Pauses or resumes the game: time, audio, cursor, camera, menus and the player.
    void pause();
    /// The pause menu's buttons: from an option screen back to the pause menu, else `pause`.
    void pauseGame();
    void inputPauseGame();
    /// Resumes from a gamepad; never starts a pause.
    void inputReturnPauseGameFromGamepad();
    /// Pauses or resumes this player's game on behalf of the game manager, when another player paused.
    void setMenuPausedState(bool state);
    void setPauseGameInputPausedState(bool state) { pauseGameInputPaused = state; }
    bool isMenuPaused() const { return gamePaused; }
    /// The game manager's pause, which any player may have caused.
    bool isGamePaused() const;
    void checkEventOnPauseResumeGame(bool paused);

    // Time.
    /// Sets the game's time scale and, unless it stops time, a physics step that keeps pace with it.
    void setTimeScale(float timeScale);
    /// Scaled while the time scale is 1, else unscaled, so that menus keep their pace in slow motion and pause.
    float getDeltaTime() const;
    float getTimeTime() const;
    bool isRegularTimeScaleActive() const { return regularTimeScaleActive; }

    // The cursor.
    /// Shows and frees the system cursor, or hides and locks it; a cursor shown for an outer menu stays.
    void showOrHideCursor(bool show);
    static bool isCursorVisible();
    static void setCursorVisibleState(bool state);
    /// True confines and then locks it; false frees it.
    static void setCursorLockState(bool state);
    void setCurrentCursorState(bool state) { cursorState.currentVisible = state; }
    void setPreviousCursorState(bool state) { cursorState.previousVisible = state; }
    void setIgnoreHideCursorOnClickActiveState(bool state) { ignoreHideCursorOnClickActive = state; }
    void setMouseButtonPressPausedState(bool state) { mouseButtonPressPaused = state; }

    // The camera rig.
    /// Pauses or resumes the rig, remembering how it was so that nested menus give it back.
    void changeCameraState(bool usable);
    void changeCursorState(bool state);
    void setCurrentCameraState(bool state) { cursorState.currentCameraEnabled = state; }
    void setPreviousCameraState(bool state) { cursorState.previousCameraEnabled = state; }

    // The pause screens.
    /// Opening closes every other screen first.
    void openOrClosePauseMenuByName(const std::string& menuName, bool open);
    void openPauseMenuByName(const std::string& menuName);
    void closePauseMenuByName(const std::string& menuName);
    void setOpenOrClosePauseMenuExternallyPausedState(bool state) { openOrClosePauseMenuExternallyPaused = state; }
    void disableMenuList();
    void enterSubMenu() { subMenuActive = true; }
    void exitSubMenu() { subMenuActive = false; }
    /// Shows a pause screen while the game runs on.
    void setPauseScreenWithoutPausingGameState(bool state);

    // Blur and fade.
    void changeBlurUIPanelValue(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel);
    void resetPauseMenuBlurPanel();
    void setIgnoreBlurPanelActiveState(bool state) { ignoreBlurPanelActive = state; }
    /// From black.
    void activateFadePanelBackgroundIn();
    /// To black.
    void activateFadePanelBackgroundOut();

    // Life and leaving the level.
    void death();
    /// Names on the death menu what dealt the killing blow, "Killed by a swordsman", from the name that its health
    /// gives it as an enemy; a death of no known source, or at the player's own hand, names nothing.
    void setDeathCause(Ref<SceneObject> attacker);
    void getUp();
    void restart();
    void confirmGoToHomeMenu();
    void confirmExit();
    void stopEditorOrGame();
    static std::string getCurrentActiveScene();
    /// The save system keeps this index.
    static int getCurrentActiveSceneIndex();
    bool isLoadGameEnabled() const;
    /// The listener's volume, in [0, 1].
    void setGameVolume(float volume);

    // Controls.
    /// The pause menu's switch between touch and keys; it resumes the game.
    void switchControls();
    /// Around full-screen menus: false switches touch controls off for all, true brings them back.
    void checkTouchControls(bool state);
    void enableOrDisableTouchControls(bool state);
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    bool isUsingTouchControls() const { return useTouchControls; }
    void usingDeviceState(bool state) { usingDevice = state; }
    void usingPointAndClickState(bool state) { usingPointAndClick = state; }
    /// Runs the manager's own start-up again.
    void reloadStart();

    // Menu mode, called by the menus of other areas as they open (true) and close.
    void openOrClosePlayerMenu(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel);
    void openPlayerMenuWithBlurPanel(Ref<Transform> blurUIParent);
    void setIngameMenuOpenedState(const std::string& menuName, bool state, bool activateEvents);
    /// Cursor, touch controls, camera, movement and HUD for a menu that the player works in.
    void enableOrDisablePlayerMenu(bool state, bool pausePlayerMovement, bool ignoreActionActiveCheck);
    void usingSubMenuState(bool state);
    /// Switches this player's controls off touch while a menu is open, without the global flags.
    void checkTouchControlsWithoutDisableThem(bool state);

    // Player menus.
    void inputOpenOrClosePlayerMenu();
    void openOrClosePlayerMenu();
    void inputOpenNextPlayerOpenMenu();
    void inputOpenPreviousPlayerOpenMenu();
    void openNextPlayerOpenMenu();
    void openPreviousPlayerOpenMenu();
    /// Whether stepping to the next or previous player menu would now leave the open one for another.
    bool canStepToAnotherPlayerMenu() const;
    /// The open menu of that name closes; another one closes the open menu and opens.
    void openPlayerOpenMenuByName(const std::string& menuName);
    void closePlayerMenuByName(const std::string& menuName);
    /// Toggles the entry: its event list and its panel.
    void activatePlayerMenuInfoEvent(int index);
    void setMenuCanBeUsedState(const std::string& menuName, bool state);
    void setEnabledMenuCanBeUsedState(const std::string& menuName) { setMenuCanBeUsedState(menuName, true); }
    void setDisabledMenuCanBeUsedState(const std::string& menuName) { setMenuCanBeUsedState(menuName, false); }
    void setOpenOrClosePlayerOpenMenuByNamePausedState(bool state) { openOrClosePlayerOpenMenuByNamePaused = state; }
    bool isOpenOrClosePlayerOpenMenuByNamePaused() const { return openOrClosePlayerOpenMenuByNamePaused; }
    void setChangeBetweenIngameMenuPausedState(bool state) { changeBetweenIngameMenuPaused = state; }

    // In-game menu records.
    void checkcreateIngameMenuPanel(const std::string& menuName);
    /// Null when the record has no panel yet.
    Ref<ingameMenuPanel> getIngameMenuPanelByName(const std::string& menuName);
    void checkCloseIngameMenusIfOpened();
    void enableOrDisableCanUsePreviousNextMenuButtonsState(bool state, const std::string& menuName);
    void enableCanUsePreviousNextMenuButtonsState(bool, const std::string& menuName) {
        enableOrDisableCanUsePreviousNextMenuButtonsState(true, menuName);
    }
    void disableCanUsePreviousNextMenuButtonsState(bool, const std::string& menuName) {
        enableOrDisableCanUsePreviousNextMenuButtonsState(false, menuName);
    }

    // HUD and screen.
    /// Shows or hides health sliders, objective markers, pickup icons and the dynamic interface.
    void enableOrDisableDynamicElementsOnScreen(bool state);
    void pauseOrResumeShowHealthSliders(bool state);
    void pauseOrResumeShowObjectives(bool state);
    void pauseOrResumeShowIcons(bool state);
    void enableOrDisableDynamicUIElementsParent(bool state);
    void enableOrDisablePlayerHUD(bool state) { eventToEnableOrDisableAllPlayerHUD(state); }
    void enableOrDisableSecondaryPlayerHUD(bool state) { eventToEnableOrDisableSecondaryPlayerHUD(state); }
    void enableOrDisableVehicleHUD(bool state) { eventToEnableOrDisableAllVehicleHUD(state); }
    void checkEnableOrDisableTouchZoneList(bool state);
    void setIgnoreDisableTouchZoneListState(bool state) { ignoreDisableTouchZoneList = state; }
    void setIgnoreChangeHUDElementsState(bool state) { ignoreChangeHUDElements = state; }
    void checkUpdateReticleActiveState(bool state);

    // Cursor and controls of menus.
    void showOrHideMouseCursorController(Ref<playerInputManager> newInput, bool state, bool pausingGame);
    void showOrHideMouseCursorController(bool state);
    void setMouseCursorControllerSpeedOnGameValue(float value);
    void setOriginalMouseCursorControllerSpeedOnGameValue();
    /// Shows or hides the on-screen touch controls of this player only.
    void enableOrDisableTouchControlsExternally(bool state);
    /// Asks the touch-layout editor to collect the buttons again from the input manager's flat table.
    void updateTouchButtonsComponents();
    bool isUsingGamepad() const;
    /// Selects the widget for the gamepad after two frame ends, once the menu has settled.
    void setSelectedUIGameObject(Ref<SceneObject> object);
    void setCurrentOpenMenuSystem(Ref<openMenuSystem> newOpenMenuSystem);

    // Canvases.
    /// Adds a record for the canvas unless it is listed.
    void addNewCanvasToList(Ref<engine::Canvas> canvas);
    /// By identity; a null canvas is never listed.
    bool isCanvasAlreadyOnInfoList(Ref<engine::Canvas> canvas) { return getCanvasInfoListByCanvasObject(canvas); }
    /// Null when the canvas is not listed. The pointer lasts until the list changes.
    canvasInfo* getCanvasInfoListByCanvasObject(Ref<engine::Canvas> canvas);
    const List<canvasInfo>& getCanvasInfoList() const { return canvasInfoList; }
    Ref<engine::Canvas> getMainCanvas() const { return mainCanvas; }
    Ref<engine::Canvas> getMainCanvasScaler() const { return mainCanvasScaler; }
    Ref<engine::Camera> getMainCanvasCamera() const { return mainCanvasCamera; }
    Vec2 getMainCanvasSizeDelta() const;
    /// The main canvas is drawn for a camera rather than over the screen.
    bool isUsingScreenSpaceCamera() const;
    /// Hands the canvas size and mode to the player's camera.
    void setCanvasInfo(bool creatingCharactersOnEditor);
    Ref<Transform> getMainCameraTransform();
    Ref<SceneObject> getPlayerControllerGameObject() const;

    // Passed on to the player controller.
    void setHeadBobPausedState(bool state);
    void setAnimatorUnscaledTimeState(bool state);
    int getCurrentIdleID() const;
    void setCurrentIdleIDValue(int value);
    void updateIdleIDOnAnimator();
    void setUsingDeviceState(bool state);

    // Scene setup.
    void saveGameInfoFromEditor(const std::string& infoTypeName);
    /// Scene setup; in the game it only sets the flag.
    void setUseTouchControlsStateFromEditor(bool state);
    void updateComponent() {}

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    // Pausing, in the order of its steps.
    void closeOpenIngameMenus();
    void sharePauseWithGameManager();
    void applyPausedTimeAndScreen();
    void applyResumedTimeAndScreen();
    void tellPlayerOfPause();
    void handGamepadCursorOnPause();
    void handIgnoreSelectionToGamepadCursor();
    void lockAndHideCursor();
    void setFadeImage(float value, bool enabled);
    void applyFadeColour();
    void selectOnOpenedMenu(const submenuInfo& menu);
    void loadLevel(int sceneIndex);
    bool inGameWindowOpened() const;
    void checkClickHidesCursor();
    void checkHelpPanels();
    void runFade();
    void initialize();
    Routine blurRoutine(bool state);
    /// The death menu comes unasked, under a player who may be firing: its buttons take no press until it can have
    /// been seen and no mouse button or finger has been down for as long, and a press under way as it comes ends
    /// without a click.
    void holdDeathMenuButtons();
    void setDeathMenuButtonsUsable(bool usable);
    Routine releaseDeathMenuButtons();
    bool admitsDeathMenuPress(const engine::PointerEvent& event) const;

    // In-game menus.
    void moveMenuMode(bool state, bool pausePlayerMovement, bool ignoreActionActiveCheck);
    void fadeInGameMenuPanel(int menuIndex, bool closing);
    Routine fadePanelRoutine(int menuIndex, float target, float speed, bool closing);
    void createIngameMenuPanel(int index);
    void setIngameMenuPanelOnPlayerMenuInfoList(Ref<ingameMenuPanel> panel);
    void stepToUsableMenu(int direction);
    bool anyOpenMenuForbidsCycling() const;
    Routine selectUIGameObjectRoutine(Ref<SceneObject> object, bool gamepad);

    RoutineHandle blurCoroutine;
    RoutineHandle deathMenuButtonsCoroutine;
    bool deathMenuCursorResting = false;  ///< The mouse has not moved since the death menu came up.
    float deathMenuMouseQuiet = 0;  ///< Real seconds since a mouse button was last held over the death menu.
    RoutineHandle selectionCoroutine;
    List<RoutineHandle> panelFadeRoutines;  ///< By the index of the in-game menu record.
};

}  // namespace Velmora
