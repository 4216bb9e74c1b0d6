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

    // Built with the melee weapons carried in the hands.
    Ref<Transform> currentGrabbedObjectTransform;  ///< The weapon in the hands; unset without one.
    bool objectThrown = false;  ///< The weapon was thrown and is away.
    /// Real time the thrown weapon came back.
    float getLastTimeObjectReturn();
    /// Real time the weapon was last thrown.
    float getLastTimeObjectThrown();
    void setGrabbedObjectClonnedColliderEnabledState(bool state);
    void checkDurabilityOnAttackOnCurrentWeapon(bool ignoreDurability, float durabilityMultiplier);
};

}  // namespace Velmora
