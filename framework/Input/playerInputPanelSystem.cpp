/*
 * Switches scene objects on and off so that the touch panels and key hints on screen fit the
 * situation and the input device. Most action screen calls go through screenToUse, which checks
 * that hints are allowed, makes sure the panel UI has been looked for and turns the name into an
 * index; choose then records that index and showScreenForDevice picks the keyboard or pad variant.
 * Once the panel UI is found, its list takes the place of the component's own, so indices hold
 * only for the list in use. Touch schemes and action screens each keep a current and a previous
 * index, which gives one step back.
 */
#include "framework/Input/playerInputPanelSystem.h"

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

// Unset references and objects already in the wanted state are skipped, so callers can pass
// optional objects and repeat a call freely.
void setActive(const Ref<SceneObject>& object, bool state) {
    if (object && object->active() != state) object->setActive(state);
}

bool isShown(const Ref<SceneObject>& object) {
    return object && object->active();
}

}  // namespace

// Touch panels.

void playerInputPanelSystem::enableOrDisableTouchPanelByName(const std::string& panelName, bool state) {
    // The loop goes on after a match, so panels that share a name are switched together.
    for (const touchPanelsInfo& panel : touchPanelsInfoList)
        if (panel.Name == panelName) setActive(panel.touchPanel, state);
}

void playerInputPanelSystem::enableTouchPanelSchemeByName(const std::string& panelName) {
    bool mainGameSchemeEnabled = false;
    for (int index = 0; index < touchPanelsSchemesInfoList.count(); ++index) {
        touchPanelsSchemesInfo& scheme = touchPanelsSchemesInfoList[index];
        if (scheme.Name != panelName) {
            scheme.currentTouchPanelScheme = false;
            continue;
        }
        // The old current index moves to previous before it is overwritten: with scheme 0 current,
        // choosing scheme 2 leaves previous at 0 and current at 2.
        previousTouchPanelsSchemeIndex = currentTouchPanelsSchemeIndex;
        currentTouchPanelsSchemeIndex = index;
        scheme.currentTouchPanelScheme = true;
        // Panels outside the chosen scheme are switched off, but only those listed in
        // touchPanelsInfoList are reached.
        for (const touchPanelsInfo& panel : touchPanelsInfoList)
            setActive(panel.touchPanel, scheme.enabledPanels.contains(panel.touchPanel));
        if (scheme.isMainGameTouchPanel) {
            scheme.mainGameTouchPanelActive = true;
            mainGameSchemeEnabled = true;
        }
    }
    // A special scheme stops here, so the last main layout keeps its mainGameTouchPanelActive flag
    // and enableCurrentMainTouchPanelScheme can return to it. Only choosing another main layout
    // takes the flag away.
    if (!mainGameSchemeEnabled) return;
    for (touchPanelsSchemesInfo& scheme : touchPanelsSchemesInfoList)
        if (scheme.isMainGameTouchPanel && scheme.Name != panelName) scheme.mainGameTouchPanelActive = false;
}

void playerInputPanelSystem::enablePreviousTouchPanelScheme() {
    // Going back is recorded like any other choice, so a second call returns again: previous 0 and
    // current 2 become previous 2 and current 0. The starting value -1 is no index, and nothing
    // happens.
    if (touchPanelsSchemesInfoList.hasIndex(previousTouchPanelsSchemeIndex))
        enableTouchPanelSchemeByName(touchPanelsSchemesInfoList[previousTouchPanelsSchemeIndex].Name);
}

void playerInputPanelSystem::enableCurrentMainTouchPanelScheme() {
    const touchPanelsSchemesInfo* scheme = touchPanelsSchemesInfoList.find([](const touchPanelsSchemesInfo& candidate) {
        return candidate.isMainGameTouchPanel && candidate.mainGameTouchPanelActive;
    });
    if (scheme) enableTouchPanelSchemeByName(std::string(scheme->Name));
}

// Action screens.

List<playerInputPanelSystem::screenActionInfo>& playerInputPanelSystem::screens() {
    // The own list also serves as the fallback if the panel UI was found but the reference to it
    // is now empty.
    return mainInputPanelUISystemFound && mainInputPanelUISystem ? mainInputPanelUISystem->screenActionInfoList
                                                                 : screenActionInfoList;
}

int playerInputPanelSystem::findScreen(const std::string& name) {
    return screens().indexWhere([&](const screenActionInfo& screen) { return screen.screenActionName == name; });
}

