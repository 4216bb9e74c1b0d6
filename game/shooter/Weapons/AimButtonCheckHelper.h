#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Records whether the weapon in the hands is one that offers the aim view.
class AimButtonCheckHelper {
public:
    void SetAimButtonState(bool active) { _buttonIsActive = active; }
    bool GetAimButtonState() const { return _buttonIsActive; }

private:
    bool _buttonIsActive = false;
};

}  // namespace Brackwater
