/*
 * Pauses and resumes the game and keeps time, cursor, camera, screens and input in step with it.
 * `pause` is a toggle: it flips `gamePaused` and hands the new value to one piece after another,
 * in an order that later steps rely on. `pauseGame` steps back from an option screen first, and
 * `setMenuPausedState` presets the flag so that the toggle lands on the wanted state. Cursor and
 * camera share `cursorState`, which lets an inner menu close without disturbing the outer one.
 * `death` and `getUp` bracket the death menu, whose buttons a coroutine holds back at first.
 */
#include "framework/Menu/menuPause.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "engine/Audio/Audio.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Ui/Control.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/PointerEvent.h"
#include "engine/Ui/Pointers.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Health/health.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/mouseCursorController.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/ingameMenuPanel.h"
#include "framework/Menu/openMenuSystem.h"
#include "framework/Mobile/editControlPosition.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/timeBullet.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float regularPhysicsStep = 0.02f;  ///< Seconds of a physics step at a time scale of 1.
constexpr float pausedFadeAlpha = 0.5f;  ///< The fade image darkens a paused game by half.
/// Real seconds of a mouse left alone after which a click on the death menu, where the freed cursor rests, is a choice:
/// a player who fires on as he dies clicks more often.
constexpr float deathMenuReadTime = 0.9f;

// The text for the debug line of `showOrHideCursor`; a free cursor leaves the switch and reads
// "None".
const char* lockModeName(CursorMode mode) {
    switch (mode) {
        case CursorMode::Locked: return "Locked";
        case CursorMode::Confined: return "Confined";
        case CursorMode::Free: break;
    }
    return "None";
}
}  // namespace

// Pausing

void menuPause::pause() {
    // A dead player has the death menu on the screen, and a toggle would change time, cursor and
    // camera under it.
    if (dead || !menuPauseEnabled) return;

    // Read before the menus close, because closing them may clear it. With
    // `closeOnlySubMenuIfOpenOnEscape` the first press then just closes the player menu, and the
    // next one pauses.
    const bool playerMenuWasActive = playerMenuActive;
    closeOpenIngameMenus();
    if (playerMenuWasActive && closeOnlySubMenuIfOpenOnEscape) return;

    // Flipped before anything else is told, so that the screens' events and the steps below see
    // the new state.
    gamePaused = !gamePaused;
    sharePauseWithGameManager();
    if (pauseAudioListenerOnGamePaused) engine::Audio::setPaused(gamePaused);
    openOrClosePauseMenuByName(mainPauseMenuName, gamePaused);
    changeCameraState(!gamePaused);
    if (!useTouchControls) showOrHideCursor(gamePaused);
    if (input) input->gameCurrentlyPaused = gamePaused;

    if (gamePaused)
        applyPausedTimeAndScreen();
    else
        applyResumedTimeAndScreen();

    fadeScreenActive = false;
    if (useBlurUIPanelOnPause) changeBlurUIPanelValue(gamePaused, pauseMenuParent, true);
    tellPlayerOfPause();
    handGamepadCursorOnPause();
    // Cleared on resuming, and after `sharePauseWithGameManager` has read it. While it is set, the
    // input handlers ignore the pause buttons, so the player cannot end such a pause with them.
    if (!gamePaused) pauseCalledFromGameManager = false;
    checkEventOnPauseResumeGame(gamePaused);
    if (pauseAIWhenPauseMenuOpened) VLM_Utils::pauseOrResumeAIOnScene(gamePaused, pauseCharacterPriority);
}

void menuPause::closeOpenIngameMenus() {
    // By index, with the count read anew each round, since closing a menu may add or remove
    // records.
    for (int index = 0; index < ingameMenuInfoList.count(); ++index) {
        if (!ingameMenuInfoList[index].menuOpened) continue;
        ingameMenuInfoList[index].closeMenuEvent();
        // The list may have changed under the event.
        if (!ingameMenuInfoList.hasIndex(index)) break;
        if (const Ref<ingameMenuPanel> panel = ingameMenuInfoList[index].mainIngameMenuPanel)
            panel->openOrCloseMenuFromTouch();
    }
}

