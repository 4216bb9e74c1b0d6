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
    bool useCustomObjectNotFoundMessage = false;
    /// Shown by the character's inventory when it holds nothing that the point needs.
    std::string objectNotFoundMessage;
    bool objectUsed = false;  ///< Spent.
    std::string currentObjectUsedMessage;  ///< The message of the last hand-over.

    /// Switches the use trigger on or off; off also leaves the device lists of characters nearby.
    void enableOrDisableTrigger(bool state);
    /// Uses the character's objects here as if it had used the point.
    void setCharacterDirectly(Ref<SceneObject> character);
    /// Gives `useInventoryType` back its authored value.
    void setOriginalUseInventoryType();

    // What the character's inventory asks when it uses an object here.
    /// Whether a record not yet complete wants that object or name; the match becomes the one to hand over.
    bool inventoryObjectNeededListContainsObject(Ref<SceneObject> objectToCheck,
                                                 const std::string& inventoryObjectName);
    /// 1 for a point used again and again; otherwise the units still wanted by the first matching record, or -1.
    int getInventoryObjectNeededAmount(Ref<SceneObject> objectToCheck, const std::string& inventoryObjectName);
    void useObject(int amountUsed, const std::string& inventoryObjectName, Ref<SceneObject> inventoryInfoGameObject);
    /// After each hand-over: what to hand over next, or the next use at once.
    void updateUseInventoryObjectState();
    /// Whether the inventory deselects its object after a hand-over: not while the inventory stays at the side.
    bool setToNullCurrentInventoryObject() { return useInventoryType != useInventoryObjectType::inventoryOnSide; }
    /// Finds what the character is to hand over next, and registers or uses it as the mode says.
    void selectObjectOnInventory();
};

}  // namespace Velmora
