/*
 * Opens, closes and cycles through the player's menus, and switches controls, camera, HUD and blur
 * in and out of menu mode. Two lists matched by name carry the state: playerMenuInfoList holds
 * what can be opened, ingameMenuInfoList what is open and which side effects that has. Opening and
 * closing share one toggle, activatePlayerMenuInfoEvent, so playerMenuActive decides what a call
 * to it will mean. setIngameMenuOpenedState records the result and moves
 * currentPlayerMenuInfoIndex to the named menu. Menu events may change the lists, so indices are
 * checked again after they run.
 */
#include <cmath>

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Selection.h"
#include "engine/Ui/WidgetGroup.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/mouseCursorController.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/ingameMenuPanel.h"
#include "framework/Menu/menuPause.h"
#include "framework/Menu/openMenuSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float regularPhysicsStep = 0.02f;  ///< Seconds of a physics step at a time scale of 1.
constexpr int menuCycleStepLimit = 100;  ///< Steps through the cycle before giving up on finding a usable menu.
}  // namespace

// Menu mode

void menuPause::openOrClosePlayerMenu(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel) {
    // Set before anything else because openPlayerMenuWithBlurPanel takes its direction from this
    // flag, as do the toggling methods further down.
    playerMenuActive = state;
    if (playerControllerManager) {
        playerControllerManager->setPlayerMenuActiveState(state);
        playerControllerManager->setLastTimeMoved();
    }
    if (mainWeaponsManager) mainWeaponsManager->setLastTimeMoved();
    if (useBlurUIPanelOnPlayerMenu && useBlurUIPanel) changeBlurUIPanelValue(state, blurUIParent, true);
}

// Takes no state of its own: it blurs or clears according to playerMenuActive, so it has to run
// after openOrClosePlayerMenu has set that. It suits a caller that passed useBlurUIPanel as false
// there and supplies the blur's parent later.
void menuPause::openPlayerMenuWithBlurPanel(Ref<Transform> blurUIParent) {
    if (playerControllerManager) playerControllerManager->setLastTimeMoved();
    if (useBlurUIPanelOnPlayerMenu) changeBlurUIPanelValue(playerMenuActive, blurUIParent, true);
}

// Applies one state to everything that menu mode touches. The player's side (touch controls,
// camera, HUD, touch zones) gets the opposite of state, while the cursor and the sub-menu flag get
// state itself.
void menuPause::enableOrDisablePlayerMenu(bool state, bool pausePlayerMovement, bool ignoreActionActiveCheck) {
    checkLockCursorBetweenMenus = true;
    // Comes before the touch controls step, which on closing may ask for the cursor again. In the
    // reverse order, this call's request to hide it would be the last one.
    showOrHideCursor(state);
    checkTouchControlsWithoutDisableThem(!state);
    changeCameraState(!state);
    moveMenuMode(state, pausePlayerMovement, ignoreActionActiveCheck);
    usingSubMenuState(state);
    if (!ignoreChangeHUDElements) {
        enableOrDisableDynamicElementsOnScreen(!state);
        if (playerInput) playerInput->enableOrDisableScreenActionParent(!state);
    }
    checkEnableOrDisableTouchZoneList(!state);
    if (isUsingGamepad()) {
        if (mouseCursorControllerManager && playerInput)
            mouseCursorControllerManager->showOrHideMouseController(playerInput, state, playerInput->getPlayerID(),
                                                                    false);
    } else if (mouseCursorControllerManager) {
        mouseCursorControllerManager->showOrHideMouseController(state, false);
    }
    if (playerInput) playerInput->usingPlayerMenu = state;
}

