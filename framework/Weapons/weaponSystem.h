#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A second weapon fitted to a fire weapon as an attachment, such as a launcher under the barrel.
class weaponSystem : public engine::Component {
public:
    // Declared ahead by a caller; its owner builds it.
    void setUsingWeaponState(bool state);
};

}  // namespace Velmora
