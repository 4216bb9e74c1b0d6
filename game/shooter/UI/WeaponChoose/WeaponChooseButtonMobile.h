#pragma once

#include "game/shooter/UI/WeaponChoose/WeaponChooseButton.h"

namespace Brackwater::UI {

/// A slot for fingers: a tap takes the weapon, a long press drops it, and no press does both.
class WeaponChooseButtonMobile : public WeaponChooseButton {
public:
    static constexpr float timeToDrop = 1;  ///< Seconds.

    Event<> requestWeaponSwap;
    Event<> requestWeaponDrop;

protected:
    void onEnable() override;
    void onUpdate() override;
    void onPointerEnter(engine::PointerEvent& event) override;
    void onPointerExit(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent&) override;

private:
    float pressedTime = 0;
    bool isPressed = false;
    bool isUsed = false;
};

}  // namespace Brackwater::UI
