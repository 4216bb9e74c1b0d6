#pragma once

#include "framework/Menu/menuPause.h"

namespace Velmora {

/// The main menu of the home scene: its screens, opened one at a time by name (Escape opens the main one), and the
/// way into the levels through the loading screen. Unlike a pause manager it leaves time, the cursor and the gamepad
/// alone, but for a home scene reached from a paused game, which runs at time scale 1 again.
class homeMenu : public engine::Component {
public:
    std::string mainMenuName = "Main Menu";  ///< The screen that Escape opens.
    List<menuPause::submenuInfo> submenuInfoList;
    bool useInitialUIElementSelected = false;
    Ref<SceneObject> initialUIElementSelected;  ///< Selected at the start, as for a gamepad.

    // Scene changes, through the loading screen when it is used.
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";

    bool subMenuActive = false;  ///< A screen marked `isSubMenu` is open.

    /// Opening closes every other screen first. A name that no screen has does nothing.
    void openOrClosePauseMenuByName(const std::string& menuName, bool open);
    void openPauseMenuByName(const std::string& menuName) { openOrClosePauseMenuByName(menuName, true); }
    void closePauseMenuByName(const std::string& menuName) { openOrClosePauseMenuByName(menuName, false); }
    /// Closes every screen; `subMenuActive` stays as it was.
    void disableMenuList();
    void enterSubMenu() { subMenuActive = true; }
    void exitSubMenu() { subMenuActive = false; }
    void loadScene(int sceneNumber);
    void confirmExit();

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Velmora
