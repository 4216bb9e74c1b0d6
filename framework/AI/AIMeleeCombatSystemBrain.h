#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The melee decisions of an AI character: which attack it sends, and when it blocks.
class AIMeleeCombatSystemBrain : public engine::Component {
public:
    bool randomWalkEnabled = false;
    bool behaviorStatesPaused = false;
    bool weaponEquiped = false;
    bool canUseAttackActive = false;

    void updateAI();
    void updateInsideMinDistance(bool state);
    void updateMainMeleeBehavior();
    void dropWeapon();
    void resetBehaviorStates();
    void setCombatSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);
    void setOriginalUseRandomWalkEnabledState();
    bool isAIBehaviorAttackInProcess();
    void checkNoMeleeWeaponsAvailableState();
};

}  // namespace Velmora
