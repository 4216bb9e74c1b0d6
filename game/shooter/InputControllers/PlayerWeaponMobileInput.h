#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater {

/// The on-screen controls of a weapon in the hand: fire, reload and aim.
class PlayerWeaponMobileInput : public CanvasElement {
public:
    void Subscribe() override;

    void OnFireStay() { Events::FireRequested.Call(); }
    void OnReloadClick() { Events::ReloadRequested.Call(); }
    void OnAimActivateClick();

    /// Whether the player aims.
    bool IsAimActivate() const { return isAimActivate; }
    /// A change acts like a click on the aim button.
    void SetIsAimActivate(bool aim);

private:
    void showIfArmed();
    void followAim();

    bool isAimActivate = false;
};

}  // namespace Brackwater
