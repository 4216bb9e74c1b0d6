#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

/// How much a character's inventory may weigh.
class inventoryWeightManager : public engine::Component {
public:
    /// Raises the limit, and updates its display and its stat.
    void increaseInventoryBagWeight(float amount);
    /// The units of the record's amount that fit under the limit; below 1 means none.
    int checkIfCanCarryObjectWeight(const inventoryInfo& info);
    /// Whether one unit is light enough to pick.
    bool checkIfCanCarrySingleObjectWeight(const inventoryInfo& info);
};

}  // namespace Velmora
