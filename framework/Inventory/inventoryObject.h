#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

class objectOnInventory;

/// The inventory record of a pickup or a catalogue template, below its object.
class inventoryObject : public engine::Component {
public:
    inventoryInfo inventoryObjectInfo;
    Ref<objectOnInventory> mainObjectOnInventory;  ///< What using the object does.

    /// Tells the object's inventory behaviour that the character picked it.
    void eventOnPickObjectNewBehaviour(Ref<SceneObject> character);
};

}  // namespace Velmora
