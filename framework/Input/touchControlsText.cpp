#include "framework/Input/touchControlsText.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Input/inputManager.h"

namespace Velmora {

using namespace engine;

void touchControlsText::onStart() {
    if (!input) input = findComponent<inputManager>();
    if (!label) label = object().getComponent<Label>();
    if (label) keysText = label->text;
    showText();
}

void touchControlsText::onUpdate() {
    // The controls may change in any frame, from a settings button; the label is only written when they do, so that
    // what the scene writes on it meanwhile stays.
    const bool touch = input && input->isUsingTouchControls();
    if (touch != touchShown) showText();
}

void touchControlsText::showText() {
    touchShown = input && input->isUsingTouchControls();
    if (!label || text.empty()) return;
    const std::string& shown = touchShown ? text : keysText;
    if (label->text != shown) label->setText(shown);
}

}  // namespace Velmora
