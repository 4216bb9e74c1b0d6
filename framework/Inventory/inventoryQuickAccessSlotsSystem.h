#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryQuickAccessSlotElement.h"

namespace Velmora {

class inventoryManager;
class meleeWeaponsGrabbedManager;
class playerWeaponSystem;
class playerWeaponsManager;
struct inventoryInfo;

/// The quick-access bar of a player character, beside its inventory: a row of numbered slots, each holding one
/// inventory object (a fire weapon or a pair of them, a melee weapon, a shield, or anything else that may go there).
/// A slot's digit key, next and previous, or a tap on the slot uses what it holds: a weapon is drawn (changing between
/// fire weapons and melee when needed) or put away when it is already in the hands, an equippable object runs its
/// equipped action, and anything else is used once. The inventory makes the slots at its start and tells the bar of
/// every change; the bar shows in the inventory menu and, outside it, always or for a moment after each selection.
class inventoryQuickAccessSlotsSystem : public engine::Component {
public:
    using quickAccessSlotInfo = inventoryQuickAccessSlotElement::quickAccessSlotInfo;

    // Settings
    int numberQuickAccessSlots = 10;  ///< Slots made at set-up.
    bool useInventoryQuickAccessSlots = true;  ///< Off: the bar is hidden at set-up.
    bool showQuickAccessSlotsAlways =
        true;  ///< Off: outside the menu the bar shows only for a while after a selection.
    float showQuickAccessSlotsParentDuration = 1;  ///< Seconds that the bar and the marker stay after a selection.
    float quickAccessSlotsParentScale = 0.7f;  ///< Of the bar and the marker outside the menu; inside it is 1.
    bool setQuickAccessSlotsAlphaValueOutOfInventory = false;  ///< Change the slot backgrounds' alpha outside the menu.
    float quickAccessSlotsAlphaValueOutOfInventory = 0;
    bool showQuickAccessSlotsWhenChangingSlot = true;  ///< Show the bar for a moment when a slot is selected.
    bool showQuickAccessSlotSelectedIcon = true;  ///< Show the marker over the selected slot.
    float minTimeToSelectQuickAccessSlot = 0.4f;  ///< Least seconds between two selections.
    bool showSlotAmountEnabled = true;  ///< Show amount texts at all.
    bool showSlotAmmoAmountEnabled = true;  ///< Show the rounds of weapon slots.
    bool disableQuickAccessSlotsWhenChangingFromFireWeaponsMode = false;  ///< Hide the bar when fire weapons are left.
    bool disableQuickAccessSlotsWhenChangingFromMeleeWeaponsMode = false;  ///< Hide the bar when melee is left.
    bool holsterFireWeaponIfSlotAlreadySelected = true;  ///< The digit of the fire weapon in hand puts it away.
    bool sheatheMeleeWeaponsIfSlotAlreadySelected = true;  ///< The digit of the melee weapon or shield in hand too.
    bool quickAccessInputNumberKeysEnabled = true;  ///< Digit keys select slots.
    bool quickAccessInputMouseWheelActive = false;  ///< The next and previous input bound to the wheel is taken.
    bool changeWeaponsWithKeysActive = false;  ///< The next and previous input is taken.
    List<Ref<SceneObject>> characterCustomizationSlotGameObjectList;  ///< The armour and cloth slots of that screen.
    bool showDebugPrint = false;
    CallbackList<> eventToSetFireWeaponsMode;  ///< A selection changes to fire weapons: put the character in that mode.
    CallbackList<> eventToSetMeleeWeaponsMode;  ///< A selection changes to melee: put the character in that mode.
    // Dragging objects onto the bar in the menu.
    float timeToDrag = 0.5f;  ///< Seconds a press is held before the object follows the finger.
    bool useDragDropInventorySlots = false;
    bool swapInventoryObjectSlotsOnGridEnabled = true;
    bool assignQuickAccesssSlotsOnNumberKeysOnInventoryOpenedEnabled = false;  ///< Digits in the menu place the object.

    // Scene parts
    Ref<SceneObject> slotPrefab;  ///< The slot template; the slots are copied beside it and it is hidden.
    Ref<SceneObject> inventoryQuickAccessSlots;  ///< The bar.
    Ref<SceneObject> quickAccessSlotToMove;  ///< The image dragged under the finger.
    Ref<SceneObject> quickAccessSlotSelectedIcon;  ///< The marker over the selected slot.
    Ref<Transform> quickAccessSlotsParentOnInventory;  ///< Where the bar stands in the menu.
    Ref<Transform> quickAccessSlotsParentOutOfInventory;  ///< Where it stands over the game.
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<playerInputManager> playerInput;

