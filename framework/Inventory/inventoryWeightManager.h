#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// How much a character's inventory may weigh.
class inventoryWeightManager : public engine::Component {
public:
    /// Raises the limit, and updates its display and its stat.
    void increaseInventoryBagWeight(float amount);
};

}  // namespace Velmora
