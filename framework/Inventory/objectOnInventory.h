#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

class inventoryObject;

/// The base of what an inventory object does when it is used, on its catalogue template.
class objectOnInventory : public engine::Component {
public:
    Ref<inventoryObject> mainInventoryObject;  ///< The record beside it.

    virtual void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse);
    virtual void activateCombineObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                        const inventoryInfo& inventoryInfoToUse);
    virtual void carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer);
    virtual void eventOnPickObject(Ref<SceneObject> currentPlayer);
    virtual void eventOnDropObject(Ref<SceneObject> currentPlayer);
    /// False refuses the equip.
    virtual bool setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state);
};

}  // namespace Velmora
