/*
 * Opens and closes an in-game panel, drags a widget with the pointer and switches sub-panels from
 * buttons. `openOrCloseMenuPanel` stores the new state first, then tells the pause manager, then
 * runs the derived hook and the events, so the later steps can read `menuPanelOpened`. The pause
 * manager is optional: without it the panel still shows and hides. A drag is a coroutine that
 * moves a carrier, with the dragged widget as its child, until `disableMovePanel` ends it.
 */
#include "framework/Menu/ingameMenuPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float dragUpdateInterval = 0.0001f;  ///< Real seconds between moves of a dragged panel.
}  // namespace

// Opening and closing

void ingameMenuPanel::closeMenuPanelIfOpened() {
    if (menuPanelOpened) openOrCloseMenuPanel(false);
}

void ingameMenuPanel::openOrCloseMenuPanel(bool state) {
    menuPanelOpened = state;
    if (menuPanelObject) menuPanelObject->setActive(menuPanelOpened);

    if (checkPauseManager()) {
        pauseManager->openOrClosePlayerMenu(menuPanelOpened, Ref<Transform>(transform()), useBlurUIPanel);
        pauseManager->setIngameMenuOpenedState(menuPanelName, menuPanelOpened, activateEventsOnOpenState);
        pauseManager->enableOrDisablePlayerMenu(menuPanelOpened, true, false);
        pauseManager->checkUpdateReticleActiveState(state);
    }

    // The hooks run once the pause manager knows the new state, and before the panel's own events.
    if (menuPanelOpened)
        openMenuPanelState();
    else
        closeMenuPanelState();
    checkEventsOnStateChange(menuPanelOpened);

    // A drag still running would go on moving the carrier behind a closed panel, so closing ends
    // it and gives the widget back to its former parent.
    if (!menuPanelOpened && movingPanelActive) disableMovePanel();
    if (setSortOrderOnOpenCloseMenu && mainCanvas)
        mainCanvas->sortOrder = menuPanelOpened ? sortOrderOnMenuOpened : sortOrderOnMenuClosed;
}

void ingameMenuPanel::openOrCloseMenuFromTouch() {
    openOrCloseMenuPanel(!menuPanelOpened);
    // Tells the state a second time, now with `true` as the last argument whatever
    // `activateEventsOnOpenState` holds.
    if (checkPauseManager()) pauseManager->setIngameMenuOpenedState(menuPanelName, menuPanelOpened, true);
}

void ingameMenuPanel::checkEventsOnStateChange(bool state) {
    if (!useEventsOnOpenClostMenu) return;
    if (state)
        eventOnOpenMenu();
    else
        eventOnCloseMenu();
}

// The pause manager

void ingameMenuPanel::setPauseManager(Ref<menuPause> newPauseManager) {
    // The link is stored before the hook runs, so a derived panel can reach its player through
    // `pauseManager` there. An empty reference unlinks the panel, and the hook still runs.
    pauseManager = newPauseManager;
    pauseManagerLocated = static_cast<bool>(pauseManager);
    initializeMenuPanel();
}

bool ingameMenuPanel::checkPauseManager() {
    pauseManagerLocated = static_cast<bool>(pauseManager);
    return pauseManagerLocated;
}

void ingameMenuPanel::openNextPlayerOpenMenu() {
    if (checkPauseManager()) pauseManager->openNextPlayerOpenMenu();
}

void ingameMenuPanel::openPreviousPlayerOpenMenu() {
    if (checkPauseManager()) pauseManager->openPreviousPlayerOpenMenu();
}

void ingameMenuPanel::closePlayerMenuByName(const std::string& menuName) {
    if (checkPauseManager()) pauseManager->closePlayerMenuByName(menuName);
}

// Dragging

void ingameMenuPanel::enableMovePanel(Ref<Widget> panelToMove) {
    if (!movePanelsEnabled || movingPanelActive) return;
    screenLimit = VLM_Utils::getScreenResolution();
    touchPlatform = touchJoystick::checkTouchPlatform();
    currentPanelToMove = panelToMove;
    // The carrier goes to the pointer before the widget is attached; the other way round its jump
    // would take the widget along.
    updatePanelPosition();
    if (currentPanelToMove) {
        // Kept for `disableMovePanel`, which hangs the widget back there.
        previousParent = currentPanelToMove->transform().parent();
        if (mainPanelToMoveTransform) currentPanelToMove->transform().setParent(mainPanelToMoveTransform->transform());
    }
    Component::restart(updateCoroutine, updatePanelRoutine());
    movingPanelActive = true;
}