    // Slots and selection
    List<Shared<quickAccessSlotInfo>> quickAccessSlotInfoList;  ///< The regular slots, in bar order.
    List<Shared<quickAccessSlotInfo>> characterCustomizationSlotList;
    List<Shared<quickAccessSlotInfo>> currentQuickAccessList;  ///< Whichever of the two is in use.
    int quickAccessSlotInfoListCount = 0;  ///< Of the list in use.
    int currentSlotIndex = 0;  ///< The slot last highlighted, from 0.
    float lastTimeQuickAccessSlotSelected = 0;  ///< Game time of the last selection taken; 0 for none yet.
    bool selectingSlotByInputActive = false;  ///< The selection comes from a digit key.
    bool changeOfWeaponsInProccess = false;  ///< A change of weapons mode is running; digit keys wait.
    RoutineHandle changeBetweenWeaponsCoroutine;
    RoutineHandle slotsParentCouroutine;
    bool quickAccessInputNumberKeysPaused = false;
    bool showQuickAccessSlotsPaused = false;
    // Filters for a screen that borrows the bar.
    bool customizingCharacterActive = false;
    bool checkObjectCategoriesToUseActive = false;
    List<std::string> currentCategoryListToUseActive;
    bool checkSlotsCategoryNameToDrop = false;
    // The working values of the slot writer, mirrored into the inventory's fields of the same names.
    bool activatingDualWeaponSlot = false;
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;
    bool inventoryOpened = false;  ///< Mirrors the inventory menu.
    bool touchPlatform = false;
    // Dragging in the menu
    bool touching = false;  ///< A press is under way.
    float lastTimeTouched = 0;
    float currentTimeTime = 0;
    bool slotToMoveFound = false;  ///< The press found something to drag.
    bool inventorySlotReadyToDrag = false;  ///< Held long enough: the image follows the finger.
    bool draggedFromInventoryList = false;
    bool draggedFromQuickAccessSlots = false;
    Shared<inventoryInfo> currentSlotToMoveInventoryObject;
    Shared<quickAccessSlotInfo> quickSlotFoundOnPress;
    Ref<SceneObject> slotFoundOnDrop;
    bool currentObjectCanBeEquipped = false;
    bool currentObjectCanBeUsed = false;
    bool pressedObjecWithoutEquipOrUseProperty = false;
    bool objectDetectedIsBroken = false;

    // Set-up and writing slots
    void initializeQuickAccessSlots();
    /// Fills slot `slotIndex` with the object or, when that cannot be, empties `slotToUnEquip` or takes the pair in it
    /// back to its main weapon.
    void updateQuickAccessSlotInfo(int slotIndex, Shared<inventoryInfo> currentSlotToMove,
                                   Shared<quickAccessSlotInfo> slotToUnEquip,
                                   Ref<playerWeaponSystem> secondaryWeaponToEquip);
    /// -1 stands for the last slot.
    void updateQuickAccesSlotAmount(int slotIndex);
    /// Empties the slot when its object has run out.
    void updateQuickAccessSlotAmountByName(const std::string& objectName);
    void updateAllQuickAccessSlotsAmount();

    // Selecting
    void checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName);
    void checkQuickAccessSlotToSelect(int slotIndex);
    /// Called each frame by the inventory, with whether its menu is open.
    void updateQuickAccessInputKeysState(bool inventoryMenuOpened);
    void inputSetSlotByIndex(int currentNumberInput);
    /// True for the next slot.
    void inputSelectNextOrPreviousQuickAccessSlot(bool state);
    void inputNextOrPreviousQuickAccessSlotByMouseWheel(bool state);
    void selectQuickAccessSlotByPressingSlot(Ref<SceneObject> buttonToCheck);
    bool canUseInput();
    bool canSelectSlot();

    // Changing between fire weapons and melee
    void changeFromMeleeToFireWeapons(const std::string& weaponName, int slotIndex);
    void changeFromFireToMeleeWeapons(const std::string& weaponName, int slotIndex);
    void changeToMeleeWeapons(const std::string& meleeWeaponName);
    void stopChangeOfWeaponsCoroutine();

