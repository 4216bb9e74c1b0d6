#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The durability of a weapon or a shield: worn by use, broken at 0, repaired.
class durabilityInfo : public engine::Component {
public:
    std::string objectName;  ///< The inventory object whose stored amount follows this one.
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;

    bool isDurabilityEmpty() { return durabilityAmount <= 0; }

    // Set-up operations of the owners' tools.
    void setObjectNameFromEditor(const std::string& newName) { objectName = newName; }
    void setMaxDurabilityAmountFromEditor(float amount) { maxDurabilityAmount = amount; }
    void setDurabilityAmountFromEditor(float amount) { durabilityAmount = amount; }

    // Built with the durability of objects.
    virtual float getDurabilityAmount();
    virtual void addOrRemoveDurabilityAmountToObjectByName(float amount, bool setAmountAsCurrent);
    virtual void initializeDurabilityValue(float amount);
    virtual void updateDurabilityAmountState();
    virtual void repairObjectFully();
    virtual void breakFullDurability();
};

}  // namespace Velmora
