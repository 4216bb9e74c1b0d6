#pragma once

#include <algorithm>

#include "framework/CraftingSystem/durabilityInfo.h"

namespace Velmora::testing {

/// Durability that keeps its amount, for the wear of weapons and shields before objects have their own.
class keptDurability : public durabilityInfo {
public:
    float getDurabilityAmount() override { return durabilityAmount; }
    void addOrRemoveDurabilityAmountToObjectByName(float amount, bool setAmountAsCurrent) override {
        durabilityAmount = std::max(0.0f, setAmountAsCurrent ? amount : durabilityAmount + amount);
    }
    void initializeDurabilityValue(float amount) override { durabilityAmount = amount; }
};

}  // namespace Velmora::testing
