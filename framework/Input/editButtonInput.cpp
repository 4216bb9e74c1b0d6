/*
 * Reads and writes the key text of a rebind row; without a label, writing does nothing.
 */
#include "framework/Input/editButtonInput.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"

namespace Velmora {

std::string editButtonInput::keyText() const {
    return actionKeyText ? actionKeyText->text : std::string();
}

void editButtonInput::setKeyText(const std::string& text) {
    if (actionKeyText) actionKeyText->text = text;
}

}  // namespace Velmora