void menuPause::sharePauseWithGameManager() {
    if (!mainGameManager) return;
    mainGameManager->gamePaused = gamePaused;
    // A pause that came through `setMenuPausedState` updates the manager's flag but does not ask
    // it to pause the characters as well.
    if (!pauseCalledFromGameManager) mainGameManager->setCharactersManagerPauseState(gamePaused);
}

void menuPause::applyPausedTimeAndScreen() {
    // Goes before the paused scale is set, so that the paused scale is the one that stands.
    if (timeManager) timeManager->disableTimeBullet();
    setTimeScale(timeScaleOnGamePaused);
    setFadeImage(pausedFadeAlpha, true);
    if (useTouchControls && editControlPositionManager) editControlPositionManager->changeButtonsState(false);
}

void menuPause::applyResumedTimeAndScreen() {
    // Resuming goes to full speed, not to the scale from before the pause. `reActivateTime` comes
    // last, so nothing here overwrites the time that it sets.
    Time::setScale(1);
    Time::setPhysicsStep(regularPhysicsStep);
    regularTimeScaleActive = true;
    setFadeImage(0, false);
    if (useTouchControls && editControlPositionManager) editControlPositionManager->changeButtonsState(true);
    if (timeManager) timeManager->reActivateTime();
}

void menuPause::tellPlayerOfPause() {
    if (playerControllerManager) {
        playerControllerManager->setGamePausedState(gamePaused);
        // At a time scale of 0 nothing moves anyway, and the controller keeps its permission.
        if (timeScaleOnGamePaused > 0) {
            // In a pause that merely slows time the world goes on, so the player loses his
            // permission to move until the game resumes. His input is cleared both ways, so that a
            // direction held at the switch does not carry over.
            playerControllerManager->setCanMoveState(!gamePaused);
            playerControllerManager->resetPlayerControllerInput();
        }
    }
    if (mainWeaponsManager) mainWeaponsManager->setGamePausedState(gamePaused);
}

void menuPause::handGamepadCursorOnPause() {
    if (isUsingGamepad()) {
        if (!gamePaused && playerInput) {
            // The button that resumed must not also act in the game.
            playerInput->setPlayerInputEnabledStateWithDelay(false);
            playerInput->setPlayerInputEnabledStateWithDelay(true);
        }
        // `selectOnOpenedMenu` set this flag a moment ago, so `pause` must open its screen before
        // it gets here.
        if (gamePaused && ignoreSetSelectedGameObjectOnUIByGamepad) handIgnoreSelectionToGamepadCursor();
        if (mouseCursorControllerManager && playerInput)
            mouseCursorControllerManager->showOrHideMouseController(playerInput, gamePaused, playerInput->getPlayerID(),
                                                                    true);
        return;
    }
    if (mouseCursorControllerManager) mouseCursorControllerManager->showOrHideMouseController(gamePaused, true);
}

// Hands the flag over once: it is passed to the cursor controller and cleared here. The cursor is
// hidden because the gamepad now moves a selection instead of a pointer.
void menuPause::handIgnoreSelectionToGamepadCursor() {
    if (mouseCursorControllerManager)
        mouseCursorControllerManager->setIgnoreSetSelectedGameObjectOnUIByGamepadState(true);
    ignoreSetSelectedGameObjectOnUIByGamepad = false;
    lockAndHideCursor();
}

void menuPause::lockAndHideCursor() {
    setCursorLockState(true);
    setCursorVisibleState(false);
}

void menuPause::setMenuPausedState(bool state) {
    // A menu under a switched-off parent takes no part and leaves its state untouched.
    const Ref<Transform> parent = transform().parent();
    if (parent && !parent->object().active()) return;
    // Set to the opposite because `pause` flips it: for `state` true it becomes false here and
    // true there. Asking for the present state again therefore runs all the steps once more
    // instead of reversing them.
    gamePaused = !state;
    pauseCalledFromGameManager = true;
    pause();
}

void menuPause::inputPauseGame() {
    if (pauseGameInputPaused || pauseCalledFromGameManager) return;
    // A menu that the level opened takes the button for itself: it closes, and the game does not
    // pause on the same press.
    if (openMenuSystemAssigned && currentOpenMenuSystem) return currentOpenMenuSystem->openOrCloseMenu(false);
    pauseGame();
}

