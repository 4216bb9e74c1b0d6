#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The pickup of a fire weapon: taking it gives the character the weapon of that name.
class weaponPickup : public engine::Component {
public:
    std::string weaponName;
};

}  // namespace Velmora
