#include "framework/Menu/menuPause.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Mobile/editControlPosition.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float regularPhysicsStep = 0.02f;  ///< Seconds of a physics step at a time scale of 1.
}  // namespace

void menuPause::setTimeScale(float timeScale) {
    Time::setScale(timeScale);
    // A step of 0 would stop physics for good; at scale 0 the step is left as it is.
    if (timeScale != 0) Time::setPhysicsStep(regularPhysicsStep * timeScale);
    regularTimeScaleActive = timeScale == 1;
}

void menuPause::reloadStart() {
    notBuilt();
}

void menuPause::setUseTouchControlsStateFromEditor(bool state) {
    useTouchControls = state;
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void menuPause::updateTouchButtonsComponents() {
    if (editControlPositionManager) editControlPositionManager->getTouchButtonsComponents();
}

void menuPause::addNewCanvasToList(Ref<Canvas> canvas) {
    if (!canvas || getCanvasInfoListByCanvasObject(canvas)) return;
    canvasInfoList.add({canvas->object().name(), canvas, canvas});
}

menuPause::canvasInfo* menuPause::getCanvasInfoListByCanvasObject(Ref<Canvas> canvas) {
    return canvasInfoList.find([&](const canvasInfo& info) { return info.mainCanvas == canvas; });
}

void menuPause::setMenuPausedState(bool) {
    notBuilt();
}

void menuPause::setCanvasInfo(bool) {
    notBuilt();
}

void menuPause::enableOrDisableDynamicElementsOnScreen(bool) {
    notBuilt();
}

bool menuPause::isCursorVisible() {
    return Input::isCursorVisible();
}

void menuPause::setCursorVisibleState(bool state) {
    Input::setCursorVisible(state);
}

void menuPause::setCursorLockState(bool state) {
    Input::setCursorLocked(state);
}

void menuPause::openOrClosePlayerMenu(bool, Ref<Transform>, bool) {
    notBuilt();
}

void menuPause::setIngameMenuOpenedState(const std::string&, bool, bool) {
    notBuilt();
}

void menuPause::enableOrDisablePlayerMenu(bool, bool, bool) {
    notBuilt();
}

void menuPause::showOrHideCursor(bool show) {
    cursorPreviouslyVisible = isCursorVisible();
    if (!show && cursorPreviouslyVisible && useTouchControls) return;
    setCursorVisibleState(show);
    setCursorLockState(!show);
}

void menuPause::usingSubMenuState(bool state) {
    usingSubMenu = state;
    if (playerControllerManager) playerControllerManager->setUsingSubMenuState(state);
}

void menuPause::enableOrDisableTouchControlsExternally(bool state) {
    if (playerInput) playerInput->enableOrDisableTouchControls(state);
}

}  // namespace Velmora
