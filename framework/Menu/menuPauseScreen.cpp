/*
 * Passes requests about the screen, cursor, canvases and player on to the managers that menuPause
 * refers to, so that a caller needs to know only the pause menu. The references are optional: a
 * request to a missing manager is dropped, and the getters then answer with null, a zero size,
 * false or -1. The canvas methods keep a list of known canvases and hand the main canvas's size
 * and mode to the camera manager. Little is decided here beyond the inverted paused state, the
 * touch zone exception and the fallback for the canvas size.
 */
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Health/playerHealthBarManagementSystem.h"
#include "framework/Input/mouseCursorController.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/editControlPosition.h"
#include "framework/ObjectivesMissionSystem/playerScreenObjectivesSystem.h"
#include "framework/PickUps/playerPickupIconManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

// HUD and screen. The managers take "paused", the opposite of shown.

void menuPause::enableOrDisableDynamicElementsOnScreen(bool state) {
    // Calling this with false sends true to the three managers, which pauses them, and false to
    // the parent object, whose flag is a plain active state and so is not inverted.
    pauseOrResumeShowHealthSliders(!state);
    pauseOrResumeShowObjectives(!state);
    pauseOrResumeShowIcons(!state);
    enableOrDisableDynamicUIElementsParent(state);
}

void menuPause::pauseOrResumeShowHealthSliders(bool state) {
    if (mainPlayerHealthBarManager) mainPlayerHealthBarManager->pauseOrResumeShowHealthSliders(state);
}

void menuPause::pauseOrResumeShowObjectives(bool state) {
    if (playerScreenObjectivesManager) playerScreenObjectivesManager->pauseOrResumeShowObjectives(state);
}

void menuPause::pauseOrResumeShowIcons(bool state) {
    if (mainPlayerPickupIconManager) mainPlayerPickupIconManager->pauseOrResumeShowIcons(state);
}

void menuPause::enableOrDisableDynamicUIElementsParent(bool state) {
    if (dynamicUIElementsParent) dynamicUIElementsParent->setActive(state);
}

void menuPause::checkEnableOrDisableTouchZoneList(bool state) {
    // The flag blocks only switching off. Switching on goes through even while it is set.
    if (!state && ignoreDisableTouchZoneList) return;
    // The loop runs over a snapshot, so a zone whose activation changes touchZoneList does not
    // disturb it.
    for (const Ref<SceneObject>& zone : touchZoneList.snapshot())
        if (zone) zone->setActive(state);
}

void menuPause::checkUpdateReticleActiveState(bool state) {
    if (playerCameraManager) playerCameraManager->checkUpdateReticleActiveState(state);
}

// Cursor and controls of menus

void menuPause::showOrHideMouseCursorController(Ref<playerInputManager> newInput, bool state, bool pausingGame) {
    // The ID comes from this menu's own playerInput, not from newInput, so without playerInput the
    // request is dropped even when newInput is valid.
    if (mouseCursorControllerManager && playerInput)
        mouseCursorControllerManager->showOrHideMouseController(newInput, state, playerInput->getPlayerID(),
                                                                pausingGame);
}

// This form names no player and so works without playerInput, unlike the one above.
void menuPause::showOrHideMouseCursorController(bool state) {
    if (mouseCursorControllerManager) mouseCursorControllerManager->showOrHideMouseController(state, false);
}

void menuPause::setMouseCursorControllerSpeedOnGameValue(float value) {
    if (mouseCursorControllerManager) mouseCursorControllerManager->setMouseCursorControllerSpeedOnGameValue(value);
}

void menuPause::setOriginalMouseCursorControllerSpeedOnGameValue() {
    if (mouseCursorControllerManager) mouseCursorControllerManager->setOriginalMouseCursorControllerSpeedOnGameValue();
}

void menuPause::enableOrDisableTouchControlsExternally(bool state) {
    if (playerInput) playerInput->enableOrDisableTouchControls(state);
}