void menuPause::inputReturnPauseGameFromGamepad() {
    if (pauseGameInputPaused || pauseCalledFromGameManager) return;
    if (openMenuSystemAssigned && currentOpenMenuSystem) return currentOpenMenuSystem->openOrCloseMenu(false);
    // The return button can end a pause but does not begin one, unlike `inputPauseGame`.
    if (gamePaused) pauseGame();
}

void menuPause::pauseGame() {
    if (!subMenuActive) return pause();
    // An option screen is open: go back to the pause menu, which closes it.
    if (!dead) openOrClosePauseMenuByName(mainPauseMenuName, true);
    // Leaving an option screen also ends an edit of the touch layout or the key bindings, which
    // would otherwise go on behind the pause menu. The game stays paused.
    if (editControlPositionManager) editControlPositionManager->disableEdit();
    if (input && input->editingInput) input->cancelEditingInput();
}

bool menuPause::isGamePaused() const {
    // Reads the manager's shared flag, not this menu's own `gamePaused`; without a manager the
    // answer is false.
    return mainGameManager && mainGameManager->gamePaused;
}

void menuPause::checkEventOnPauseResumeGame(bool paused) {
    if (!useEventsOnPauseResume) return;
    if (paused)
        eventOnPauseGame();
    else
        eventOnResumeGame();
}

// Time

void menuPause::setTimeScale(float timeScale) {
    // The physics step shrinks with the scale: at 0.5 it is 0.01 instead of 0.02, so there are
    // still 50 steps in a real second and slow motion stays smooth.
    Time::setScale(timeScale);
    // A step of 0 would stop physics for good; at scale 0 the step is left as it is.
    if (timeScale != 0) Time::setPhysicsStep(regularPhysicsStep * timeScale);
    regularTimeScaleActive = timeScale == 1;
}

float menuPause::getDeltaTime() const {
    // At any scale other than 1 the menus take real time, so that they keep their pace while the
    // game is slowed or stands still.
    return regularTimeScaleActive ? Time::delta() : Time::realDelta();
}

float menuPause::getTimeTime() const {
    return regularTimeScaleActive ? Time::now() : Time::real();
}

// The cursor

void menuPause::showOrHideCursor(bool show) {
    // An inner menu that closes leaves the cursor to the outer one; with touch controls a shown cursor stays.
    if (cursorState.currentVisible && (cursorState.previousVisible || useTouchControls)) {
        // One outer level is remembered. An outer menu shows the cursor (current true, previous
        // false), and an inner one shows it again (both true). The inner menu's hide lands here,
        // keeps the cursor and clears `previousVisible`, so the outer menu's hide then gets
        // through.
        cursorState.currentVisible = true;
        cursorState.previousVisible = false;
        return;
    }

    // Hiding locks the pointer, unless `checkLockCursorBetweenMenus` is set and
    // `timeToResetCursorAfterDisable` has already passed since the last change; then the mode
    // stays as it is. The flag counts for one call.
    if (show)
        setCursorLockState(false);
    else if (!checkLockCursorBetweenMenus || getTimeTime() < lastTimeCursorDisabled + timeToResetCursorAfterDisable)
        setCursorLockState(true);
    checkLockCursorBetweenMenus = false;
    lastTimeCursorDisabled = getTimeTime();

    // Taken before the change, as the branch at the top needs to know whether a cursor was already
    // showing when this menu came.
    cursorState.previousVisible = isCursorVisible();
    setCursorVisibleState(show);
    cursorState.currentVisible = isCursorVisible();

    if (showDebugPrint)
        Log::info("show or hide cursor state: {} {} {}", show ? "True" : "False", isCursorVisible() ? "True" : "False",
                  lockModeName(Input::cursorMode()));
}

bool menuPause::isCursorVisible() {
    return Input::isCursorVisible();
}

void menuPause::setCursorVisibleState(bool state) {
    Input::setCursorVisible(state);
}

void menuPause::setCursorLockState(bool state) {
    if (!state) return Input::setCursorMode(CursorMode::Free);
    // The pointer ends up locked; the confined mode is just a step on the way.
    Input::setCursorMode(CursorMode::Confined);
    Input::setCursorMode(CursorMode::Locked);
}

// The camera rig

