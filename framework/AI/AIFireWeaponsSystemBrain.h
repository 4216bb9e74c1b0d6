#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The fire-weapons decisions of an AI character: when it draws, aims and fires.
class AIFireWeaponsSystemBrain : public engine::Component {
public:
    bool drawWeaponsWhenResumingAI = false;  ///< Draws when the AI can move again after getting up.
    bool randomWalkEnabled = false;
    bool originalRandomWalkEnabled = false;
    bool behaviorStatesPaused = false;
    bool weaponEquiped = false;
    bool aimingWeapon = false;
    bool canUseAttackActive = false;

    void updateAI();
    void updateInsideMinDistance(bool state);
    void updateMainFireWeaponsBehavior();
    void dropWeapon();
    void setDrawOrHolsterWeaponState(bool state);
    void resetBehaviorStates();
    void setAimWeaponState(bool state);
    void updateWeaponsAvailableState();
    void setWeaponsSystemActiveState(bool state);
    void updateIfCarryingWeapon();
    void setWaitToActivateAttackActiveState(bool state);
    void checkNoFireWeaponsAvailableState();
};

}  // namespace Velmora
