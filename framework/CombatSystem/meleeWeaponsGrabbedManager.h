#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The melee weapons and shields that a character carries.
class meleeWeaponsGrabbedManager : public engine::Component {
public:
    /// The weapon object of the first carried weapon of that name, or null.
    Ref<SceneObject> getWeaponGrabbedByName(const std::string& weaponName);
};

}  // namespace Velmora
