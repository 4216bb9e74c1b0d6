#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

class objectOnInventory;

/// The inventory record of a pickup or a catalogue template, below its object, with how the examine view shows it.
/// What using it does is the behaviour component beside it, when there is one.
class inventoryObject : public engine::Component {
public:
    inventoryInfo inventoryObjectInfo;
    Ref<objectOnInventory> mainObjectOnInventory;  ///< What using the object does.

    // The examine view.
    bool useZoomRange = true;
    float maxZoom = 30;  ///< Field of view, degrees.
    float minZoom = 100;
    float initialZoom = 46;
    Vec3 meshPositionOffset;
    Vec3 meshRotationOffset;  ///< Degrees.

    // Handed to the behaviour component; without one nothing happens.
    void useObjectOnNewBehavior(Ref<SceneObject> currentPlayer, int amountToUse);
    void combineObjectsOnNewBehavior(Ref<SceneObject> currentPlayer, const inventoryInfo& inventoryInfoToUse);
    void carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer);
    /// Tells the object's inventory behaviour that the character picked it.
    void eventOnPickObjectNewBehaviour(Ref<SceneObject> currentPlayer);
    void eventOnDropObjectNewBehaviour(Ref<SceneObject> currentPlayer);
    /// False without a behaviour component.
    bool setObjectEquippedStateOnInventoryOnNewBehavior(Ref<SceneObject> currentPlayer, bool state);

protected:
    void onStart() override;
};

}  // namespace Velmora
