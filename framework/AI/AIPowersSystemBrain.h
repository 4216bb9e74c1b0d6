#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The powers decisions of an AI character: when it aims a power and fires it.
class AIPowersSystemBrain : public engine::Component {
public:
    bool systemEnabled = true;
    bool systemActive = false;
    bool behaviorStatesPaused = false;
    bool aimingPower = false;
    bool canUseAttackActive = false;

    void updateAI();
    void updateInsideMinDistance(bool state);
    void updateBehavior();
    void resetBehaviorStates();
    void setAimState(bool state);
    void checkEventsOnCombatStateChange(bool state);
    void setWaitToActivateAttackActiveState(bool state);
};

}  // namespace Velmora
