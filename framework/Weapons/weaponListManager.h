#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The weapon wheel of a character: its slots show the owned weapons, and choosing two of them pairs them.
class weaponListManager : public engine::Component {
public:
    bool usingDualWepaon = false;  ///< The wheel shows a pair in the hands.
};

}  // namespace Velmora
