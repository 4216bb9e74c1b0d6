#pragma once

#include "game/Game.h"

namespace Brackwater {

class ObjectHealth : public engine::Component {
public:
    Event<Ref<CombatUnit>> OnDiedEvent;

    void SetIsImmortality(bool immortal);
};

}  // namespace Brackwater
