#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A character's jetpack and its fuel tank.
class jetpackSystem : public engine::Component {
public:
    /// Adds fuel; the tank stops at its maximum.
    void getJetpackFuel(float amount);
};

}  // namespace Velmora
