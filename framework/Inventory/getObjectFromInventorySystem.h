#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Checks and spends units of a named inventory object for an ability, and counts extra units offered from outside.
class getObjectFromInventorySystem : public engine::Component {
public:
    int extraInventoryObjectAmount = 0;  ///< Units offered from outside the inventory, such as a grenade nearby.

    /// Never below 0.
    void addExtraInventoryObjectAmount(int amount) {
        extraInventoryObjectAmount = std::max(0, extraInventoryObjectAmount + amount);
    }
};

}  // namespace Velmora
