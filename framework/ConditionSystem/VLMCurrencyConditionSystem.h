#pragma once

#include "framework/ConditionSystem/VLMConditionInfo.h"

namespace Velmora {

/// Complete when the character has at least this much money.
class VLMCurrencyConditionSystem : public VLMConditionInfo {
public:
    int amountToCheck = 0;

    void checkIfConditionComplete() override;
};

}  // namespace Velmora
