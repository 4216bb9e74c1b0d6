/*
 * Declares the close combat side of the behaviour interface, so that the decision loop can drive
 * this brain through AIBehaviorInfo without knowing its type.
 */
#pragma once

#include "framework/AI/AIBehaviorInfo.h"

namespace Velmora {

// A forward declaration is enough for the reference held here; the source file includes the full
// type before it uses its members.
class AICloseCombatSystemBrain;

/// Hands the decision loop's calls for close combat to the character's `AICloseCombatSystemBrain`.
class closeCombatAIBehavior : public AIBehaviorInfo {
public:
    Ref<AICloseCombatSystemBrain> mainAICloseCombatSystemBrain;

    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void updateAIBehaviorState() override;
    void resetBehaviorStates() override;
    void setBehaviorStatesPausedState(bool state) override;
    void setSystemActiveState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void setUseRandomWalkEnabledState(bool state) override;
    void setOriginalUseRandomWalkEnabledState() override;
    bool isAIBehaviorAttackInProcess() override;

private:
    AICloseCombatSystemBrain& brain() const;
};

}  // namespace Velmora
