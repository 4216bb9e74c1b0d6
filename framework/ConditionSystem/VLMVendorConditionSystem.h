#pragma once

#include "framework/ConditionSystem/VLMConditionInfo.h"

namespace Velmora {

/// Sells an object for money: complete when the character can pay and stock is left, and then it pays.
class VLMVendorConditionSystem : public VLMConditionInfo {
public:
    int vendorObjectAmount = 0;  ///< Stock; it only goes down.
    bool useInfiniteVendorAmount = false;
    float vendorObjectPrice = 0;
    float customMoneyChangeSpeed = 20;  ///< Of the money display while it counts down.

    void checkIfConditionComplete() override;
};

}  // namespace Velmora
