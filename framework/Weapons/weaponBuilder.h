#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerWeaponsManager;

/// Scene set-up on a weapon object: turns a copy of a weapon into a new one. In the game it only learns the
/// character's weapon manager when a weapon is added at run time.
class weaponBuilder : public engine::Component {
public:
    // Built with the weapon builder.
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<Transform> weaponParent;  ///< The manager's weapons parent.
    /// Remembers the manager and its weapons parent; nothing without a manager.
    void checkWeaponBuilder(Ref<playerWeaponsManager> weaponsManager);
};

}  // namespace Velmora
