#pragma once

#include "game/Game.h"

namespace Brackwater {

class PlayerBehaviour : public engine::Component {
public:
    static inline Ref<PlayerBehaviour> instance;
};

}  // namespace Brackwater
