#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Gravity of its own for a projectile or a prop.
class artificialObjectGravity : public engine::Component {
public:
    /// Pulls towards that centre.
    void setUseCenterPointActiveState(bool state, Ref<Transform> centerPoint);
    void setGravityForceValue(bool setOriginal, float newValue);
};

}  // namespace Velmora
