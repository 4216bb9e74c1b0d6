#include "framework/Menu/menuStepButtons.h"

#include "engine/Scene/Scene.h"
#include "framework/Menu/ingameMenuPanel.h"
#include "framework/Menu/menuPause.h"

namespace Velmora {

using namespace engine;

void menuStepButtons::onStart() {
    if (!panel) panel = object().getComponentInParent<ingameMenuPanel>();
}

void menuStepButtons::onLateUpdate() {
    // Each frame: the pause manager learns that the menu is open only after the panel shows, and a level's opener
    // holds the stepping for as long as its menu is open.
    const bool steps = panel && panel->pauseManager && panel->pauseManager->canStepToAnotherPlayerMenu();
    for (const Ref<SceneObject>& button : buttons)
        if (button && button->active() != steps) button->setActive(steps);
}

}  // namespace Velmora
