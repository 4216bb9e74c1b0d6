#pragma once

#include "framework/Framework.h"

namespace Velmora {

class grabPhysicalObjectMeleeAttackSystem;
class meleeWeaponAttackInfo;

/// Copies a melee weapon's attack list into an attack-list template, or the template's list into the weapon. Both
/// then share the one list.
class meleeWeaponAttackListInfoSocket : public engine::Component {
public:
    Shared<meleeWeaponAttackInfo> mainMeleeWeaponAttackInfo;
    Ref<grabPhysicalObjectMeleeAttackSystem> mainGrabPhysicalObjectMeleeAttackSystem;

    /// Nothing when the weapon has no attack.
    void copyWeaponInfoToTemplate(bool settingInfoOnEditorTime);
    /// Nothing when the template has no attack.
    void copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime);
};

}  // namespace Velmora