    // Pairs of fire weapons
    void updateDualWeaponSlotInfo(const std::string& newRighWeaponName, const std::string& newLeftWeaponName);
    void updateSingleWeaponSlotInfo(const std::string& newRighWeaponName, const std::string& newLeftWeaponName);
    void updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string& newRighWeaponName);
    /// The first single fire weapon on the bar other than that one; empty for none.
    std::string getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid);

    // Showing the bar and the selection
    /// Counted from 1.
    void showQuickAccessSlotsParentWhenSlotSelected(int slotIndex);
    void showQuickAccessSlotsParentWhenSlotSelectedByName(const std::string& objectName);
    void stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
    /// Counted from 1; 0, the digit of the tenth slot, stands for the tenth.
    void updateCurrentlySelectedSlotIcon(int slotIndex, bool activeCurrentQuickAccessSlot);
    void checkModeToUpdateWeaponCurrentlySelectedIcon();
    void disableCurrentlySelectedIcon();
    void moveQuickAccessSlotsOutOfInventory();
    void moveQuickAccessSlotsToInventory();
    void setQuickAccessSlotsBackgroundColorAlphaValue(float newAlphaValue);
    void enableOrDisableHUD(bool state);
    void enableOrDisableQuickAccessSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state);
    void setQuickAccessSlotsParentOutOfInventoryActiveState(bool state);
    void setInventoryQuickAccessSlotsActiveState(bool state);

    // The armour and cloth slots
    void setCustomizingCharacterActiveState(bool state);
    bool isCustomizingCharacterActive() const { return customizingCharacterActive; }
    List<Shared<quickAccessSlotInfo>> getCurrentQuickAccessList() const { return currentQuickAccessList; }

    // Switches
    void setShowQuickAccessSlotsAlwaysState(bool state) { showQuickAccessSlotsAlways = state; }
    bool isShowQuickAccessSlotsAlwaysActive() const { return showQuickAccessSlotsAlways; }
    void setShowQuickAccessSlotsPausedState(bool state) { showQuickAccessSlotsPaused = state; }
    void setQuickAccessInputNumberKeysPausedState(bool state) { quickAccessInputNumberKeysPaused = state; }
    void setCheckObjectCategoriesToUseActiveState(bool state) { checkObjectCategoriesToUseActive = state; }
    void setCurrentCategoryListToUseActive(List<std::string> categoryList) {
        currentCategoryListToUseActive = std::move(categoryList);
    }
    void setCheckSlotsCategoryNameToDropActive(bool state) { checkSlotsCategoryNameToDrop = state; }
    /// Scene set-up only.
    void setShowQuickAccessSlotsAlwaysStateFromEditor(bool state);
    void updateComponent();

    // Dragging in the menu. The drag itself is built with dragging objects onto the bar.
    /// Each frame while the menu is open.
    void updateInventoryOpenedState();
    /// The menu opened or closed: any drag ends.
    void setOpenOrCloseInventoryMenuState(bool state);
    /// Ends any drag.
    void resetDragAndDropSlotState();
    /// -1 for the first empty slot, else the digit of the slot.
    void setOnQuickSlotsCurrentObjectDirectly(Shared<inventoryInfo> currentInventoryInfo, int quickAccessSlotIndex);

private:
    Routine changeBetweenWeapons(std::string weaponName, int slotIndex, bool towardsFireWeapons);
    Routine showQuickAccessSlotsParentWhenSlotSelectedRoutine(int slotIndex);
    void emptySlot(quickAccessSlotInfo& slot);
    void selectMeleeKind(quickAccessSlotInfo& slot, int slotIndex);
    void selectFireWeapon(quickAccessSlotInfo& slot, int slotIndex);
    void selectRegularObject(quickAccessSlotInfo& slot, int slotIndex);
    void setAmountText(quickAccessSlotInfo& slot, const std::string& text);
    /// Writes it here and in the inventory.
    void setActivatingDualWeaponSlot(bool state);
    void setDualWeaponValues(bool dual, const std::string& rightName, const std::string& leftName);
    int slotIndexOfNumberKey(int numberKey) const;
    int firstFreeSlotIndex() const;
    int numberOfFreeSlots() const;
    Shared<inventoryInfo> fireWeaponEntryByName(const std::string& weaponName) const;
    void putWeaponAlone(const std::string& weaponName, int slotIndex);
    void debugPrint(const std::string& text) const;
};

}  // namespace Velmora
