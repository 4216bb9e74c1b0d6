#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The weapon selection wheel of a character.
class weaponListManager : public engine::Component {
public:
    bool usingDualWepaon = false;  ///< The wheel chooses pairs.
};

}  // namespace Velmora
