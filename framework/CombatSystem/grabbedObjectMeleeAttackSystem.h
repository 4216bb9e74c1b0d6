#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The character's side of melee attacks with a weapon held in the hands.
class grabbedObjectMeleeAttackSystem : public engine::Component {
public:
    bool carryingObject = false;  ///< A melee weapon is held in the hands.

    /// Empty without a current melee weapon.
    std::string getCurrentMeleeWeaponName();
    bool isSecondaryAbilityActiveOnCurrentWeapon();
    // Each acts only while the carried-weapons manager is active.
    void drawOrKeepMeleeWeapon();
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    void enableOrDisableWeaponMeshActiveState(bool state);
};

}  // namespace Velmora
