#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The money of a character.
class currencySystem : public engine::Component {
public:
    int currentMoneyAmount = 0;

    float getCurrentMoneyAmount() const;
    /// Adds the value, truncated toward zero; a negative value takes money. The display runs at
    /// `customMoneyChangeSpeedValue`.
    void increaseTotalMoneyAmount(float extraValue, float customMoneyChangeSpeedValue);
};

}  // namespace Velmora
