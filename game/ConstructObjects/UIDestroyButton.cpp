/*
 * Keeps an on/off state that a click flips, shows it as the button's colour, and reports it as a
 * construct type.
 */
#include "game/ConstructObjects/UIDestroyButton.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Picture.h"

using namespace engine;

namespace Quillmark {

void UIDestroyButton::onEnable() {
    // Paints the state kept from before; no event is raised, as only a click does that.
    SetIsOn(isOn);
    destroyBytton->onClick.subscribe(this, &UIDestroyButton::OnClickDestroyButton);
}

void UIDestroyButton::onDisable() {
    destroyBytton->onClick.unsubscribe(this);
}

void UIDestroyButton::SetIsOn(bool on) {
    isOn = on;
    SetColor(settingColors->colorFor(on));
}

void UIDestroyButton::SetColor(Color color) {
    if (const Ref<Picture> picture = destroyBytton->getComponent<Picture>()) picture->color = color;
}

void UIDestroyButton::OnClickDestroyButton() {
    // Flipped first, so the event carries the new mode: the first click from off reports
    // `Destroy`.
    SetIsOn(!isOn);
    OnClickDestroyByttonEvent(isOn ? ConstructType::Destroy : ConstructType::Create);
}

}  // namespace Quillmark