bool playerInputPanelSystem::usingGamepad() const {
    return playerInput && playerInput->input && playerInput->input->usingGamepad;
}

bool playerInputPanelSystem::usingTouchControls() const {
    return playerInput && playerInput->input && playerInput->input->usingTouchControls;
}

bool playerInputPanelSystem::canUseActionPanel() const {
    return screenActionPanelsEnabled && screenActionPanelsActive && !usingTouchControls();
}

int playerInputPanelSystem::screenToUse(const std::string& name) {
    if (!canUseActionPanel()) return -1;
    // This has to come before findScreen, since finding the panel UI changes the list that
    // screens() returns, and an index taken earlier would belong to the other list.
    checkInputPanelUISystem();
    return findScreen(name);
}

// Keeps one step of history: with screen 1 current, choosing 3 leaves previous at 1 and current at
// 3.
void playerInputPanelSystem::choose(int screen) {
    previousScreenActionIndex = currentScreenActionIndex;
    currentScreenActionIndex = screen;
}

void playerInputPanelSystem::showScreenForDevice(screenActionInfo& screen, bool state) {
    setActive(screen.screenActionsGameObject, state);
    const bool gamepad = usingGamepad();
    setActive(gamepad ? screen.screenActionsGamepadGameObject : screen.mainScreenActionGameObject, state);
    // The other device's variant goes off whatever the state, so the two are not left on together
    // after a change of device.
    setActive(gamepad ? screen.mainScreenActionGameObject : screen.screenActionsGamepadGameObject, false);
}

void playerInputPanelSystem::enableActionScreen(const std::string& actionScreenName) {
    const int index = screenToUse(actionScreenName);
    if (index < 0) return;
    choose(index);
    showScreenForDevice(screens()[index], true);
}

void playerInputPanelSystem::disableActionScreen(const std::string& actionScreenName) {
    const int index = screenToUse(actionScreenName);
    if (index < 0) return;
    // A closed screen is recorded as current too, which enablePreviousActionScreen has to allow
    // for.
    choose(index);
    screenActionInfo& screen = screens()[index];
    setActive(screen.screenActionsGameObject, false);
    setActive(screen.mainScreenActionGameObject, false);
    setActive(screen.screenActionsGamepadGameObject, false);
    // Without the flag, checkEnableMainGameScreenActionPanel no longer brings this screen back.
    if (screen.isMainGameScreenActionPanel) screen.mainGameScreenActionPanelActive = false;
}

void playerInputPanelSystem::toggleScreen(int index) {
    screenActionInfo& screen = screens()[index];
    // The container object alone decides whether the screen counts as shown; its two variants are
    // not asked.
    showScreenForDevice(screen, !isShown(screen.screenActionsGameObject));
}

void playerInputPanelSystem::enableOrDisableActionScreen(const std::string& actionScreenName) {
    const int index = screenToUse(actionScreenName);
    if (index < 0) return;
    choose(index);
    toggleScreen(index);
}

// Leaves out choose, so the current and previous screens stay as they were and a later step back
// is not affected.
void playerInputPanelSystem::enableOrDisableActionScreenTemporally(const std::string& actionScreenName) {
    const int index = screenToUse(actionScreenName);
    if (index >= 0) toggleScreen(index);
}

void playerInputPanelSystem::enableOrDisableActionScreen(const std::string& actionScreenName, bool state) {
    const int index = screenToUse(actionScreenName);
    if (index < 0) return;
    choose(index);
    showScreenForDevice(screens()[index], state);
    if (!state) {
        // Closing a screen gives the place back to the main game screen, if one is flagged as
        // active.
        checkEnableMainGameScreenActionPanel();
        return;
    }
    if (screenActionParent && !screenActionParent->active() && screenActionPanelsActive)
        screenActionParent->setActive(true);
    checkDisableMainGameScreenActionPanel();
}

void playerInputPanelSystem::enableSingleActionScreen(const std::string& actionScreenName) {
    const int index = screenToUse(actionScreenName);
    if (index < 0) return;
    choose(index);
    List<screenActionInfo>& all = screens();
    // The other screens lose their container and both main variants; their secondary panels and
    // main game flags are left alone.
    for (int other = 0; other < all.count(); ++other) {
        if (other == index) continue;
        setActive(all[other].screenActionsGameObject, false);
        setActive(all[other].mainScreenActionGameObject, false);
        setActive(all[other].screenActionsGamepadGameObject, false);
    }
    showScreenForDevice(all[index], true);
    // Among these operations only this one sets the flag, so a main screen has to be opened here,
    // or be flagged in the scene data, before the two checks below can find it.
    if (all[index].isMainGameScreenActionPanel) all[index].mainGameScreenActionPanelActive = true;
}

