/*
 * Runs the home scene's menu on the list helpers of `menuPause`, so that both menus open and close
 * their screens by the same rules. Each call hands over this menu's own `subMenuActive`, which the
 * helpers write.
 */
#include "framework/Menu/homeMenu.h"

#include "engine/Audio/Audio.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

void homeMenu::onStart() {
    if (useInitialUIElementSelected) VLM_Utils::setSelectedGameObjectOnUI(false, true, initialUIElementSelected, false);
    engine::Audio::setPaused(false);
    // The physics step stays as it was: only the pause managers of the levels set it.
    Time::setScale(1);
}

void homeMenu::onUpdate() {
    // Escape asks for open each time, so a second press does not close the main screen.
    if (Input::wasPressed(Key::Escape)) openOrClosePauseMenuByName(mainMenuName, true);
}

void homeMenu::openOrClosePauseMenuByName(const std::string& menuName, bool open) {
    menuPause::openOrCloseMenuOfList(submenuInfoList, menuName, open, subMenuActive);
}

void homeMenu::disableMenuList() {
    // Closing an open sub-menu clears the flag, so its value is kept and put back after the sweep.
    const bool subMenuWasActive = subMenuActive;
    for (menuPause::submenuInfo& menu : submenuInfoList) menuPause::closeMenuOfList(menu, subMenuActive);
    subMenuActive = subMenuWasActive;
}

void homeMenu::loadScene(int sceneNumber) {
    VLM_Utils::loadScene(sceneNumber, useLoadScreen, loadScreenScene, sceneToLoadAsyncPrefsName,
                         useLastSceneIndexAsLoadScreen, checkLoadingScreenSceneConfigured, loadingScreenSceneName);
}

void homeMenu::confirmExit() {
    Application::quit();
}

}  // namespace Velmora
