#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Announces that the player has hit something that can be hurt.
class DamageRegistrationHelper {
public:
    Event<> OnHitHealthObject;

    void HitHealthObject() const { OnHitHealthObject(); }
};

}  // namespace Brackwater
