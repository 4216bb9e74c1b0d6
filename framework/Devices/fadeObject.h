#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Fades its object's renderer out, then removes the object or returns it to the pool.
class fadeObject : public engine::Component {
public:
    /// Starts fading at that many alpha a second; 0 or less keeps the authored speed.
    void activeVanish(float speed);
};

}  // namespace Velmora