void playerInputPanelSystem::checkDisableMainGameScreenActionPanel() {
    if (!screenActionPanelsEnabled) return;
    screenActionInfo* main = screens().find([](const screenActionInfo& screen) {
        return screen.isMainGameScreenActionPanel && screen.mainGameScreenActionPanelActive;
    });
    if (!main) return;
    // Only the objects go off and the flag stays set. That is how the main screen returns: opening
    // Shop hides a flagged Game screen, and closing Shop finds the flag and opens Game again.
    setActive(main->screenActionsGameObject, false);
    setActive(main->mainScreenActionGameObject, false);
    setActive(main->screenActionsGamepadGameObject, false);
}

void playerInputPanelSystem::checkEnableMainGameScreenActionPanel() {
    if (!screenActionPanelsEnabled) return;
    const screenActionInfo* main = screens().find([](const screenActionInfo& screen) {
        return screen.isMainGameScreenActionPanel && screen.mainGameScreenActionPanelActive;
    });
    // The name is copied, so the call does not depend on a string inside the list it works on.
    if (main) enableSingleActionScreen(std::string(main->screenActionName));
}

void playerInputPanelSystem::enablePreviousActionScreen() {
    List<screenActionInfo>& all = screens();
    const bool hasPrevious = all.hasIndex(previousScreenActionIndex);
    const bool hasCurrent = all.hasIndex(currentScreenActionIndex);
    if (hasPrevious && hasCurrent) {
        // When both indices name the same screen there is nothing to go back to, and the screen
        // stays as it is.
        if (previousScreenActionIndex != currentScreenActionIndex)
            enableSingleActionScreen(std::string(all[previousScreenActionIndex].screenActionName));
        return;
    }
    if (hasCurrent) disableActionScreen(std::string(all[currentScreenActionIndex].screenActionName));
    // The reset must follow disableActionScreen, which records the closed screen through choose:
    // current 2 and previous -1 become 2 and 2, and only then -1 and -1.
    currentScreenActionIndex = previousScreenActionIndex = -1;
}

void playerInputPanelSystem::enableSecondaryActionPanel(const std::string& actionScreenName) {
    enableOrDisableSecondaryActionPanel(actionScreenName, true);
}

void playerInputPanelSystem::disableSecondaryActionPanel(const std::string& actionScreenName) {
    enableOrDisableSecondaryActionPanel(actionScreenName, false);
}

void playerInputPanelSystem::enableOrDisableSecondaryActionPanel(const std::string& actionScreenName, bool state) {
    // These work while touch controls are on too, so they may be the first to need the panel UI.
    if (!mainInputPanelUISystemFound) getInputPanelUISystem();
    const int index = findScreen(actionScreenName);
    if (index < 0) return;
    screenActionInfo& screen = screens()[index];
    const bool gamepad = usingGamepad();
    // Only the secondary panels change here; the screen's container and the history are untouched,
    // and hasSecondaryActionPanel is not consulted.
    setActive(gamepad ? screen.secondaryActionPanelGamepadGameObject : screen.secondaryActionPanelGameObject, state);
    setActive(gamepad ? screen.secondaryActionPanelGameObject : screen.secondaryActionPanelGamepadGameObject, false);
}

// Swaps the variants of screens already shown, for use when the device changes while they are
// open. The caller names the device; usingGamepad is not asked.
void playerInputPanelSystem::checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard) {
    if (!screenActionPanelsEnabled) return;
    for (screenActionInfo& screen : screens()) {
        if (!isShown(screen.screenActionsGameObject)) continue;
        setActive(screen.mainScreenActionGameObject, checkKeyboard);
        setActive(screen.secondaryActionPanelGameObject, checkKeyboard && screen.hasSecondaryActionPanel);
        setActive(screen.screenActionsGamepadGameObject, !checkKeyboard);
        setActive(screen.secondaryActionPanelGamepadGameObject, !checkKeyboard && screen.hasSecondaryActionPanel);
    }
}

