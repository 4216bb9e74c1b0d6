#pragma once

#include "engine/Input/Key.h"
#include "game/shooter/InputControllers/InputController.h"

namespace Brackwater {

/// Plays by keyboard and mouse without on-screen controls. It writes the same input state as those do, so a scene must
/// not have both switched on.
class DesktopInput : public engine::Component {
public:
    using Key = engine::Key;

    float mouseSensitivity = 4;
    bool isCursorLocked = true;
    Key runKeyCode = Key::LeftShift;
    Key jumpKeyCode = Key::Space;
    Key crouchKeyCode = Key::C;
    Key reloadKeyCode = Key::R;
    Key dropWeaponKeyCode = Key::K;
    Key grenadeKeyCode = Key::G;
    Key chooseWeaponKeyCode = Key::P;
    /// The second of them selects slot 0.
    List<Key> swapWeaponKeyCodes{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                 Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
    Key carBrakeKeyCode = Key::Space;
    Key useVehicleKeyCode = Key::F;
    Key pauseGameKeyCode = Key::Escape;

    int executionOrder() const override { return InputController::writersOrder; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void readWeaponChoice();
    void readAxes() const;
    void readActions() const;
    void readWeaponSlots() const;

    bool isWeaponChoose = false;  ///< The weapon-choice key is held.
};

}  // namespace Brackwater
