/*
 * Tells a tap from a long press: the time under the pointer adds up frame by frame until it
 * requests a drop at timeToDrop, while a click before that requests a swap. Once isUsed is set,
 * neither is requested until the button is enabled again.
 */
#include "game/shooter/UI/WeaponChoose/WeaponChooseButtonMobile.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"

using namespace engine;

namespace Brackwater::UI {

void WeaponChooseButtonMobile::onEnable() {
    pressedTime = 0;
    isPressed = isUsed = false;
    buttonImage->sprite = spriteButton;
}

void WeaponChooseButtonMobile::onUpdate() {
    if (!isPressed || isUsed) return;

    pressedTime += Time::delta();
    if (pressedTime < timeToDrop) return;

    requestWeaponDrop();
    isUsed = true;
}

void WeaponChooseButtonMobile::onPointerEnter(PointerEvent& event) {
    WeaponChooseButton::onPointerEnter(event);
    isPressed = true;
}

void WeaponChooseButtonMobile::onPointerExit(PointerEvent& event) {
    WeaponChooseButton::onPointerExit(event);
    // Leaving after 0.6 seconds and coming back needs the full second again.
    pressedTime = 0;
    isPressed = false;
}

void WeaponChooseButtonMobile::onPointerClick(PointerEvent&) {
    // The click that ends a long press must not also swap.
    if (isUsed) return;

    isUsed = true;
    requestWeaponSwap();
}

}  // namespace Brackwater::UI
