#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scene's catalogue of inventory objects.
class inventoryListManager : public engine::Component {
public:
    /// Ignores case.
    bool existInventoryInfoFromName(const std::string& objectName);
};

}  // namespace Velmora
