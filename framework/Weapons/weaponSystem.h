#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerWeaponsManager;

/// A secondary weapon mounted on an attachment of a fire weapon, such as a launcher under a rifle.
class weaponSystem : public engine::Component {
public:
    // Built with the attachment-mounted weapon.
    /// Takes the parts of the weapon it is mounted on and the manager of the character that carries it.
    void getWeaponComponents(Ref<playerWeaponsManager> manager);

    // Declared ahead by a caller; its owner builds it.
    void setUsingWeaponState(bool state);
};

}  // namespace Velmora
