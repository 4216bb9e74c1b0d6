#pragma once

#include "game/Game.h"

namespace Brackwater {

class DamageRegistrationHelper {
public:
    Event<> OnHitHealthObject;

    void HitHealthObject() const { OnHitHealthObject(); }
};

}  // namespace Brackwater
