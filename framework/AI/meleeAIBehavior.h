/*
 * Declares the melee form of `AIBehaviorInfo`, so that code holding the base type can drive a
 * melee brain through virtual calls. The overrides reach that brain through the private `brain()`.
 */
#pragma once

#include "framework/AI/AIBehaviorInfo.h"

namespace Velmora {

// A forward declaration is enough here, since the header only names the type in a `Ref` and a
// returned reference.
class AIMeleeCombatSystemBrain;

/// Hands the decision loop's calls for melee to the character's `AIMeleeCombatSystemBrain`.
class meleeAIBehavior : public AIBehaviorInfo {
public:
    Ref<AIMeleeCombatSystemBrain> mainAIMeleeCombatSystemBrain;

    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void updateAIBehaviorState() override;
    void dropWeapon() override;
    void resetBehaviorStates() override;
    void setBehaviorStatesPausedState(bool state) override;
    void setSystemActiveState(bool state) override;
    bool carryingWeapon() override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void setUseRandomWalkEnabledState(bool state) override;
    void setOriginalUseRandomWalkEnabledState() override;
    bool isAIBehaviorAttackInProcess() override;
    void checkNoWeaponsAvailableState() override;

private:
    AIMeleeCombatSystemBrain& brain() const;
};

}  // namespace Velmora
