#pragma once

#include "framework/Framework.h"

namespace Velmora {

class inventoryObject;

/// The base of what an inventory object does when it is used, on its catalogue template.
class objectOnInventory : public engine::Component {
public:
    Ref<inventoryObject> mainInventoryObject;  ///< The record beside it.
};

}  // namespace Velmora
