/*
 * Overrides the behaviour calls it supports and keeps a single reference, through which they all
 * reach the powers brain.
 */
#pragma once

#include "framework/AI/AIBehaviorInfo.h"

namespace Velmora {

class AIPowersSystemBrain;

/// Hands the decision loop's calls for powers to the character's `AIPowersSystemBrain`.
class powersAIBehavior : public AIBehaviorInfo {
public:
    // Must be set before a call gets past its behaviorEnabled test, because brain() dereferences
    // it unchecked.
    Ref<AIPowersSystemBrain> mainAIPowersSystemBrain;

    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void updateAIBehaviorState() override;
    void resetBehaviorStates() override;
    void resetAttackState() override;
    void stopAim() override;
    void setBehaviorStatesPausedState(bool state) override;
    void setSystemActiveState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;

private:
    AIPowersSystemBrain& brain() const;
};

}  // namespace Velmora
