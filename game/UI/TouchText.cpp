/*
 * Swaps the label's text once, at the start. An empty text, a device without touch or an object
 * without a label changes nothing.
 */
#include "game/UI/TouchText.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"

using namespace engine;

namespace Quillmark {

void TouchText::onStart() {
    if (text.empty() || !Input::isTouchDevice()) return;
    if (const Ref<Label> label = object().getComponent<Label>()) label->text = text;
}

}  // namespace Quillmark
