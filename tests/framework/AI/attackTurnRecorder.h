#pragma once

#include "framework/AI/AIBehaviorInfo.h"

namespace Velmora::testing {

/// Stands in for an AI's combat behaviour and keeps what it was last told about attacking and walking about.
class attackTurnRecorder : public AIBehaviorInfo {
public:
    bool waitingToAttack = false;
    int timesToldToWait = 0;
    bool randomWalk = false;
    bool ownRandomWalk = false;  ///< What the behaviour returns to.

    void setWaitToActivateAttackActiveState(bool state) override {
        waitingToAttack = state;
        if (state) ++timesToldToWait;
    }
    void setUseRandomWalkEnabledState(bool state) override { randomWalk = state; }
    void setOriginalUseRandomWalkEnabledState() override { randomWalk = ownRandomWalk; }
};

}  // namespace Velmora::testing
