#pragma once

#include "game/shooter/Framework/CanvasElement.h"
#include "game/shooter/UI/WeaponChoose/WeaponIcons.h"

namespace Brackwater::UI {

class WeaponChooseButton;

/// What the weapon wheel and the weapon panel have in common: a button for each of the player's slots.
class WeaponChoose : public CanvasElement {
public:
    List<Ref<WeaponChooseButton>> buttons;
    Shared<WeaponIcons> weaponIcons;

    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void OnStartShowing() override;

    int selectedButtonId = -1;  ///< The slot under the pointer.

private:
    void showSlot(int slot);
};

}  // namespace Brackwater::UI
