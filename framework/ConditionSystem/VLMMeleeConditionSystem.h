#pragma once

#include "framework/ConditionSystem/VLMConditionInfo.h"

namespace Velmora {

class grabbedObjectMeleeAttackSystem;

/// Complete while the character's melee weapon is the named one, in the hands, or with its secondary ability on.
class VLMMeleeConditionSystem : public VLMConditionInfo {
public:
    bool checkIfCarryinWeapon = false;
    std::string weaponCarriedName;
    bool checkIfWeaponOnHand = false;
    bool checkIfWeaponSecondaryAbilityActive = false;
    bool checkBothConditionsOnCoroutineUpdate = false;  ///< Per step, report each change of the result once.
    bool currentConditionCompleteChecked = false;
    bool currentConditionNotCompleteChecked = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    bool mainGrabbedObjectMeleeAttackSystemLocated = false;

    void checkIfConditionComplete() override;
    void checkFunctionOnTriggerExit() override;
    void checkConditionOnUpdateState() override;
    bool checkConditionResult();
};

}  // namespace Velmora