void ingameMenuPanel::disableMovePanel() {
    if (!movePanelsEnabled || !movingPanelActive) return;
    stopUpdateCoroutine();
    if (currentPanelToMove) currentPanelToMove->transform().setParent(previousParent);
    movingPanelActive = false;
}

void ingameMenuPanel::stopUpdateCoroutine() {
    updateCoroutine.stop();
}

Routine ingameMenuPanel::updatePanelRoutine() {
    // Real time, so that the panel follows the pointer also while the game stands.
    while (true) {
        updatePanelPosition();
        co_await realSeconds(dragUpdateInterval);
    }
}

void ingameMenuPanel::updatePanelPosition() {
    if (!mainPanelToMoveTransform) return;
    // The limits are positions in pixels. On a screen 1920 wide with a general margin of 20, a
    // left extra of 30 and a right extra of 100, x stays between 50 and 1800, so a pointer at 1850
    // puts the carrier at 1800.
    const float low = screenLimitOffset;
    const float left = useScreenLimitOffsets ? leftScreenLimitOffset + low : low;
    const float right = useScreenLimitOffsets ? screenLimit.x - (low + rightScreenLimitOffset) : screenLimit.x - low;
    const float down = useScreenLimitOffsets ? downScreenLimitOffset + low : low;
    const float up = useScreenLimitOffsets ? screenLimit.y - (low + upScreenLimitOffset) : screenLimit.y - low;
    // The lower bound wins where the two cross, on a screen smaller than its margins.
    const auto clampToScreen = [](float value, float lowest, float highest) {
        return value < lowest ? lowest : value > highest ? highest : value;
    };
    // The mouse always gives one pointer. With no finger on a touch screen the list is empty and
    // the carrier stays where it was.
    const List<Touch> pointers =
        touchPlatform ? touchJoystick::currentTouches(true) : List<Touch>{touchJoystick::convertMouseIntoFinger()};
    // With several fingers down each one places the carrier in turn, and the last in the list
    // wins.
    for (const Touch& pointer : pointers) {
        currentTouch = pointer;
        newPosition = {clampToScreen(currentTouch.position.x, left, right),
                       clampToScreen(currentTouch.position.y, down, up), 0};
        mainPanelToMoveTransform->transform().setPosition(newPosition);
    }
}

// Sub-panels

ingameMenuPanel::menuPanelInfo* ingameMenuPanel::panelOfButton(Ref<SceneObject> buttonObject) {
    // Null when sub-panels are off, when the button is empty or when no record names it; the
    // callers treat these alike.
    if (!enableDisablePanelsEnabled || !buttonObject) return nullptr;
    return menuPanelInfoList.find([&](const menuPanelInfo& info) { return info.mainPanelButton == buttonObject; });
}

void ingameMenuPanel::toggleMenuPanelActiveState(Ref<SceneObject> buttonObject) {
    menuPanelInfo* info = panelOfButton(buttonObject);
    if (!info || !info->mainPanel) return;
    // The main panel's own state decides the direction, so a toggle needs that panel, while
    // `setMenuPanelActiveState` also works for a record that has just one of the two.
    const bool wasActive = info->mainPanel->active();
    info->mainPanel->setActive(!wasActive);
    if (info->disabledPanel) info->disabledPanel->setActive(wasActive);
}

void ingameMenuPanel::setMenuPanelActiveState(bool state, Ref<SceneObject> buttonObject) {
    menuPanelInfo* info = panelOfButton(buttonObject);
    if (!info) return;
    if (info->mainPanel) info->mainPanel->setActive(state);
    if (info->disabledPanel) info->disabledPanel->setActive(!state);
}

void ingameMenuPanel::openOrCloseAllMenuPanels(bool state) {
    // Goes through the buttons, so a record without one is passed over. The count is read anew
    // each round, in case a panel's hooks change the list.
    for (int index = 0; index < menuPanelInfoList.count(); ++index)
        setMenuPanelActiveState(state, menuPanelInfoList[index].mainPanelButton);
}

}  // namespace Velmora
