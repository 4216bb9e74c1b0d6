#include "framework/Menu/menuPause.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"

namespace Velmora {

using namespace engine;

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

}  // namespace Velmora
