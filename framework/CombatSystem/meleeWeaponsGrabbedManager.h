#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The melee weapons and shields that a character carries.
class meleeWeaponsGrabbedManager : public engine::Component {
public:
    /// The weapon object of the first carried weapon of that name, or null.
    Ref<SceneObject> getWeaponGrabbedByName(const std::string& weaponName);
    /// Shows the stored meshes of carried weapons other than the current one, or hides them all.
    void enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool state);
    /// The same for carried shields.
    void enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool state);
};

}  // namespace Velmora
