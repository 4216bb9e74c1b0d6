#pragma once

#include "game/shooter/UI/WeaponChoose/WeaponChoose.h"

namespace Brackwater::UI {

/// The weapon wheel: it shows while the key is held, and letting go takes the weapon under the cursor.
class WeaponChooseDesktop : public WeaponChoose {
public:
    void Subscribe() override {
        WeaponChoose::Subscribe();
        showOn(Events::WeaponChooseStartRequest);
        hideOn(Events::WeaponChooseFinishRequest);
    }

protected:
    void OnStartHiding() override { Events::SwapWeaponRequested.Call(selectedButtonId); }
};

}  // namespace Brackwater::UI
