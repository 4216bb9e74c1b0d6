#pragma once

#include "game/shooter/AI/Kinds/BaseNPC.h"

namespace Brackwater {

/// Stands about until it has a target, then runs at it and strikes.
class ZombieNPC : public BaseNPC {
public:
    using BaseNPC::BaseNPC;

    void UpdateControl() override { hunt(); }
};

}  // namespace Brackwater
