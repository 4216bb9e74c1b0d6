/*
 * Swaps the button's sprite as the pointer comes and goes and hands buttonID to the listeners,
 * which read the slot from it.
 */
#include "game/shooter/UI/WeaponChoose/WeaponChooseButton.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"

using namespace engine;

namespace Brackwater::UI {

void WeaponChooseButton::onCreate() {
    buttonImage = getComponent<Picture>();
}

void WeaponChooseButton::onPointerEnter(PointerEvent&) {
    buttonImage->sprite = spriteButtonSelected;
    onSelected(buttonID);
}

void WeaponChooseButton::onPointerExit(PointerEvent&) {
    buttonImage->sprite = spriteButton;
    onDeselected(buttonID);
}

void WeaponChooseButton::SetWeaponIcon(Shared<Texture> icon) {
    imageWeapon->sprite = icon;
    // A slot without an icon has its picture fully transparent, so no blank picture stands in its
    // place.
    imageWeapon->setAlpha(icon ? 1.0f : 0.0f);
}

void WeaponChooseButton::SetInfo(std::string text) {
    textInfo->text = std::move(text);
}

}  // namespace Brackwater::UI