void menuPause::changeCameraState(bool usable) {
    if (!playerCameraManager) return;
    // The camera counterpart of the cursor's nesting. An outer menu turns the camera off (previous
    // true, current false), and an inner one does so again (both false). The inner menu's close
    // then lands here and merely sets `previousCameraEnabled`, so the camera stays off until the
    // outer menu closes.
    if (!cursorState.currentCameraEnabled && !cursorState.previousCameraEnabled) {
        cursorState.previousCameraEnabled = true;
        return;
    }
    cursorState.previousCameraEnabled = playerCameraManager->cameraCanBeUsed;
    playerCameraManager->pauseOrPlayCamera(usable);
    cursorState.currentCameraEnabled = playerCameraManager->cameraCanBeUsed;
}

void menuPause::changeCursorState(bool state) {
    // Moves the bookkeeping of `changeCameraState` without touching the camera. `true` records
    // what an opening menu leaves behind: enabled before, disabled now.
    if (!cursorState.currentCameraEnabled && !cursorState.previousCameraEnabled) {
        cursorState.previousCameraEnabled = true;
        return;
    }
    cursorState.previousCameraEnabled = state;
    cursorState.currentCameraEnabled = !state;
}

// The pause screens

menuPause::submenuInfo* menuPause::openOrCloseMenuOfList(List<submenuInfo>& list, const std::string& menuName,
                                                         bool open, bool& subMenuActive) {
    // Also used by `homeMenu` with its own list and flag, so it must not touch the state of this
    // class. Null means that no such screen exists, or that it went away during its event.
    const int found = indexOfName(list, menuName);
    if (found < 0) return nullptr;

    if (open)
        for (int index = 0; index < list.count(); ++index)
            if (index != found) closeMenuOfList(list[index], subMenuActive);

    // The event runs before the object is switched. It fires even when the screen is already in
    // the wanted state, whereas `closeMenuOfList` fires for open screens alone.
    if (open)
        list[found].eventOnOpen();
    else
        list[found].eventOnClose();
    // Looked up again by name, because the event may have changed the list and left the index
    // pointing at another record.
    submenuInfo* menu = findByName(list, menuName);
    if (!menu) return nullptr;

    if (menu->menuGameObject) menu->menuGameObject->setActive(open);
    menu->menuOpened = open;
    // Comes after the others have closed, as their closing clears the flag. Going from an option
    // screen to the pause menu leaves it false, so the next `pauseGame` resumes the game.
    if (menu->isSubMenu) subMenuActive = open;
    return menu;
}

void menuPause::closeMenuOfList(submenuInfo& menu, bool& subMenuActive) {
    // The object is hidden even when the record counts as closed, as for a screen left visible in
    // the scene; the event and the flag follow the record.
    if (menu.menuGameObject && menu.menuGameObject->active()) menu.menuGameObject->setActive(false);
    if (!menu.menuOpened) return;
    // Cleared before the event, so that an event which closes the same screen again returns at the
    // check above instead of recursing.
    menu.menuOpened = false;
    if (menu.useEventOnClose && menu.eventOnClose.authoredCount() + menu.eventOnClose.listenerCount() > 0)
        menu.eventOnClose();
    if (menu.isSubMenu) subMenuActive = false;
}

void menuPause::openOrClosePauseMenuByName(const std::string& menuName, bool open) {
    // Belongs to the screen opened last, so it starts from false on each call and
    // `selectOnOpenedMenu` may raise it again.
    ignoreSetSelectedGameObjectOnUIByGamepad = false;
    submenuInfo* menu = openOrCloseMenuOfList(submeneInfoList, menuName, open, subMenuActive);
    if (menu && open && isUsingGamepad() && !ignoreSelectUIOnGamepadOnUINavigation) selectOnOpenedMenu(*menu);
}

void menuPause::selectOnOpenedMenu(const submenuInfo& menu) {
    // With a gamepad a screen either names a control to select, and the cursor goes away, or is
    // used with the cursor. In the second case the cursor is brought back just when the screen
    // before had hidden it.
    if (menu.setSelectedUIGameObjectOnOpenMenu && menu.UIGameObjectToSelectOnOpenMenu) {
        setSelectedUIGameObject(menu.UIGameObjectToSelectOnOpenMenu);
        ignoreSetSelectedGameObjectOnUIByGamepad = true;
        previousMenuUsingUINavigationActive = true;
        lockAndHideCursor();
        return;
    }
    if (!previousMenuUsingUINavigationActive) return;
    if (mouseCursorControllerManager && playerInput)
        mouseCursorControllerManager->showOrHideMouseController(playerInput, true, playerInput->getPlayerID(), true);
    setCursorLockState(false);
    setCursorVisibleState(true);
    previousMenuUsingUINavigationActive = false;
}

