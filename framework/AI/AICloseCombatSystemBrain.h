#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The close-combat decisions of an AI character: when it attacks and whether it blocks.
class AICloseCombatSystemBrain : public engine::Component {
public:
    float minRandomTimeBetweenAttacks = 0;  ///< Seconds.
    float maxRandomTimeBetweenAttacks = 0;  ///< Seconds.

    void setOriginalMinRandomTimeBetweenAttacks();
    void setOriginalMaxRandomTimeBetweenAttacks();
    /// False also ends a running block.
    void setBlockEnabledState(bool state);
};

}  // namespace Velmora