// Leaves the controller alone while driving or when the menu doesn't pause movement. Otherwise it
// either changes the movement state at once or, during an action, leaves a flag for the controller
// to act on when the action ends.
void menuPause::moveMenuMode(bool state, bool pausePlayerMovement, bool ignoreActionActiveCheck) {
    playerController* controller = playerControllerManager.get();
    if (!controller || controller->isPlayerDriving() || !pausePlayerMovement) return;
    // The last case covers a menu closed during an action while the player can already move: there
    // is nothing to wait for, so the change is made at once.
    if (!controller->isActionActive() || ignoreActionActiveCheck || (!state && controller->canPlayerMove())) {
        // Clears both pending requests, so that one left by an earlier call can't reverse this
        // change when an action ends later.
        controller->setEnableChangeScriptStateAfterFinishActionState(false);
        controller->setDisableChangeScriptStateAfterFinishActionState(false);
        controller->setCanMoveState(!state);
        controller->resetPlayerControllerInput();
        controller->resetOtherInputFields();
        return;
    }
    // An action plays: the controller changes when it ends.
    controller->setDisableChangeScriptStateAfterFinishActionState(state);
    // The two flags are set as opposites, so a menu opened and closed within one action leaves
    // only the latest request standing.
    controller->setEnableChangeScriptStateAfterFinishActionState(!state);
}

void menuPause::usingSubMenuState(bool state) {
    usingSubMenu = state;
    if (playerControllerManager) playerControllerManager->setUsingSubMenuState(state);
}

// A state of false means a menu is opening: the use of touch controls is remembered, then switched
// off. A state of true restores them, but only if they were in use before, so a player on another
// device isn't moved to touch.
void menuPause::checkTouchControlsWithoutDisableThem(bool state) {
    if (!state) {
        usingTouchControlsPreviously = useTouchControls;
        if (useTouchControls && playerInput) playerInput->changeControlsType(false);
        return;
    }
    if (!usingTouchControlsPreviously) return;
    if (playerInput) playerInput->changeControlsType(true);
    showOrHideCursor(true);
}

// In-game menu records

void menuPause::setIngameMenuOpenedState(const std::string& menuName, bool state, bool activateEvents) {
    for (int index = 0; index < ingameMenuInfoList.count(); ++index) {
        if (ingameMenuInfoList[index].Name != menuName) continue;
        ingameMenuInfoList[index].menuOpened = state;
        if (activateEvents && ingameMenuInfoList[index].useEventOnOpenClose) {
            if (state)
                ingameMenuInfoList[index].eventOnOpen();
            else
                ingameMenuInfoList[index].eventOnClose();
            // The event just run may have shortened the list, and the lines below index it again.
            if (!ingameMenuInfoList.hasIndex(index)) break;
        }
        fadeInGameMenuPanel(index, !state);
        // Taken only after the event, since a reference from before it could dangle if the list
        // had been changed.
        ingameMenuInfo& menu = ingameMenuInfoList[index];
        if (menu.setCustomTimeScale) {
            if (state) {
                setTimeScale(menu.customTimeScale);
            } else {
                // Closing returns to a scale of 1, not to whatever scale was in force before
                // opening. The physics step is set back along with it.
                Time::setScale(1);
                Time::setPhysicsStep(regularPhysicsStep);
                regularTimeScaleActive = true;
            }
        }
        if (menu.pauseAIWhenOpenMenu) VLM_Utils::pauseOrResumeAIOnScene(state, menu.pauseCharacterPriority);
        if (menu.setNewMouseCursorControllerSpeed && mouseCursorControllerManager) {
            if (state)
                mouseCursorControllerManager->setMouseCursorControllerSpeedOnGameValue(
                    menu.newMouseCursroControllerSpeed);
            else
                mouseCursorControllerManager->setOriginalMouseCursorControllerSpeedOnGameValue();
        }
    }
    const int playerMenuIndex = indexOfName(playerMenuInfoList, menuName);
    // Done on closing as well as opening, so the next plain open or close input acts on the menu
    // last used, even if it was opened by other means. A name with no player menu leaves the index
    // as it was.
    if (playerMenuIndex >= 0) currentPlayerMenuInfoIndex = playerMenuIndex;
    // A menu that a level's opener holds open, closed by its own button, lets go of the pause input too, whether the
    // opener took the pause input over or only switched it off (then it is not registered here).
    if (!state)
        for (const Ref<openMenuSystem>& opener : findComponents<openMenuSystem>())
            if (opener->mainMenuPause.get() == this) opener->menuClosedElsewhere(menuName);
}

