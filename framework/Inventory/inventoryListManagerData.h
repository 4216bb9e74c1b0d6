#pragma once

#include "engine/Core/Asset.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

/// The stored copy of a catalogue: its categories and their records.
class inventoryListManagerData : public engine::Asset {
public:
    List<Shared<inventoryCategoryInfo>> inventoryList;
};

}  // namespace Velmora
