#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A character's oxygen, used up under water or in thin air.
class oxygenSystem : public engine::Component {
public:
    float oxygenAmount = 100;  ///< The most oxygen.
    float auxOxygenAmount = 100;  ///< What pickups may still fill.

    void addAuxOxygenAmount(float amount) { auxOxygenAmount += amount; }
    float getOxygenAmountToLimit() const { return oxygenAmount - auxOxygenAmount; }
    /// Adds it, and fires the refilled events.
    void getOxygen(float amount);
    /// Starts again the refill to full after the delay, in seconds.
    void refillOxygen(float refillDelay);
};

}  // namespace Velmora
