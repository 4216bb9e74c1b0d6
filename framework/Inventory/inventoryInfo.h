#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class Button;
class Texture;
}  // namespace engine

namespace Velmora {

class inventoryMenuIconElement;
class weaponObjectInfo;
struct vendorObjectSlotPanelInfo;

/// One inventory object: what it is, how many, and what may be done with it. The catalogue holds one of each; every
/// slot, bank, vendor stock and pickup keeps its own copy, with its own amount, equip state and durability.
struct inventoryInfo {
    std::string Name = "New Object";  ///< The key of every lookup by name.
    /// Its display model. Two records hold the same kind of object exactly when their models are the same object.
    Ref<SceneObject> inventoryGameObject;
    std::string objectInfo = "New Description";  ///< Shown in the menu and the examine view.
    Shared<engine::Texture> icon;
    int amount = 0;  ///< Units held in a slot, or offered by a pickup.
    int amountPerUnit = 0;  ///< Quantity inside each unit, such as the cartridges of a box; 0 for none.
    bool infiniteAmount = false;  ///< Use never takes it below 1; the amount text gives way to the infinite icon.
    bool storeTotalAmountPerUnit = false;  ///< Stored as units times `amountPerUnit`, with `amountPerUnit` 0.
    bool showAmountPerUnitInAmountText = false;  ///< The amount text shows the total inside the units.

    // What may be done with it.
    bool canBeUsed = false;
    bool canBeEquiped = false;
    bool canBeDropped = false;
    bool canBeCombined = false;
    bool canBeExamined = true;
    bool canBeDiscarded = false;
    bool hideSlotOnMenu = false;  ///< Its slot shows no icon in the menu.

    // Behaviour on use and combine.
    bool useNewBehaviorOnUse = false;  ///< Use is handed to the object's behaviour component.
    std::string newBehaviorOnUseMessage;  ///< "-AMOUNT-" in it is replaced.
    std::string newBehaviorOnUnableToUseMessage;
    bool useNewBehaviorOnCombine = false;
    std::string newBehaviorOnCombineMessage;
    bool useOneUnitOnNewBehaviourCombine = true;  ///< A combination handed to the behaviour spends one unit.
    bool useSoundOnUseObject = false;
    Shared<engine::AudioClip> soundOnUseObject;  ///< Becomes the clip of the audio element at start.
    Audio::AudioElement onUseObjectAudioElement;  ///< The inventory gives it its audio source.

    // State in a slot.
    bool isEquipped = false;
    int quickAccessSlotIndex = -1;  ///< -1 for none.

    // Durability.
    bool useDurability = false;
    float durabilityAmount = 100;
    float maxDurabilityAmount = 100;
    bool objectIsBroken = false;  ///< Worn out, and kept in the inventory as broken.
    float sellMultiplierIfObjectIsBroken = 1;  ///< Factor on a broken object's price.

    // Kind.
    bool isWeapon = false;
    bool isMeleeWeapon = false;  ///< With `isWeapon`; otherwise a fire weapon.
    bool isMeleeShield = false;
    bool isArmorClothAccessory = false;
    int projectilesInMagazine = -1;  ///< Magazine to restore on a fire weapon; -1 leaves the weapon's own.
    Ref<weaponObjectInfo> mainWeaponObjectInfo;  ///< The character's weapon behind a weapon slot; never authored.

    // Combining.
    Ref<SceneObject> objectToCombine;  ///< Model of the object this one combines with.
    Ref<SceneObject> combinedObject;  ///< Model of the result.
    std::string combinedObjectMessage;

    // Trade and category.
    bool canBeSold = true;
    float vendorPrice = 0;  ///< Buying price at vendors.
    bool infiniteVendorAmountAvailable = false;
    std::string categoryName;
    int categoryIndex = 0;  ///< Index of its category in the catalogue.
    int elementIndex = 0;  ///< Index inside its category.
    float sellPrice = 0;  ///< Paid when the character sells it.
    bool useMinLevelToBuy = false;
    float minLevelToBuy = 0;
    float weight = 0;  ///< Of one unit.