void menuPause::openPauseMenuByName(const std::string& menuName) {
    // The lock stops these two public calls but not `openOrClosePauseMenuByName`, so pausing and
    // dying still reach their screens.
    if (!openOrClosePauseMenuExternallyPaused) openOrClosePauseMenuByName(menuName, true);
}

void menuPause::closePauseMenuByName(const std::string& menuName) {
    if (!openOrClosePauseMenuExternallyPaused) openOrClosePauseMenuByName(menuName, false);
}

void menuPause::disableMenuList() {
    // The sweep would clear the flag with the first open sub-menu that it closes, so the old value
    // is put back at the end.
    const bool subMenuWasActive = subMenuActive;
    for (submenuInfo& menu : submeneInfoList) closeMenuOfList(menu, subMenuActive);
    subMenuActive = subMenuWasActive;
}

void menuPause::setPauseScreenWithoutPausingGameState(bool state) {
    // Gives the look and the input state of a pause while time, `gamePaused` and the game manager
    // stay as they are. This flag stands in for `gamePaused` in `checkClickHidesCursor`, where a
    // click would otherwise hide the cursor.
    mouseButtonPressPaused = state;
    changeCameraState(!state);
    if (!useTouchControls) showOrHideCursor(state);
    setFadeImage(state ? pausedFadeAlpha : 0, state);
    if (editControlPositionManager) editControlPositionManager->changeButtonsState(!state);
    fadeScreenActive = false;
    if (useBlurUIPanelOnPause) changeBlurUIPanelValue(state, pauseMenuParent, true);
    if (playerControllerManager) playerControllerManager->setGamePausedState(state);
    if (mainWeaponsManager) mainWeaponsManager->setGamePausedState(state);
    if (isUsingGamepad()) {
        if (mouseCursorControllerManager && playerInput)
            mouseCursorControllerManager->showOrHideMouseController(playerInput, state, playerInput->getPlayerID(),
                                                                    true);
    } else if (mouseCursorControllerManager) {
        mouseCursorControllerManager->showOrHideMouseController(state, true);
    }
}

// Life and leaving the level

void menuPause::death() {
    // Set first: from here on `pause` does nothing and a click no longer hides the cursor.
    dead = true;
    if (activateDeathMenuWhenPlayeDies) {
        openOrClosePauseMenuByName(mainDeathMenuName, true);
        showOrHideCursor(true);
        // Must follow the opening of the menu, so that the presses are cancelled and the buttons
        // turned off once the screen is there.
        holdDeathMenuButtons();
    }
    changeCameraState(false);
    if (!isUsingGamepad()) {
        if (mouseCursorControllerManager) mouseCursorControllerManager->showOrHideMouseController(true, false);
        return;
    }
    // Opening the death menu may have raised this flag, so it is tested after that and before the
    // gamepad's cursor is shown.
    if (ignoreSetSelectedGameObjectOnUIByGamepad) handIgnoreSelectionToGamepadCursor();
    if (mouseCursorControllerManager && playerInput)
        mouseCursorControllerManager->showOrHideMouseController(playerInput, true, playerInput->getPlayerID(), false);
}

void menuPause::setDeathCause(Ref<SceneObject> attacker) {
    if (!deathCauseText) return;
    // A player who died by his own doing gets no killer's name.
    const bool ownHand = attacker && playerControllerManager && attacker == Ref(playerControllerManager->object());
    // Sought upwards from the attacker, so a child object of a character leads to the health that
    // carries the name.
    const Ref<health> killer = attacker && !ownHand ? attacker->getComponentInParent<health>() : nullptr;
    std::string name = killer ? killer->settings.enemyName : std::string();
    if (!name.empty()) {
        // The name stands inside a sentence, so its first letter becomes small, and that letter
        // picks the article: "Alien" gives "Killed by an alien" and "Guard" gives "Killed by a
        // guard".
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        const bool vowel = std::string_view("aeiou").find(name[0]) != std::string_view::npos;
        deathCauseText->text = fmt::format("Killed by {} {}", vowel ? "an" : "a", name);
    }
    // Hidden without a name, so that the text of an earlier death does not show again.
    deathCauseText->object().setActive(!name.empty());
}

