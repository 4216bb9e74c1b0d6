#pragma once

#include <string>

#include "engine/Core/Asset.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/Framework.h"

namespace Velmora {

/// A named attack list with the movement that goes with it.
struct meleeWeaponInfo {
    bool setNewMovementValues = false;  ///< The values below go to the controller when the list is selected.
    bool setNewIdleID = false;
    int idleIDUsed = 0;
    bool useStrafeMode = false;
    int strafeIDUsed = 0;
    bool activateStrafeModeOnLockOnTargetActive = false;
    bool toggleStrafeModeIfRunningActive = false;  ///< Running leaves strafe mode.
    bool setSprintEnabledStateWithWeapon = false;
    bool sprintEnabledStateWithWeapon = false;
    bool setNewCrouchID = false;
    int crouchIDUsed = 0;
    bool setNewMovementID = false;
    int movementIDUsed = 0;
    /// The attacks, one list shared by every weapon that uses it.
    Shared<List<grabPhysicalObjectMeleeAttackSystem::attackInfo>> mainAttackInfoList;
};

/// An attack list that several melee weapons share, and that a character can switch a weapon to at run time.
class meleeWeaponAttackInfo : public engine::Asset {
public:
    std::string Name;
    int ID = 0;
    meleeWeaponInfo mainMeleeWeaponInfo;
};

}  // namespace Velmora
