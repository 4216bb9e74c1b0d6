#pragma once

#include "framework/AI/AIBehaviorInfo.h"

namespace Velmora {

class AIAbilitiesSystemBrain;

/// Hands the decision loop's calls for abilities to the character's `AIAbilitiesSystemBrain`.
class abilitiesAIBehavior : public AIBehaviorInfo {
public:
    Ref<AIAbilitiesSystemBrain> mainAIAbilitiesSystemBrain;

    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateAIBehaviorState() override;
    void setSystemActiveState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;

private:
    AIAbilitiesSystemBrain& brain() const;
};

}  // namespace Velmora
