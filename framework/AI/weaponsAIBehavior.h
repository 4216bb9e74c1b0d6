/*
 * Declares the overrides that link the general behaviour interface to the fire-weapons brain. The
 * class keeps no weapon state of its own: what is equipped or aimed is read from and written to
 * the brain, so the two cannot disagree.
 */
#pragma once

#include "framework/AI/AIBehaviorInfo.h"

namespace Velmora {

class AIFireWeaponsSystemBrain;

/// Hands the decision loop's calls for fire weapons to the character's `AIFireWeaponsSystemBrain`.
class weaponsAIBehavior : public AIBehaviorInfo {
public:
    // Must be set before use; the overrides that ignore behaviorEnabled dereference it even while
    // the behaviour is off.
    Ref<AIFireWeaponsSystemBrain> mainAIFireWeaponsSystemBrain;

    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void updateAIBehaviorState() override;
    void dropWeapon() override;
    void checkIfDrawWeaponsWhenResumingAI() override;
    void resetBehaviorStates() override;
    void resetAttackState() override;
    void stopAim() override;
    void updateWeaponsAvailableState() override;
    void setBehaviorStatesPausedState(bool state) override;
    void setSystemActiveState(bool state) override;
    bool carryingWeapon() override;
    void updateIfCarryingWeapon() override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void setUseRandomWalkEnabledState(bool state) override;
    void setOriginalUseRandomWalkEnabledState() override;
    void checkNoWeaponsAvailableState() override;

private:
    AIFireWeaponsSystemBrain& brain() const;
};

}  // namespace Velmora