    // Dropping and storing.
    bool spawnObject = false;  ///< Read by vendors and banks.
    bool useCustomObjectToDrop = false;
    Ref<SceneObject> customObjectToDrop;  ///< Dropped instead of the catalogue template.
    Vec3 dropObjectOffset;
    bool cantBeStoredOnInventory = false;  ///< Read by vendors when it is bought.
    bool canBeHeld = false;  ///< Offers the hold option on its slot.
    bool canBePlaceOnQuickAccessSlot = false;
    bool canBeSetOnQuickSlots = false;  ///< Offers the quick-slot option on its slot.
    bool setMaximumAmountPerSlot = false;  ///< Its own stack limit instead of the inventory's.
    int maximumAmountPerSlot = 0;

    // Views and templates.
    Ref<engine::Button> button;  ///< The slot's button in the menu; slot copies only.
    Ref<inventoryMenuIconElement> menuIconElement;  ///< The slot's view; slot copies only.
    Ref<SceneObject> inventoryObjectPrefab;  ///< Its pickup template in the world; catalogue records.
    Shared<vendorObjectSlotPanelInfo> currentVendorObjectSlotPanelInfo;  ///< The vendor menu's view of this copy.
    Ref<SceneObject> emptyInventoryPrefab;  ///< Carried over by the catalogue's copy tool; not read in play.

    inventoryInfo() = default;
    /// Every field but the view, the template, the vendor view and the empty template, which stay unset.
    inventoryInfo(const inventoryInfo& other);
    inventoryInfo& operator=(const inventoryInfo& other) = default;

    /// Its use sound becomes the clip of its audio element.
    void InitializeAudioElements();
    /// Makes the slot an empty slot, keeping its button, view and templates; the view shows "Empty Slot" and "0".
    void resetInventoryInfo();
    /// Copies the catalogue data of `objectToCopy` into `objectToStore` (this slot), but not amounts, magazine,
    /// weapon, button, view or templates, and shows its icon on the view, which the slot must have.
    inventoryInfo& copyInventoryObject(inventoryInfo& objectToStore, const inventoryInfo& objectToCopy);
};

/// An entry of an authored initial list, a saved inventory, a bank or a vendor stock: it names a catalogue record by
/// category and element index.
struct inventoryListElement {
    std::string Name;  ///< Becomes the slot's name.
    int amount = 0;
    bool infiniteAmount = false;
    std::string inventoryCategoryName;  ///< For the set-up tools.
    std::string inventoryObjectName;  ///< Chosen in the set-up tools; copied into `Name` by them.
    int categoryIndex = 0;
    int elementIndex = 0;
    float vendorPrice = 0;
    float sellPrice = 0;
    bool useMinLevelToBuy = false;
    float minLevelToBuy = 0;
    bool addObjectToList = true;  ///< Vendor stocks.
    bool spawnObject = false;  ///< Vendor stocks and banks.
    bool infiniteVendorAmountAvailable = false;
    bool isEquipped = false;  ///< Equipped when the inventory starts.
    int quickAccessSlotIndex = -1;  ///< -1 for none.
    bool addInventoryObject = true;  ///< Off: skipped, and removed from the list at start.
    // Durability is restored only when a save is loaded; 0 here, unlike the record's 100.
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;
    bool objectIsBroken = false;
    bool isWeapon = false;
    bool isMeleeWeapon = false;
    int projectilesInMagazine = -1;  ///< -1 for none.
};

/// A category of the catalogue and its records.
struct inventoryCategoryInfo {
    std::string Name = "New Category";
    Shared<engine::Texture> cateogryTexture;
    Ref<SceneObject> emptyInventoryPrefab;
    List<Shared<inventoryInfo>> inventoryList;
};

}  // namespace Velmora
