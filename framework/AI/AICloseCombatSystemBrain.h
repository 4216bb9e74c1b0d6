#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The close-combat decisions of an AI character: when it attacks and whether it blocks.
class AICloseCombatSystemBrain : public engine::Component {
public:
    float minRandomTimeBetweenAttacks = 0;  ///< Seconds.
    float maxRandomTimeBetweenAttacks = 0;  ///< Seconds.
    bool randomWalkEnabled = false;
    bool behaviorStatesPaused = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;

    void setOriginalMinRandomTimeBetweenAttacks();
    void setOriginalMaxRandomTimeBetweenAttacks();
    /// False also ends a running block.
    void setBlockEnabledState(bool state);

    void updateAI();
    void updateMainCloseCombatBehavior();
    void resetBehaviorStates();
    void setCloseCombatSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);
    void setOriginalUseRandomWalkEnabledState();
    bool isAIBehaviorAttackInProcess();
};

}  // namespace Velmora
