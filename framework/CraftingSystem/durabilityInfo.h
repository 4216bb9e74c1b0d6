#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The durability of a weapon or a shield: worn by use, broken at 0, repaired.
class durabilityInfo : public engine::Component {
public:
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;

    bool isDurabilityEmpty() { return durabilityAmount <= 0; }

    // Built with the durability of objects.
    virtual float getDurabilityAmount();
    virtual void addOrRemoveDurabilityAmountToObjectByName(float amount, bool setAmountAsCurrent);
    virtual void initializeDurabilityValue(float amount);
    virtual void updateDurabilityAmountState();
    virtual void repairObjectFully();
    virtual void breakFullDurability();
};

}  // namespace Velmora
