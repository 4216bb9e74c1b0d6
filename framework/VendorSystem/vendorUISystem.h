#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The vendor's menu: what it sells and what the player may sell to it.
class vendorUISystem : public engine::Component {
public:
    /// Applies the texts of every object shown in the menu again.
    void updateAllInventoryVendorUI();
};

}  // namespace Velmora