void menuPause::holdDeathMenuButtons() {
    // A press that began in the fight must not end as a click on a button that has just appeared
    // under it.
    Pointers::cancelPresses();
    deathMenuCursorResting = true;
    deathMenuMouseQuiet = 0;
    setDeathMenuButtonsUsable(false);
    // A wait left from an earlier death is replaced. The call is qualified because this class has
    // a `restart` of its own, which hides the inherited one.
    Component::restart(deathMenuButtonsCoroutine, releaseDeathMenuButtons());
}

Routine menuPause::releaseDeathMenuButtons() {
    // A press for the menu begins after it has been seen and once the fight's presses have ended: a shot held through
    // the death, or clicks that fire on after the menu came, keep its buttons off until the hands have been off the
    // mouse and the screen for as long as a new card takes to be seen. Real seconds: the menu slows the world down as
    // it opens.
    // A finger already down as the menu came, as a thumb that rests on the stick, fires nothing at it (its press was
    // cancelled): held there, it would keep the buttons off for as long as the player holds the phone.
    std::vector<int> resting;
    for (const Touch& touch : Input::touches())
        if (!touch.isOver()) resting.push_back(touch.finger);
    // True while a mouse button is held or a finger is down that was not there when the menu came.
    const auto pressing = [&resting] {
        for (const Key button : {Key::MouseLeft, Key::MouseRight, Key::MouseMiddle})
            if (Input::isHeld(button)) return true;
        bool pressed = false;
        // A resting finger is forgotten once it lifts, so a later touch with the same number
        // counts as a press.
        std::erase_if(resting, [](int finger) {
            return std::ranges::none_of(
                Input::touches(), [finger](const Touch& touch) { return touch.finger == finger && !touch.isOver(); });
        });
        for (const Touch& touch : Input::touches())
            if (!touch.isOver() && std::ranges::find(resting, touch.finger) == resting.end()) pressed = true;
        return pressed;
    };
    const float unseen = static_cast<float>(KeyBinding::unseenTime);
    float shown = 0;
    float quiet = 0;
    // Any press sets `quiet` back to 0. If `unseenTime` were 0.4 and a shot were held for the
    // first 0.3 seconds, the buttons would come on after about 0.7 seconds, not 0.4.
    const auto watch = [&] {
        shown += Time::realDelta();
        quiet = pressing() ? 0 : quiet + Time::realDelta();
        // Goes from true to false at the first movement of the mouse and cannot come back until
        // the next death.
        deathMenuCursorResting = Input::mouseDelta() == Vec2::zero && deathMenuCursorResting;
        deathMenuMouseQuiet = quiet;
    };
    while (shown < unseen || quiet < unseen) {
        co_await nextFrame();
        watch();
    }
    setDeathMenuButtonsUsable(true);
    // The buttons work by now. The watch goes on to keep `deathMenuMouseQuiet` current for
    // `admitsDeathMenuPress`, and ends when the mouse moves or `getUp` stops it.
    while (deathMenuCursorResting) {
        co_await nextFrame();
        watch();
    }
}

bool menuPause::admitsDeathMenuPress(const PointerEvent& event) const {
    // The cursor that the death frees comes to rest where the crosshair was, on "Try again": while it rests there, a
    // click of a player who fires on, even at an unhurried pace, is no choice. One that comes after the mouse has been
    // moved, or has been left alone for as long as the menu takes to be read, is. Fingers and keys are only held off
    // for as long as the buttons are.
    if (event.pointerId != PointerEvent::mouseId || Input::isTouchDevice()) return true;
    // The movement is also read directly, for a mouse that moves in the same frame before the
    // coroutine has noted it. With a resting cursor a quiet time of 0.5 refuses the click, and one
    // of 0.9 or more admits it.
    return !deathMenuCursorResting || Input::mouseDelta() != Vec2::zero || deathMenuMouseQuiet >= deathMenuReadTime;
}

