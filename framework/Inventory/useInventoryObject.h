#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A point where the character uses objects of its inventory: after a use of it, the character's prompt is not
/// refreshed.
class useInventoryObject : public engine::Component {
public:
    /// How the character is offered the use.
    enum class useInventoryObjectType {
        menu = 0,
        button = 1,
        automatic = 2,  ///< The character's objects are used at once.
        inventoryOnSide = 3,
    };

    useInventoryObjectType useInventoryType = useInventoryObjectType::menu;
    int currentAmountUsed = 0;  ///< Amount already delivered.

    /// Switches the use trigger on or off; off also leaves the device lists of characters nearby.
    void enableOrDisableTrigger(bool state);
    /// Uses the character's objects here as if it had used the point.
    void setCharacterDirectly(Ref<SceneObject> character);
    /// Gives `useInventoryType` back its authored value.
    void setOriginalUseInventoryType();
    /// Refreshes the point after the character's inventory menu opened or closed.
    void updateUseInventoryObjectState();
};

}  // namespace Velmora
