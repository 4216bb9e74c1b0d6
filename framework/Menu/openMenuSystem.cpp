#include "framework/Menu/openMenuSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Menu/customActionOpenMenuSystem.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void openMenuSystem::openOrCloseMenu(bool state) {
    if (!openMenuEnabled) return;
    if (!mainMenuPause) getPauseManager();
    if (!mainMenuPause) {
        // The two blanks are the message's own.
        Log::warning(
            "WARNING: no player assigned in open menu system, make sure to assign it or send it through events to the "
            " function set current player");
        return;
    }
    Component::restart(menuCoroutine, openOrCloseMenuRoutine(state));
}

Routine openMenuSystem::openOrCloseMenuRoutine(bool state) {
    menuOpened = state;
    const float delay = state ? openMenuDelay : closeMenuDelay;
    if (useCustomActionOpenMenuSystem) {
        co_await seconds(delay);
        // The action toggles: a close that comes before the open has run must not open it, nor a second open close it.
        if (state == menuShown) co_return;
        menuShown = state;
        if (mainCustomActionOpenMenuSystem) mainCustomActionOpenMenuSystem->openOrCloseMenu(state, currentPlayer);
        co_return;
    }

    if (state) {
        if (pauseEscapeMenuKey)
            mainMenuPause->setPauseGameInputPausedState(true);
        else
            mainMenuPause->setCurrentOpenMenuSystem(Ref<openMenuSystem>(this));
        mainMenuPause->setChangeBetweenIngameMenuPausedState(true);
        if (ignoreBlurMenu) mainMenuPause->setIgnoreBlurPanelActiveState(true);
    }
    co_await seconds(delay);

    if (!menuOpened) mainMenuPause->setOpenOrClosePlayerOpenMenuByNamePausedState(false);
    if (openPauseMenu) {
        mainMenuPause->openOrClosePauseMenuByName(menuToOpenName, menuOpened);
        mainMenuPause->setOpenOrClosePauseMenuExternallyPausedState(menuOpened);
        mainMenuPause->setPauseScreenWithoutPausingGameState(menuOpened);
    } else if (menuOpened != menuShown) {
        // Opening by name toggles: a close that came before the menu opened leaves it shut, a second open leaves it
        // open.
        mainMenuPause->openPlayerOpenMenuByName(menuToOpenName);
    }
    menuShown = menuOpened;

    if (menuOpened) {
        mainMenuPause->setOpenOrClosePlayerOpenMenuByNamePausedState(true);
        co_return;
    }
    releasePlayerInput();
}

void openMenuSystem::releasePlayerInput() {
    if (pauseEscapeMenuKey)
        mainMenuPause->setPauseGameInputPausedState(false);
    else
        mainMenuPause->setCurrentOpenMenuSystem(nullptr);
    mainMenuPause->setChangeBetweenIngameMenuPausedState(false);
    if (ignoreBlurMenu) mainMenuPause->setIgnoreBlurPanelActiveState(false);
}

void openMenuSystem::menuClosedElsewhere(const std::string& menuName) {
    // A close of its own is on its way already (menuOpened is false then), and a pause screen is not a player menu.
    if (openPauseMenu || useCustomActionOpenMenuSystem || !menuOpened || !menuShown || menuName != menuToOpenName)
        return;
    if (!mainMenuPause) return;
    menuCoroutine.stop();
    menuOpened = false;
    menuShown = false;
    mainMenuPause->setOpenOrClosePlayerOpenMenuByNamePausedState(false);
    releasePlayerInput();
}

void openMenuSystem::closeMenuIfOpened() {
    if (menuOpened) closeMenu();
}

void openMenuSystem::setCurrentPlayer(Ref<SceneObject> newPlayer) {
    currentPlayer = newPlayer;
    mainMenuPause = nullptr;
    getPauseManager();
}

void openMenuSystem::getPauseManager() {
    if (!currentPlayer) return;
    if (const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>())
        mainMenuPause = hub->mainPauseManager;
}

void openMenuSystem::stopOpenOrCloseMenuCoroutine() {
    menuCoroutine.stop();
}

}  // namespace Velmora
