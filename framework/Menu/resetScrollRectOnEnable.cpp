#include "framework/Menu/resetScrollRectOnEnable.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Layout.h"
#include "engine/Ui/ScrollView.h"

namespace Velmora {

using namespace engine;

void resetScrollRectOnEnable::onEnable() {
    if (resetEnabled && object().isActiveInHierarchy()) resetRectTransform();
}

void resetScrollRectOnEnable::resetRectTransform() {
    restart(resetCoroutine, resetRectTransformRoutine());
}

Routine resetScrollRectOnEnable::resetRectTransformRoutine() {
    if (showDebugPrint) Log::debug("reseting rect transform");
    if (mainRectTransform) Layout::updateAll();
    // The scroll view measures its content when it is drawn, which the layouts of this frame may still change.
    co_await endOfFrame();
    co_await endOfFrame();
    if (!mainScrollRect) co_return;

    Vec2 position = mainScrollRect->position();
    (useVerticalPosition ? position.y : position.x) = positionValue;
    mainScrollRect->setPosition(position);
}

}  // namespace Velmora
