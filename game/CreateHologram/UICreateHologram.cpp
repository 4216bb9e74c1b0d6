/*
 * Relays clicks on the three placement buttons to static events, so listeners need no reference to
 * this panel. Subscriptions are keyed by the component and dropped on disable, so enabling it
 * again does not double them.
 */
#include "game/CreateHologram/UICreateHologram.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"

using namespace engine;

namespace Quillmark {

void UICreateHologram::onEnable() {
    rotateButton->onClick.subscribe(this, [] { OnClickRotateButtonEvent(); });
    rotate2Button->onClick.subscribe(this, [] { OnClickRotate2ButtonEvent(); });
    applyButton->onClick.subscribe(this, [] { OnClickApplyButtonEvent(); });
}

void UICreateHologram::onDisable() {
    for (const Ref<Button> button : {rotateButton, rotate2Button, applyButton}) button->onClick.unsubscribe(this);
}

}  // namespace Quillmark
