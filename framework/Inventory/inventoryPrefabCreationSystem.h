#pragma once

#include "framework/Framework.h"

namespace Velmora {

class inventoryObject;

/// On an inventory object's pickup template: when the template is built, writes the object's name into the pickup
/// kind beside it. Each kind of pickup has its own builder.
class inventoryPrefabCreationSystem : public engine::Component {
public:
    virtual void createInventoryPrefabObject();

protected:
    /// The name of the inventory record in the template's children; empty without one.
    std::string inventoryObjectName();
};

}  // namespace Velmora