// The parent and the panel UI.

void playerInputPanelSystem::enableOrDisableScreenActionParent(bool state) {
    if (!screenActionPanelsActive) return;
    // Touch controls block only switching the parent on; switching it off still goes through.
    if (state && playerInput && playerInput->isUsingTouchControlsOnGameManager()) return;
    setActive(screenActionParent, state);
}

void playerInputPanelSystem::setScreenActionPanelsActiveState(bool state) {
    if (!screenActionParent) return;
    // The parent's state is saved only while the panels are still active. A second call with false
    // would otherwise save the parent as off, and the next call with true could not restore it.
    if (screenActionPanelsActive) panelParentActivePreviously = screenActionParent->active();
    screenActionPanelsActive = state;
    if (!state) {
        setActive(screenActionParent, false);
        return;
    }
    const bool touch = playerInput && playerInput->isUsingTouchControlsOnGameManager();
    if (panelParentActivePreviously && !touch) setActive(screenActionParent, true);
}

void playerInputPanelSystem::setScreenActionPanelsEnabledState(bool state) {
    screenActionPanelsEnabled = state;
    updateComponent();
}

void playerInputPanelSystem::getInputPanelUISystem() {
    // Inactive objects are searched too, so a panel UI that is switched off at the moment is still
    // found.
    if (!mainInputPanelUISystem) mainInputPanelUISystem = findComponent<inputPanelUISystem>(Inactive::Include);
    if (!mainInputPanelUISystem) return;
    mainInputPanelUISystemFound = true;
}

void playerInputPanelSystem::checkInputPanelUISystem() {
    if (mainInputPanelUISystemFound) return;
    getInputPanelUISystem();
    if (mainInputPanelUISystemFound) return;
    if (instantiateInputPanelUIIfNotFound) {
        instantiateInputPanelPrefab();
        // The second search picks up the panel UI just made and sets the found flag if the new
        // object has not already done so.
        getInputPanelUISystem();
    }
    if (!mainInputPanelUISystemFound)
        Log::warning("WARNING: No Input Panel UI system found, make sure to drop it on the scene");
}

void playerInputPanelSystem::instantiateInputPanelPrefab() {
    if (mainInputPanelUISystem || !inputPanelPrefab) {
        Log::debug("Player Input Panel is already on the scene");
        return;
    }
    const Ref<SceneObject> copy = instantiate(inputPanelPrefab, {nullptr, Vec3(), Quat()});
    copy->setName(inputPanelPrefab->name());
    // Passing this component spares the new UI a search of the scene; it answers by calling
    // setInputPanelUISystem, which links the two both ways.
    if (const Ref<inputPanelUISystem> ui = copy->getComponentInChildren<inputPanelUISystem>(Inactive::Include))
        ui->searchPlayerInputPanelSystem(Ref<playerInputPanelSystem>(this));
    VLM_Utils::updateCanvasValuesByPlayer(nullptr, pauseManager ? Ref<SceneObject>(&pauseManager->object()) : nullptr,
                                          copy);
}

void playerInputPanelSystem::setInputPanelUISystem(Ref<inputPanelUISystem> system) {
    mainInputPanelUISystem = system;
    if (!system) return;
    mainInputPanelUISystemFound = true;
    // The parent set on this component gives way to the panel UI's own, so later parent switches
    // act on the shared object.
    screenActionParent = system->screenActionParent;
}

// Does not look for the panel UI itself, so the call has no effect until one has been found.
void playerInputPanelSystem::setInputPanelGameObjectActiveState(bool state) {
    if (mainInputPanelUISystemFound && mainInputPanelUISystem)
        mainInputPanelUISystem->setInputPanelGameObjectActiveState(state);
}

void playerInputPanelSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void inputPanelUISystem::setInputPanelGameObjectActiveState(bool state) {
    setActive(inputPanelGameObject, state);
}

void inputPanelUISystem::searchPlayerInputPanelSystem(Ref<playerInputPanelSystem> system) {
    // Without an argument the scene is searched, and if that finds nothing the UI stays unlinked.
    mainPlayerInputPanelSystem = system ? system : findComponent<playerInputPanelSystem>();
    if (mainPlayerInputPanelSystem) mainPlayerInputPanelSystem->setInputPanelUISystem(Ref<inputPanelUISystem>(this));
}

void inputPanelUISystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
