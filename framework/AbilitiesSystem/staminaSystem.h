#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// A character's stamina, spent by running and other efforts and refilled over time or by pickups.
class staminaSystem : public engine::Component {
public:
    float originalStaminaAmount = 100;  ///< The most stamina.
    float staminaAmount = 100;
    float auxStaminaAmount = 100;  ///< What pickups may still fill; the current amount after every change.

    void addAuxStaminaAmount(float amount) { auxStaminaAmount += amount; }
    float getStaminaAmountToLimit() const { return originalStaminaAmount - auxStaminaAmount; }
    /// When stamina is used, adds up to the maximum and fires the refilled events of its enabled states.
    void getStamina(float amount);

    // Built with the named stamina states.
    /// Spends that much stamina in the named state, refilling after that delay instead of the state's own.
    void activeStaminaStateWithCustomAmount(const std::string& stateName, float customStaminaAmount,
                                            float customRefillStaminaDelay);
};

}  // namespace Velmora
