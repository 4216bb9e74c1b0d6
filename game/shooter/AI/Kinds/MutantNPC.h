#pragma once

#include "game/shooter/AI/Kinds/BaseNPC.h"

namespace Brackwater {

/// Hunts as a zombie does.
class MutantNPC : public BaseNPC {
public:
    using BaseNPC::BaseNPC;

    void UpdateControl() override { hunt(); }
};

}  // namespace Brackwater
