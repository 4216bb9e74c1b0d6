#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The one face through which the AI decision loop drives a combat brain. Each attack type has a behaviour derived
/// from this on the AI character, forwarding these calls to its brain; here every call does nothing and both queries
/// answer false.
class AIBehaviorInfo : public engine::Component {
public:
    bool behaviorEnabled = true;  ///< Off, most forwarding calls of a behaviour stop before its brain.

    virtual void updateAI() {}
    virtual void updateAIBehaviorState(bool /*state*/) {}
    virtual void updateAIAttackState(bool /*state*/) {}
    virtual void updateInsideRangeDistance(bool /*state*/) {}
    virtual void updateAIBehaviorState() {}
    virtual void setDrawOrHolsterWeaponState(bool /*state*/) {}
    virtual void setAimWeaponState(bool /*state*/) {}
    virtual void setShootWeaponState(bool /*state*/) {}
    virtual void setHoldShootWeaponState(bool /*state*/) {}
    virtual void dropWeapon() {}
    virtual void checkIfDrawWeaponsWhenResumingAI() {}
    virtual void resetBehaviorStates() {}
    virtual void resetAttackState() {}
    virtual void stopAim() {}
    virtual void disableOnSpottedState() {}
    virtual void updateWeaponsAvailableState() {}
    virtual void setBehaviorStatesPausedState(bool /*state*/) {}
    virtual void setSystemActiveState(bool /*state*/) {}
    virtual bool carryingWeapon() { return false; }
    virtual void updateIfCarryingWeapon() {}
    virtual void setWaitToActivateAttackActiveState(bool /*state*/) {}
    virtual void setUseRandomWalkEnabledState(bool /*state*/) {}
    virtual void setOriginalUseRandomWalkEnabledState() {}
    virtual bool isAIBehaviorAttackInProcess() { return false; }
    virtual void checkNoWeaponsAvailableState() {}
};

}  // namespace Velmora