void menuPause::setDeathMenuButtonsUsable(bool usable) {
    for (const submenuInfo& menu : submeneInfoList) {
        if (menu.Name != mainDeathMenuName || !menu.menuGameObject) continue;
        // Inactive controls are included, because the menu may be hidden when `getUp` gives the
        // buttons back and parts of it may appear later.
        for (const Ref<Control>& control : menu.menuGameObject->getComponentsInChildren<Control>(Inactive::Include)) {
            control->setInteractable(usable);
            // The filter stays on the controls after they become usable. It holds a reference that
            // is tested on each press, so once this component is gone presses pass unfiltered.
            control->admitsPress = [self = Ref<menuPause>(this)](const PointerEvent& event) {
                return !self || self->admitsDeathMenuPress(event);
            };
        }
    }
}

void menuPause::getUp() {
    // Cleared before the rest, so that events of the closing menu already find the player alive.
    dead = false;
    // The player may rise before the wait is over. The coroutine would then never reach its own
    // release, so the buttons are made usable here.
    deathMenuButtonsCoroutine.stop();
    setDeathMenuButtonsUsable(true);
    openOrClosePauseMenuByName(mainDeathMenuName, false);
    if (mouseCursorControllerManager) mouseCursorControllerManager->showOrHideMouseController(false, false);
    if (!useTouchControls) showOrHideCursor(false);
    changeCameraState(true);
}

void menuPause::restart() {
    // Called from the pause menu, the toggle resumes the game, so time and sound run normally
    // before the level loads. From the death menu it returns at once and just the load happens.
    pause();
    loadLevel(useCustomSceneIndexOnRestartGame ? customSceneIndexOnRestartGame : getCurrentActiveSceneIndex());
}

void menuPause::confirmGoToHomeMenu() {
    // Saves before the load, which takes the present scene away.
    if (saveGameAutomaticallyOnReturnToHome && mainGameManager) mainGameManager->saveGameWhenReturningHomeMenu();
    // The time scale stays: the home scene's pause manager sets it when it starts.
    loadLevel(sceneNumberForHomeMenu);
}

void menuPause::loadLevel(int sceneIndex) {
    VLM_Utils::loadScene(sceneIndex, useLoadScreen, loadScreenScene, sceneToLoadAsyncPrefsName,
                         useLastSceneIndexAsLoadScreen, checkLoadingScreenSceneConfigured, loadingScreenSceneName);
}

void menuPause::confirmExit() {
    Application::quit();
}

void menuPause::stopEditorOrGame() {
    Application::quit();
}

std::string menuPause::getCurrentActiveScene() {
    return Scenes::activeName();
}

int menuPause::getCurrentActiveSceneIndex() {
    return Scenes::activeIndex();
}

bool menuPause::isLoadGameEnabled() const {
    return mainGameManager && mainGameManager->isLoadGameEnabled();
}

void menuPause::setGameVolume(float volume) {
    engine::Audio::setVolume(volume);
}

// Controls

void menuPause::switchControls() {
    // Flipped before `pause`, which reads it to decide about the cursor and the touch buttons.
    // From the pause menu that call resumes the game with the new controls.
    useTouchControls = !useTouchControls;
    enableOrDisableTouchControls(useTouchControls);
    pause();
    if (mainGameManager) mainGameManager->setUseTouchControlsState(useTouchControls);
    if (input) input->setUseTouchControlsState(useTouchControls);
}

void menuPause::enableOrDisableTouchControls(bool state) {
    // Keyboard and touch exclude each other, hence the inverted value.
    if (input) input->setKeyboardControls(!state);
}

void menuPause::checkTouchControls(bool state) {
    if (!state) {
        // `false` notes whether touch was in use and turns it off; a later `true` brings it back
        // just in that case, so a player on the keyboard is not switched to touch.
        usingTouchControlsPreviously = useTouchControls;
        if (useTouchControls) enableOrDisableTouchControls(false);
        return;
    }
    if (!usingTouchControlsPreviously) return;
    enableOrDisableTouchControls(true);
    showOrHideCursor(true);
}

void menuPause::setUseTouchControlsStateFromEditor(bool state) {
    useTouchControls = state;
    VLM_Utils::updateComponent(Ref<Component>(this));
}

