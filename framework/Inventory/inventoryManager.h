#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

class pickUpObject;

/// The inventory of a character.
class inventoryManager : public engine::Component {
public:
    bool examineObjectBeforeStoreEnabled = false;

    /// The total held of the object with that exact name, or -1 when none is held.
    int getInventoryObjectAmountByName(const std::string& objectName);
    bool checkIfInventoryObjectEquipped(const std::string& objectName);
    bool isAnyInventoryWeaponEquipped();
    bool isInventoryEmpty();
    /// Whether the scene's catalogue knows an object of that name.
    bool existInventoryInfoFromName(const std::string& objectName);
    /// Its catalogue record, or null. The pointer lasts until the catalogue changes.
    inventoryInfo* getInventoryInfoByName(const std::string& objectName);
    /// False with infinite slots or amounts per slot; otherwise true when no slot has room.
    bool isInventoryFull();
    /// Whether free slots and the room in slots that hold it already take that amount.
    bool checkIfObjectCanBeStored(Ref<SceneObject> inventoryObject, int amount);
    /// Stores as much of a copy of the record as slots and weight allow; answers how much (0 for nothing).
    int tryToPickUpObject(const inventoryInfo& info);
    /// The pickup template of the object, from the catalogue.
    Ref<SceneObject> getInventoryPrefab(Ref<SceneObject> inventoryObject);
    /// Unless slots are infinite.
    void addInventoryExtraSpace(int amount);
    /// Rebuilds every slot of the menu from the inventory, texts included.
    void updateFullInventorySlots();

    // Built with the inventory's weapon slots.
    void updateWeaponCurrentlySelectedIcon(int numberKey, bool state);
    void showWeaponSlotsParentWhenWeaponSelected(int numberKey);
    void updateDualWeaponSlotInfo(const std::string& rightWeaponName, const std::string& leftWeaponName);
    void updateSingleWeaponSlotInfo(const std::string& rightWeaponName, const std::string& leftWeaponName);
    void updateQuickAccesSlotAmount(int slotIndex);
    /// Shows or hides the weapon slots shown outside the inventory menu.
    void enableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void tryToPickUpObjectByName(const std::string& objectName);
    bool isShowWeaponSlotsAlwaysActive();
    /// The weapon of the first single-weapon quick slot other than the named one; empty without one.
    std::string getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeapon(bool state);
    void unEquipObjectByName(const std::string& objectName);
    void equipObjectByNameWithoutCheckIfEquipped(const std::string& objectName);
    void updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string& weaponName);
    void disableCurrentlySelectedIcon();
    void removeObjectAmountFromInventoryByName(const std::string& objectName, int amount);
    bool activatingDualWeaponSlot = false;  ///< A dual slot is being equipped.
    // Built with the inventory's drops.
    void dropEquipByName(const std::string& objectName, int amount, bool createPickup, bool dropOnlyMesh);
    void checkObjectDroppedEvent(Ref<SceneObject> droppedObject);
    // Built with the inventory's melee weapons and shields.
    std::string lastInventoryObjectPickedName;  ///< The name of the object picked up last.
    void addObjectAmountToInventoryByName(const std::string& objectName, int amount);
    void checkQuickAccessSlotToSelectByName(const std::string& objectName);
    void equipObjectByName(const std::string& objectName);
    void showWeaponSlotsParentWhenWeaponSelectedByName(const std::string& weaponName);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state);
    // Built with the inventory's durability.
    /// Adds to (or with `setAmountAsCurrent` sets) the durability stored in the entry of that name, and applies the
    /// inventory's rules for a worn-out object.
    void addOrRemoveDurabilityAmountToObjectByName(const std::string& objectName, float amount,
                                                   bool setAmountAsCurrent);
    // Built with the inventory's pickups and examine view.
    bool examiningObject = false;  ///< The examine view shows an object.
    Ref<pickUpObject> currentPickupObject;  ///< The pickup that waits in the examine view to be stored.
    void showInventoryFullMessage();
    /// Shows the record in the examine view before it is stored.
    void examineCurrentPickupObject(const inventoryInfo& info);
    /// Whether an entry of that exact name is in the inventory.
    bool existInPlayerInventoryFromName(const std::string& objectName);
    void useInventoryObjectByName(const std::string& objectName, int amountToUse);
};

}  // namespace Velmora