// Fades a panel only if the global switch, the record's own switch and a canvas group are all
// there. Each list index has its own routine slot, so fading one panel out doesn't disturb another
// fading in, as happens when stepping between menus.
void menuPause::fadeInGameMenuPanel(int index, bool closing) {
    const ingameMenuInfo& menu = ingameMenuInfoList[index];
    if (!useCanvasGroup || !menu.useMenuCanvasGroup || !menu.menuCanvasGroup) return;
    while (panelFadeRoutines.count() <= index) panelFadeRoutines.add({});
    WidgetGroup& group = *menu.menuCanvasGroup;
    if (closing) {
        // Closing may already have switched the object off, so it is turned on again to let the
        // fade be seen. At an alpha of 0 there is nothing to show and it stays as it is.
        if (group.alpha > 0) group.object().setActive(true);
        Component::restart(panelFadeRoutines[index], fadePanelRoutine(index, 0, fadeOnPanelSpeed, true));
        return;
    }
    // An alpha of exactly 1 is a panel at rest, which starts from 0. One caught while fading out,
    // say at 0.4, carries on upwards from there.
    if (group.alpha == 1) group.setAlpha(0);
    Component::restart(panelFadeRoutines[index], fadePanelRoutine(index, 1, fadeOffPanelSpeed, false));
}

Routine menuPause::fadePanelRoutine(int menuIndex, float target, float speed, bool closing) {
    while (true) {
        // The record is looked up again on every pass, because the list or the group may have
        // changed during the wait for the next frame.
        if (!ingameMenuInfoList.hasIndex(menuIndex)) co_return;
        const Ref<WidgetGroup> group = ingameMenuInfoList[menuIndex].menuCanvasGroup;
        if (!group) co_return;
        const float step = getDeltaTime() * speed;
        const float current = group->alpha;
        // Within one step of the target the alpha is set to the target itself, so the equality
        // test below can end the loop. With a step of 0.1, 0.95 goes to 1 and not to 1.05.
        group->setAlpha(std::abs(target - current) <= step ? target : current + (target > current ? step : -step));
        if (group->alpha == target) {
            // Only now is the object switched off, as doing so earlier would cut the fade short.
            if (closing) group->object().setActive(false);
            co_return;
        }
        co_await nextFrame();
    }
}

void menuPause::checkcreateIngameMenuPanel(const std::string& menuName) {
    const int index = indexOfName(ingameMenuInfoList, menuName);
    if (index >= 0) createIngameMenuPanel(index);
}

void menuPause::createIngameMenuPanel(int index) {
    ingameMenuInfo& menu = ingameMenuInfoList[index];
    // A record that already has a panel or an object is left alone, so repeated calls create the
    // panel once. Without a prefab there is nothing to create.
    if (menu.mainIngameMenuPanel || !menu.menuPanelPrefab || menu.menuPanelGameObject) return;

    const Ref<SceneObject> made = instantiate(menu.menuPanelPrefab, {.position = Vec3{}, .rotation = Quat{}});
    made->setActive(true);
    if (const Ref<ingameMenuPanel> panel = made->getComponent<ingameMenuPanel>()) {
        menu.mainIngameMenuPanel = panel;
        menu.mainIngameMenuPanelAssigned = true;
        panel->setPauseManager(Ref<menuPause>(this));
        // The panel's start-up may have changed the list.
        if (!ingameMenuInfoList.hasIndex(index)) return;
        setIngameMenuPanelOnPlayerMenuInfoList(panel);
    }
    // Fetched afresh instead of reusing menu, whose reference may no longer hold after the panel's
    // start-up.
    ingameMenuInfo& record = ingameMenuInfoList[index];
    // Inactive children are searched too, since the panel's content may be switched off at this
    // point.
    record.menuCanvasGroup = made->getComponentInChildren<WidgetGroup>(Inactive::Include);
    if (!record.menuCanvasGroup) return;
    record.menuPanelGameObject = record.menuCanvasGroup->object();
    // The new menu starts hidden. Only the canvas group's object is switched off, while the
    // created root was made active above.
    record.menuPanelGameObject->setActive(false);
}

void menuPause::setIngameMenuPanelOnPlayerMenuInfoList(Ref<ingameMenuPanel> panel) {
    if (playerMenuInfo* entry = findByName(playerMenuInfoList, panel->menuPanelName)) {
        entry->mainIngameMenuPanel = panel;
        entry->mainIngameMenuPanelAssigned = true;
        // Both are toggles: the menu would open and close again at once.
        if (entry->currentMenuEvent.authoredCount() > 0)
            Log::warning("The player menu {} toggles through its event list and through its panel: bind only one",
                         entry->Name);
    }
}

