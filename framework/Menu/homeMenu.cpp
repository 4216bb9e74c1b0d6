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
    if (Input::wasPressed(Key::Escape)) openOrClosePauseMenuByName(mainMenuName, true);
}

void homeMenu::openOrClosePauseMenuByName(const std::string& menuName, bool open) {
    const int found = indexOfName(submenuInfoList, menuName);
    if (found < 0) return;

    if (open)
        for (int index = 0; index < submenuInfoList.count(); ++index)
            if (index != found) closeOtherMenu(submenuInfoList[index]);

    // The list may change under the events, so the record is looked up again after them.
    if (open)
        submenuInfoList[found].eventOnOpen();
    else
        submenuInfoList[found].eventOnClose();
    menuPause::submenuInfo* menu = findByName(submenuInfoList, menuName);
    if (!menu) return;

    if (menu->menuGameObject) menu->menuGameObject->setActive(open);
    menu->menuOpened = open;
    if (menu->isSubMenu) subMenuActive = open;
}

void homeMenu::closeOtherMenu(menuPause::submenuInfo& menu) {
    if (menu.menuGameObject && menu.menuGameObject->active()) menu.menuGameObject->setActive(false);
    if (!menu.menuOpened) return;
    menu.menuOpened = false;
    if (menu.useEventOnClose && menu.eventOnClose.authoredCount() + menu.eventOnClose.listenerCount() > 0)
        menu.eventOnClose();
    if (menu.isSubMenu) subMenuActive = false;
}

void homeMenu::disableMenuList() {
    const bool subMenuWasActive = subMenuActive;
    for (int index = 0; index < submenuInfoList.count(); ++index) closeOtherMenu(submenuInfoList[index]);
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