// Start and each frame

void menuPause::onCreate() {
    // Looks for what the scene left empty; references that are already set are kept.
    if (!mainGameManager) mainGameManager = findComponent<gameManager>();
    if (!input) input = findComponent<inputManager>();
    if (!mouseCursorControllerManager) mouseCursorControllerManager = findComponent<mouseCursorController>();
}

void menuPause::onStart() {
    initialize();
}

void menuPause::reloadStart() {
    initialize();
}

void menuPause::initialize() {
    engine::Audio::setPaused(false);
    if (blackBottomImage) blackBottomImage->setEnabled(true);

    // With touch controls the cursor is left alone, and the keyboard goes off instead.
    if (mainGameManager && mainGameManager->isUsingTouchControls()) {
        if (input) input->setKeyboardControls(false);
    } else {
        showOrHideCursor(false);
    }

    if (editControlPositionManager) editControlPositionManager->getTouchButtons();
    if (touchPanel) touchPanel->setActive(useTouchControls);

    alpha.a = 1;
    // A scene can be entered from a paused or slowed one, so scale, step and flag are set together
    // to regular speed.
    Time::setScale(1);
    Time::setPhysicsStep(regularPhysicsStep);
    regularTimeScaleActive = true;
    // A fade already running keeps its image.
    if (!fadeScreenActive) setFadeImage(0, false);

    if (pauseMenu) pauseMenu->setActive(false);
    disableMenuList();
    // Gives the nesting in `changeCameraState` a known start; with both flags false the first menu
    // would leave the camera on.
    cursorState.currentCameraEnabled = true;
    if (blurUIPanelMaterial) blurUIPanelMaterial->setNumber("_Size", 0);

    for (int index = 0; index < ingameMenuInfoList.count(); ++index) createIngameMenuPanel(index);
}

void menuPause::onUpdate() {
    runFade();
    checkClickHidesCursor();
    checkHelpPanels();
}

void menuPause::checkClickHidesCursor() {
    // A click into the running game takes back a cursor that was left showing. Each test below
    // names a case in which the cursor is still needed or is not this player's to hide.
    if (gamePaused || mouseButtonPressPaused || useTouchControls) return;
    if (!Input::wasPressed(Key::MouseLeft) && !Input::wasPressed(Key::MouseRight)) return;
    if (ignoreHideCursorOnClickActive || dead) return;
    if (mainGameManager && mainGameManager->anyCharacterDead()) return;
    if (!inGameWindowOpened()) return;
    // Nothing to do when the cursor is already both captured and hidden.
    if (Input::cursorMode() != CursorMode::Free && !isCursorVisible()) return;
    // With a gamepad the cursor controller serves one player at a time, so a player with another
    // number leaves it alone.
    if (isUsingGamepad() && mouseCursorControllerManager && playerInput &&
        mouseCursorControllerManager->joystickNumber != playerInput->getPlayerID())
        return;
    showOrHideCursor(false);
}

void menuPause::checkHelpPanels() {
    if (inputHelpMenuEnabled && inputHelpMenuGameObject && Input::wasPressed(Key::F1)) {
        // The flag, not the object's own state, decides the direction of the switch.
        inputHelpMenuEnabledState = !inputHelpMenuEnabledState;
        inputHelpMenuGameObject->setActive(inputHelpMenuEnabledState);
    }
    if (mechanicsHelpMenuEnabled && mechanicsHelpMenuGameObject && Input::wasPressed(Key::F2)) {
        mechanicsHelpMenuEnabledState = !mechanicsHelpMenuEnabledState;
        mechanicsHelpMenuGameObject->setActive(mechanicsHelpMenuEnabledState);
    }
}

bool menuPause::inGameWindowOpened() const {
    // True means that no window is open and the player is in the game itself. Driving counts as
    // using a device but is still play, so it passes unless the player menu is open; any other
    // device, point and click or an open in-game menu gives false.
    const bool driving = playerControllerManager && playerControllerManager->isPlayerDriving();
    if (usingDevice && (!driving || playerMenuActive)) return false;
    if (usingPointAndClick) return false;
    for (const ingameMenuInfo& menu : ingameMenuInfoList)
        if (menu.menuOpened) return false;
    return true;
}

}  // namespace Velmora