Ref<ingameMenuPanel> menuPause::getIngameMenuPanelByName(const std::string& menuName) {
    const ingameMenuInfo* menu = findByName(ingameMenuInfoList, menuName);
    return menu ? menu->mainIngameMenuPanel : nullptr;
}

void menuPause::checkCloseIngameMenusIfOpened() {
    if (playerMenuActive) closeOpenIngameMenus();
}

void menuPause::enableOrDisableCanUsePreviousNextMenuButtonsState(bool state, const std::string& menuName) {
    if (ingameMenuInfo* menu = findByName(ingameMenuInfoList, menuName)) menu->canUsePreviousNextMenuButtons = state;
}

// Player menus. An empty list has nothing to open or step through, so each of these does nothing then.

void menuPause::activatePlayerMenuInfoEvent(int index) {
    if (!playerMenuInfoList.hasIndex(index)) return;
    playerMenuInfoList[index].currentMenuEvent();
    if (!playerMenuInfoList.hasIndex(index)) return;
    if (const Ref<ingameMenuPanel> panel = playerMenuInfoList[index].mainIngameMenuPanel)
        panel->openOrCloseMenuFromTouch();
}

void menuPause::inputOpenOrClosePlayerMenu() {
    if (!defaultPlayerMenuInputEnabled) return;
    // A menu that a level's opener holds open is closed by the menu input too, as its close button's key says, and
    // the opener lets go of the pause input then; no other menu opens while it holds one.
    if (changeBetweenIngameMenuPaused) {
        if (playerMenuActive) activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
        return;
    }
    openOrClosePlayerMenu();
}

// With a menu open, toggles the current one shut. Otherwise it picks the first usable entry,
// limited to the default name if that option is on, and opens it. Nothing opens while the player
// is using a device.
void menuPause::openOrClosePlayerMenu() {
    if (playerMenuInfoList.empty()) return;
    if (playerMenuActive) return activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
    if (playerControllerManager && playerControllerManager->isUsingDevice()) return;

    const int chosen = playerMenuInfoList.indexWhere([&](const playerMenuInfo& entry) {
        return entry.menuCanBeUsed && (!useDefaultPlayerMenuNameToOpen || entry.Name == defaultPlayerMenuNameToOpen);
    });
    // With no match the index stays put, so the menu used last is toggled instead.
    if (chosen >= 0) currentPlayerMenuInfoIndex = chosen;
    activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
}

void menuPause::inputOpenNextPlayerOpenMenu() {
    if (changeBetweenMenusInputEnabled) openNextPlayerOpenMenu();
}

void menuPause::inputOpenPreviousPlayerOpenMenu() {
    if (changeBetweenMenusInputEnabled) openPreviousPlayerOpenMenu();
}

void menuPause::openNextPlayerOpenMenu() {
    stepToUsableMenu(1);
}

void menuPause::openPreviousPlayerOpenMenu() {
    stepToUsableMenu(-1);
}

// Closes the current menu, then walks the list in the given direction, wrapping at both ends, and
// opens the first usable entry. If that is the only usable one, the same menu opens again; if none
// is usable, the menu simply stays closed.
void menuPause::stepToUsableMenu(int direction) {
    if (changeBetweenIngameMenuPaused || !playerMenuActive || playerMenuInfoList.empty()) return;
    if (playerControllerManager && playerControllerManager->isPlayerDriving()) return;
    if (anyOpenMenuForbidsCycling()) return;

    activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
    // The bound ends the walk when no entry is usable. The list's size is read again on each pass
    // because closing the menu may have changed it.
    for (int step = 0; step < menuCycleStepLimit && !playerMenuInfoList.empty(); ++step) {
        const int count = playerMenuInfoList.count();
        // Adding count handles the step below zero, as % keeps the sign in C++. With 4 menus,
        // going back from 0 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3.
        currentPlayerMenuInfoIndex = ((currentPlayerMenuInfoIndex + direction) % count + count) % count;
        if (playerMenuInfoList[currentPlayerMenuInfoIndex].menuCanBeUsed)
            return activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
    }
}

