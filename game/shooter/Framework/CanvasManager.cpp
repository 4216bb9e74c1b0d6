#include "game/shooter/Framework/CanvasManager.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/Framework/CanvasElement.h"

using namespace engine;

namespace Brackwater {

void CanvasManager::onCreate() {
    canvasElements = getComponentsInChildren<CanvasElement>(Inactive::Include);
    for (const Ref<CanvasElement> element : canvasElements) {
        element->Deactivate();  // So that one that is still waiting for `onCreate` gets it before `Subscribe`.
        element->Activate();
        element->Subscribe();
        element->Deactivate();
    }
}

void CanvasManager::onDestroy() {
    for (const Ref<CanvasElement> element : canvasElements)
        if (element) element->Unsubscribe();
}

}  // namespace Brackwater
