#pragma once

#include "framework/Player/GenericModelController/customCharacterAnimatorDriver.h"

namespace Velmora {

/// A body that drives the character's animator with "Horizontal", "Vertical", "State", "Grounded" and "Movement".
/// It knows its parameters from its first frame on.
class basicAnimatorController : public customCharacterAnimatorDriver {
protected:
    void onStart() override { initializeValues(); }
};

}  // namespace Velmora
