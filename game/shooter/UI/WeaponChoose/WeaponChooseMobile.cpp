/*
 * Opens and closes the panel on the same event, and turns a tap or a long press on a button into a
 * swap or a drop, then hides. The buttons' requests carry no slot, so the slot comes from
 * selectedButtonId, which the button's onPointerEnter must have set first.
 */
#include "game/shooter/UI/WeaponChoose/WeaponChooseMobile.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/UI/WeaponChoose/WeaponChooseButtonMobile.h"

using namespace engine;

namespace Brackwater::UI {

void WeaponChooseMobile::Subscribe() {
    WeaponChoose::Subscribe();
    listen(Events::WeaponChooseStartRequest, &WeaponChooseMobile::toggle);
    for (const Ref<WeaponChooseButton> button : buttons) {
        // A button without the mobile component still selects its slot, but requests nothing.
        if (const auto mobile = button->getComponent<WeaponChooseButtonMobile>()) {
            mobile->requestWeaponSwap.subscribe(this, &WeaponChooseMobile::swapWeapon);
            mobile->requestWeaponDrop.subscribe(this, &WeaponChooseMobile::dropWeapon);
        }
    }
}

void WeaponChooseMobile::Unsubscribe() {
    WeaponChoose::Unsubscribe();
    for (const Ref<WeaponChooseButton> button : buttons) {
        if (const auto mobile = button->getComponent<WeaponChooseButtonMobile>()) {
            // The base class undoes only its own subscriptions; these two were made here.
            mobile->requestWeaponSwap.unsubscribe(this);
            mobile->requestWeaponDrop.unsubscribe(this);
        }
    }
}

void WeaponChooseMobile::toggle() {
    if (object().active())
        Hide();
    else
        Show();
}

void WeaponChooseMobile::swapWeapon() {
    // Over an empty slot this sends -1.
    Events::SwapWeaponRequested.Call(selectedButtonId);
    Hide();
}

void WeaponChooseMobile::dropWeapon() {
    Events::DropWeaponRequested.Call(selectedButtonId);
    Hide();
}

}  // namespace Brackwater::UI
