#pragma once

#include "framework/ConditionSystem/VLMConditionInfo.h"

namespace Velmora {

class playerWeaponsManager;

/// Complete while the character carries a fire weapon, or a named one.
class VLMFireWeaponsConditionSystem : public VLMConditionInfo {
public:
    bool checkIfCarryinWeapon = false;
    bool checkIfCarryingWeaponByName = false;
    std::string weaponCarriedName;
    bool checkBothConditionsOnCoroutineUpdate = false;  ///< Per step, report each change of the result once.
    bool currentConditionCompleteChecked = false;
    bool currentConditionNotCompleteChecked = false;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    bool mainPlayerWeaponsManagerLocated = false;

    void checkIfConditionComplete() override;
    void checkFunctionOnTriggerExit() override;
    void checkConditionOnUpdateState() override;
    bool checkConditionResult();
};

}  // namespace Velmora
