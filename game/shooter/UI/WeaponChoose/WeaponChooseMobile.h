#pragma once

#include "game/shooter/UI/WeaponChoose/WeaponChoose.h"

namespace Brackwater::UI {

/// The weapon panel for fingers, whose buttons are `WeaponChooseButtonMobile`s.
class WeaponChooseMobile : public WeaponChoose {
public:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void toggle();
    void swapWeapon();
    void dropWeapon();
};

}  // namespace Brackwater::UI
