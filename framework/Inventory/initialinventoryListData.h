#pragma once

#include "engine/Core/Asset.h"
#include "framework/Framework.h"

namespace Velmora {

/// An initial inventory by object names, which the inventory looks up in the scene's catalogue when it starts.
class initialinventoryListData : public engine::Asset {
public:
    struct initialInventoryObjectInfo {
        std::string Name;  ///< Compared exactly with the catalogue's names; unknown names are skipped.
        int amount = 0;
        bool isEquipped = false;
        bool addInventoryObject = true;
    };

    std::string Name;
    int ID = 0;
    List<initialInventoryObjectInfo> initialInventoryObjectInfoList;
};

}  // namespace Velmora