void menuPause::updateTouchButtonsComponents() {
    if (editControlPositionManager) editControlPositionManager->getTouchButtonsComponents();
}

// Canvases

void menuPause::addNewCanvasToList(Ref<Canvas> canvas) {
    // Null and already listed canvases are ignored, so adding the same canvas again is harmless.
    if (!canvas || isCanvasAlreadyOnInfoList(canvas)) return;
    canvasInfoList.add({canvas->object().name(), canvas, canvas});
}

// Gives the list's own entry rather than a copy, so changes made through the pointer change the
// list. Do not keep the pointer across additions or removals. A null canvas is turned away first,
// as it could otherwise match an entry whose mainCanvas is null.
menuPause::canvasInfo* menuPause::getCanvasInfoListByCanvasObject(Ref<Canvas> canvas) {
    if (!canvas) return nullptr;
    return canvasInfoList.find([&](const canvasInfo& info) { return info.mainCanvas == canvas; });
}

// The assigned rect transform comes first, then the widget on the main canvas itself. With
// neither, the size is zero, so a caller must not divide by it unchecked.
Vec2 menuPause::getMainCanvasSizeDelta() const {
    if (mainCanvasRectTransform) return mainCanvasRectTransform->rect().size();
    if (!mainCanvas) return {};
    const Ref<Widget> widget = mainCanvas->getComponent<Widget>();
    return widget ? widget->rect().size() : Vec2{};
}

// A missing main canvas counts as not using a camera.
bool menuPause::isUsingScreenSpaceCamera() const {
    return mainCanvas && mainCanvas->mode == CanvasMode::Camera;
}

// Size and mode are read anew at each call. When either changes, this has to be called again for
// the camera manager to be told.
void menuPause::setCanvasInfo(bool creatingCharactersOnEditor) {
    if (playerCameraManager)
        playerCameraManager->setCanvasInfo(getMainCanvasSizeDelta(), isUsingScreenSpaceCamera(),
                                           creatingCharactersOnEditor);
}

// Null has two causes here: no camera manager, or a manager that has no main camera at the moment.
Ref<Transform> menuPause::getMainCameraTransform() {
    if (!playerCameraManager) return nullptr;
    const Ref<Camera> camera = playerCameraManager->getMainCamera();
    // The explicit Ref gives the conditional a type that null can convert to.
    return camera ? Ref<Transform>(camera->transform()) : nullptr;
}

Ref<SceneObject> menuPause::getPlayerControllerGameObject() const {
    return playerControllerManager ? Ref<SceneObject>(playerControllerManager->object()) : nullptr;
}

// Passed on to the player controller

void menuPause::setHeadBobPausedState(bool state) {
    if (playerControllerManager) playerControllerManager->setHeadBobPausedState(state);
}

void menuPause::setAnimatorUnscaledTimeState(bool state) {
    if (playerControllerManager) playerControllerManager->setAnimatorUnscaledTimeState(state);
}

// A result of -1 means that there is no player controller, so check for it before using the result
// as an ID.
int menuPause::getCurrentIdleID() const {
    return playerControllerManager ? playerControllerManager->getCurrentIdleID() : -1;
}

// Only hands over the value. Updating the animator is a separate request, made through
// updateIdleIDOnAnimator.
void menuPause::setCurrentIdleIDValue(int value) {
    if (playerControllerManager) playerControllerManager->setCurrentIdleIDValue(value);
}

void menuPause::updateIdleIDOnAnimator() {
    if (playerControllerManager) playerControllerManager->updateIdleIDOnAnimator();
}

void menuPause::setUsingDeviceState(bool state) {
    if (playerControllerManager) playerControllerManager->setUsingDeviceState(state);
}

// Scene setup

void menuPause::saveGameInfoFromEditor(const std::string& infoTypeName) {
    if (mainGameManager) mainGameManager->saveGameInfoFromEditor(infoTypeName);
}

}  // namespace Velmora
