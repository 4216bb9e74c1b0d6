#pragma once

#include "framework/Framework.h"

namespace Velmora {

class findObjectivesSystem;

/// The abilities decisions of an AI character: which ability it uses, and when.
class AIAbilitiesSystemBrain : public engine::Component {
public:
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    bool systemActive = false;
    bool AIPaused = false;
    bool canUseAttackActive = false;
    bool changeWaitToActivateAttackEnabled = true;
    bool waitToActivateAttackActive = false;

    void updateBehavior();
    void setSystemActiveState(bool state);
};

}  // namespace Velmora