// Applies the same conditions as stepToUsableMenu without acting on them, and also wants a usable
// menu other than the current one. Keep the two in step when a condition changes.
bool menuPause::canStepToAnotherPlayerMenu() const {
    if (changeBetweenIngameMenuPaused || !playerMenuActive) return false;
    if (playerControllerManager && playerControllerManager->isPlayerDriving()) return false;
    if (anyOpenMenuForbidsCycling()) return false;
    for (int index = 0; index < playerMenuInfoList.count(); ++index)
        if (index != currentPlayerMenuInfoIndex && playerMenuInfoList[index].menuCanBeUsed) return true;
    return false;
}

// One open menu that disallows the previous and next buttons is enough to block cycling, even if
// it isn't the current player menu.
bool menuPause::anyOpenMenuForbidsCycling() const {
    for (const ingameMenuInfo& menu : ingameMenuInfoList)
        if (menu.menuOpened && !menu.canUsePreviousNextMenuButtons) return true;
    return false;
}

// Switches straight to the named menu. Asking for the one already open only closes it, and asking
// for another closes the open one first.
void menuPause::openPlayerOpenMenuByName(const std::string& menuName) {
    if (openOrClosePlayerOpenMenuByNamePaused || playerMenuInfoList.empty()) return;
    if (showDebugPrint) Log::info("selecting menu {}", menuName);
    if (playerMenuActive) {
        // Worked out before the toggle, which can change both the current index and the list.
        const bool sameMenu = playerMenuInfoList.hasIndex(currentPlayerMenuInfoIndex) &&
                              playerMenuInfoList[currentPlayerMenuInfoIndex].Name == menuName;
        activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
        if (sameMenu) return;
    }
    for (int index = 0; index < playerMenuInfoList.count(); ++index) {
        if (playerMenuInfoList[index].Name != menuName || !playerMenuInfoList[index].menuCanBeUsed) continue;
        currentPlayerMenuInfoIndex = index;
        activatePlayerMenuInfoEvent(index);
    }
}

void menuPause::closePlayerMenuByName(const std::string& menuName) {
    if (openOrClosePlayerOpenMenuByNamePaused) return;
    const int index = playerMenuInfoList.indexWhere(
        [&](const playerMenuInfo& entry) { return entry.Name == menuName && entry.menuCanBeUsed; });
    if (index >= 0) activatePlayerMenuInfoEvent(index);
}

void menuPause::setMenuCanBeUsedState(const std::string& menuName, bool state) {
    if (playerMenuInfo* entry = findByName(playerMenuInfoList, menuName)) entry->menuCanBeUsed = state;
}

// The gamepad's selection and the level's menu opener

void menuPause::setSelectedUIGameObject(Ref<SceneObject> object) {
    // The gamepad state is read now and handed over, so a change of device during the routine's
    // waits doesn't affect this selection. The shared handle makes a newer request replace one
    // still waiting.
    Component::restart(selectionCoroutine, selectUIGameObjectRoutine(object, isUsingGamepad()));
}

// Clears the selection at the end of one frame and selects at the end of the next, so the two
// never fall in the same frame. Without a gamepad, or with a null object, the selection is left
// cleared.
Routine menuPause::selectUIGameObjectRoutine(Ref<SceneObject> object, bool gamepad) {
    co_await endOfFrame();
    Selection::clear();
    co_await endOfFrame();
    if (gamepad && object) {
        if (showDebugPrint) Log::info("enabling {}", object->name());
        Selection::select(object);
    }
    if (!showDebugPrint) co_return;
    if (object)
        Log::info("setting new UI element as selected {}", object->name());
    else
        Log::info("removing UI element as selected");
}

void menuPause::setCurrentOpenMenuSystem(Ref<openMenuSystem> newOpenMenuSystem) {
    currentOpenMenuSystem = newOpenMenuSystem;
    // Follows the reference, so passing null also clears the flag.
    openMenuSystemAssigned = static_cast<bool>(newOpenMenuSystem);
}

bool menuPause::isUsingGamepad() const {
    return input && input->usingGamepad;
}

}  // namespace Velmora
