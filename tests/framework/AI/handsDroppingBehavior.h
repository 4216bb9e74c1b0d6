#pragma once

#include "engine/Scene/Scene.h"
#include "framework/AI/AIBehaviorInfo.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora::testing {

/// A fire-weapons behaviour reduced to its drop: it lets go of the drawn weapon as an AI does, through the manager's
/// drop that refuses within a second of the last and while reloading.
class handsDroppingBehavior : public AIBehaviorInfo {
public:
    Ref<playerWeaponsManager> weapons;

    bool carryingWeapon() override { return weapons->isUsingWeapons(); }
    void dropWeapon() override { weapons->dropWeaponCheckingMinDelay(); }
};

}  // namespace Velmora::testing
