#pragma once

#include "engine/Injection/Lifecycle.h"
#include "game/Game.h"

namespace Brackwater {

class GrenadeModule : public engine::IInitializable {
public:
    void Initialize() override;
    void ReplenishGrenades();
};

}  // namespace Brackwater
