#pragma once

#include "framework/Inventory/inventoryManagerInfo.h"
#include "framework/Inventory/inventoryQuickAccessSlotElement.h"

namespace engine {
class Button;
class Light;
class Label;
class Picture;
class RawPicture;
class ScrollView;
class Slider;
class Widget;
}  // namespace engine

namespace Velmora {

class IKWeaponSystem;
class initialinventoryListData;
class inventoryBankUISystem;
class inventoryCharacterCustomizationSystem;
class inventoryListManager;
class inventoryMenuIconElement;
class inventoryMenuPanelsSystem;
class inventoryObject;
class inventoryQuickAccessSlotsSystem;
class inventorySlotOptionsButtons;
class inventoryWeightManager;
class meleeWeaponsGrabbedManager;
class menuPause;
class pickUpObject;
class playerWeaponSystem;
class playerWeaponsManager;
class useInventoryObject;
class usingDevicesSystem;
class vendorUISystem;

/// The inventory of a character, beside its hub: slots holding copies of the scene catalogue's records, filled at
/// start from the initial or saved list, with the menu, the examine view, the weight limit and the quick-access bar.
/// Weapons may live here too (`storePickedWeaponsOnInventory`), equipped into the character's weapon managers.
class inventoryManager : public inventoryManagerInfo {
public:
    /// Object names of one catalogue category, for the set-up tools' pickers.
    struct inventoryManagerStringInfo {
        std::string Name;
        std::vector<std::string> inventoryManagerListString;
    };
    /// An object that other components may make the character use by name.
    struct usableInventoryObjectInfo {
        std::string Name;
        int amountToUse = 1;
    };

    // Enabling and the slot model
    bool inventoryEnabled = false;  ///< Off: start does nothing and initialising fires `eventIfSystemDisabled`.
    bool openInventoryMenuEnabled = true;
    bool infiniteAmountPerSlot = false;  ///< No stack limit: one slot a kind holds any amount.
    int amountPerSlot = 0;  ///< Stack limit of a slot, unless the object sets its own.
    bool dropSingleObjectOnInfiniteAmount = true;
    bool usedByAI = false;  ///< An AI character's: start does nothing.
    List<Ref<inventoryMenuIconElement>> menuIconElementList;  ///< Slot views; entry i shows slot i.
    Ref<SceneObject> emptyInventoryPrefab;  ///< Dropped in place of a missing pickup template.

    // Catalogue and initial inventory
    Ref<inventoryListManager> mainInventoryListManager;
    std::string mainInventoryManagerName = "Main Inventory Manager";  ///< The scene manager carrying the catalogue.
    Ref<SceneObject> mainInventoryManagerPrefab;  ///< Made when the scene has no catalogue.
    /// The initial list: authored, built from data assets at start, or the saved list handed over by the savers.
    List<inventoryListElement> inventoryListManagerList;
    bool useScriptableObjectForInitialInventoryList = false;  ///< Build the initial list from data assets.
    Shared<initialinventoryListData> mainInitialInventoryListData;
    bool useMultipleScriptableObjectForInitialInventoryList = false;  ///< From the list of assets instead.
    List<Shared<initialinventoryListData>> mainMultipleInitialInventoryListData;
    std::vector<std::string> inventoryManagerListString;  ///< Category names, for the set-up tools.
    List<inventoryManagerStringInfo> inventoryManagerStringInfoList;  ///< Object names by category, for the tools.
    List<usableInventoryObjectInfo> usableInventoryObjectInfoList;

    // Links to the character's other components
    Ref<inventoryWeightManager> mainInventoryWeightManager;
    Ref<inventoryBankUISystem> mainInventoryBankUISystem;
    Ref<vendorUISystem> mainVendorUISystem;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<playerController> playerControllerManager;
    Ref<menuPause> pauseManager;
    Ref<playerInputManager> playerInput;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;
    Ref<inventoryQuickAccessSlotsSystem> mainInventoryQuickAccessSlotsSystem;
    Ref<inventoryMenuPanelsSystem> mainInventoryMenuPanelsSystem;
    Ref<inventorySlotOptionsButtons> mainInventorySlotOptionsButtons;

    // Menu and examine view
    Ref<SceneObject> inventoryPanel;
    Ref<SceneObject> inventoryListContent;
    Ref<engine::ScrollView> inventoryListScrollRect;
    Ref<SceneObject> objectIcon;  ///< The slot view template, hidden at start.
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unequipButton;
    Ref<SceneObject> examineObjectPanel;
    Ref<engine::Label> examineObjectName;
    Ref<engine::Label> examineObjectDescription;
    Ref<SceneObject> takeObjectInExaminePanelButton;
    Ref<engine::Label> currentObjectName;
    Ref<engine::Label> currentObjectInfo;
    Ref<engine::RawPicture> objectImage;
    Color buttonUsable;  ///< The selected object's buttons that apply to it.
    Color buttonNotUsable;  ///< The selected object's buttons that do not apply, and all of them with none selected.
    Ref<engine::Camera> inventoryCamera;  ///< Switched off at start; its field of view kept in `originalFov`.
    Ref<engine::Light> inventoryLight;
    Ref<Transform> lookObjectsPosition;
    float rotationSpeed = 0;
    float zoomSpeed = 0;
    float maxZoomValue = 0;
    float minZoomValue = 0;
    Ref<engine::Slider> inventorySlotsScrollbar;
    Ref<engine::Slider> inventoryObjectInforScrollbar;
    Ref<engine::Picture> useButtonImage;
    Ref<engine::Picture> equipButtonImage;
    Ref<engine::Picture> unequipButtonImage;
    Ref<engine::Picture> dropButtonImage;
    Ref<engine::Picture> combineButtonImage;
    Ref<engine::Picture> examineButtonImage;
    Ref<engine::Picture> discardButtonImage;
    Ref<engine::Picture> dropAllUnitsObjectButtonImage;
    bool selectFirstInventoryObjectWhenOpeningMenu = true;
    bool useBlurUIPanel = true;
    float distanceToPlaceObjectInCamera = 10;
    float placeObjectInCameraSpeed = 10;
    int numberOfRotationsObjectInCamera = 3;
    float placeObjectInCameraRotationSpeed = 0.02f;
    float extraCameraFovOnExamineObjects = 20;  ///< Degrees.
    bool showInventoryObjectsName = true;  ///< Slot views show object names.
    bool showObjectAmountIfEqualOne = true;  ///< A slot view shows its amount also when it is 1.
    bool useInventoryOptionsOnSlot = false;
    Ref<engine::Widget> inventoryOptionsOnSlotPanel;
    bool examineObjectBeforeStoreEnabled = false;  ///< Pickups open the examine view before they are stored.

    // Messages
    bool showMessageWhenObjectUsed = true;
    Ref<SceneObject> usedObjectMessage;  ///< Panel of the general message.
    float usedObjectMessageTime = 0;  ///< Seconds.
    std::string unableToUseObjectMessage;  ///< Appended to the object's name.
    std::string nonNeededAmountAvaliable;
    std::string objectNotFoundMessage;
    std::string cantUseThisObjectHereMessage;
    Ref<SceneObject> fullInventoryMessage;  ///< Panel shown when the inventory is full.
    float fullInventoryMessageTime = 2;  ///< Seconds.
    Ref<SceneObject> combinedObjectMessage;  ///< Panel of the combination message.
    float combineObjectMessageTime = 0;
    std::string unableToCombineMessage;
    std::string notEnoughSpaceToCombineMessage;
    std::string canBeCombinedButObjectIsFullMessage = "These objects can be combined, but -OBJECTNAME- is full";
    std::string weightLimitReachedMessage;
    std::string objectTooMuchHeavyToCarryMessage;
    std::string customObjectNotFoundMessage;  ///< Replaces `objectNotFoundMessage` once.
    bool useCustomObjectNotFoundMessageActive = false;
    std::string customMessageOnConditionFailedOnUseObjectWithNewBehavior;  ///< Once, for a failed delegated use.
    bool useCustomMessageOnConditionFailedActive = false;

    // Weight, weapons and equipping
    bool checkWeightLimitToPickObjects = false;
    /// Weapons are inventory objects: equipped slots are equipped at start, and weapons take their spare
    /// ammunition from here.
    bool storePickedWeaponsOnInventory = false;
    bool equipWeaponsWhenPicked = false;
    bool equipPickedWeaponOnlyItNotPreviousWeaponEquipped = false;  ///< ...only when none of its kind is in hand.
    bool equipWeaponsWhenPickedPaused = false;  ///< Suspends the rule above.
    bool changeToMeleeWeaponsModeWhenPickingMeleeWeapon = false;
    bool changeToFireWeaponsModeWhenPickingFireWeapon = false;
    bool useMaxNumberOfWeaponsToEquip = false;
    int maxNumberOfWeaponsToEquip = 0;
    std::string maxNumberOfWeaponsEquippedMessage;
    bool ignoreIfObjectEquippedActive = false;
    int currentNumberOfWeaponsEquipped = 0;  ///< Counted at start.
    /// The quick-access bar's slots: the same records as the bar's.
    List<Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo>> quickAccessSlotInfoList;
    bool activatingDualWeaponSlot = false;  ///< A dual slot is being equipped.
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;

    // Use and the number-of-objects menu
    bool useOnlyWhenNeededAmountToUseObject = false;  ///< A use at a device spends exactly what it needs.
    bool activeNumberOfObjectsToUseMenu = false;
    Ref<SceneObject> numberOfObjectsToUseMenu;
    Ref<engine::Widget> numberOfObjectsToUseMenuRectTransform;
    Ref<engine::Widget> numberOfObjectsToUseMenuPosition;  ///< Beside the use button.
    Ref<engine::Widget> numberOfObjectsToDropMenuPosition;  ///< Beside the drop button.
    Ref<engine::Label> numberOfObjectsToUseText;
    float configureNumberObjectsToUseRate = 0.4f;  ///< Seconds between steps while + or - is held.
    float fasterNumberObjectsToUseRate = 0.1f;
    float waitTimeToUseFasterNumberObjectsToUseRate = 1;  ///< Seconds held before the faster steps.
    int numberOfObjectsToUse = 1;  ///< Units to use, drop or discard next.
    int customAmountToUse = 1;  ///< Amount for the next pick-up by name.
    bool setTotalAmountWhenDropObject = false;
    bool dropOnlyObjectMeshActive = false;
    bool combineElementsAtDrop = false;
    float maxRadiusToInstantiate = 1;  ///< Metres.

    // Durability
    bool destroyObjectsOnEmptyDurability = false;
    bool dropObjectsOnEmptyDurability = false;
    bool setObjectsAsBrokenOnEmptyDurability = false;
    bool unequipObjectOnEmptyDurability = false;
    bool brokenObjectsCantBeUsed = false;
    bool brokenObjectsCantBeEquipped = false;
    bool checkDurabilityOnObjectEnabled = true;
    bool useEventOnRepairCurrentObject = true;
    CallbackList<> eventOnRepairCurrentObject;
    CallbackList<> eventOnUnableToRepairCurrentObject;

    // Callbacks
    CallbackList<> eventOnInventoryInitialized;  ///< At the end of start.
    CallbackList<> eventOnClickInventoryChange;  ///< After a pickup, a use and other changes made from the menu.
    CallbackList<> eventOnInventorySlotSelected;
    CallbackList<> eventOnInventorySlotUnSelected;  ///< A slot is emptied or deselected.
    CallbackList<> eventOnInventoryClosed;
    CallbackList<> eventOnInventoryOpened;
    CallbackList<> eventOnInventoryListChange;
    bool useEventIfSystemDisabled = false;
    CallbackList<> eventIfSystemDisabled;

    // Audio
    bool useAudioSounds = false;  ///< Off: `playSound` plays nothing.
    Ref<engine::AudioSource> mainAudioSource;  ///< Given to the slots' use sounds.

    // Run-time state
    bool inventoryOpened = false;
    bool examiningObject = false;  ///< The examine view shows an object.
    Shared<inventoryInfo> currentInventoryObject;  ///< The selected slot or record; many operations act on it.
    Ref<inventoryObject> currentInventoryObjectManager;  ///< On the selected object's template.
    Ref<SceneObject> inventoryObjectPrefabObtained;
    std::string currentObjectCategoryName;
    Shared<inventoryInfo> firstObjectToCombine;
    Shared<inventoryInfo> secondObjectToCombine;
    bool combiningObjects = false;
    Shared<inventoryInfo> firstObjectCombinedOnNewBehavior;
    Shared<inventoryInfo> secondObjectCombinedOnNewBehavior;
    Shared<inventoryInfo> duplicateObject;  ///< The last slot split off by stacking.
    Ref<SceneObject> objectInCamera;  ///< The preview instance.
    bool enableRotation = false;
    bool zoomingIn = false;
    bool zoomingOut = false;
    float originalFov = 0;
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    Vec2 axisValues;
    Ref<SceneObject> currentUseInventoryGameObject;  ///< The device the next use targets.
    Ref<useInventoryObject> currentUseInventoryObject;
    Shared<inventoryInfo> currentPickUpObjectInfo;  ///< The record being picked up.
    int inventoryAmountNotTaken = 0;
    Ref<pickUpObject> currentPickupObject;  ///< The pickup that waits in the examine view to be stored.
    Ref<SceneObject> lastObjectDropped;
    std::string lastInventoryObjectPickedName;  ///< The name of the object picked up last.
    bool initializingInventory = false;  ///< From `initializeInventoryValues` to the end of start.
    bool mainInventoryManagerFound = false;
    bool usingCurrentObjectFromQuickAccessSlotsInventory = false;
    Ref<IKWeaponSystem> currentIKWeaponSystem;
    bool inventoryOptionsOnSlotPanelActive = false;
    Ref<engine::Widget> inventoryOptionsOnSlotPanelTargetToFollow;
    float currentTimeTime = 0;
    float lastTimeConfigureNumberOfObjects = 0;
    bool addingObjectToUse = false;
    bool removinvObjectToUse = false;
    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;
    bool useFasterNumberObjectsToUseRateActive = false;
    int loop = 0;  ///< Stacking pass counter.
    int objectsAmount = 0;  ///< Not read.
    RoutineHandle resetCameraFov;
    RoutineHandle inventoryFullCoroutine;
    RoutineHandle objectMessageCoroutine;
    RoutineHandle objectInCameraPositionCoroutine;
    RoutineHandle objectInCameraRotationCoroutine;
    Ref<SceneObject> previousMessagePanel;

    // Set-up switches
    bool showDebugPrint = false;  ///< Prints the diagnostic lines.
    // Fold-outs of the set-up tools; no behaviour.
    bool showElementSettings = false;
    bool showAllSettings = false;
    bool showWeightSettings = false;
    bool showWeaponsSettings = false;
    bool showExamineSettings = false;
    bool showMessagesSettings = false;
    bool showSoundsSettings = false;
    bool showOthersSettings = false;
    bool showEventSettings = false;
    bool showSaveLoadSettings = false;
    bool showDebugSettings = false;

    // State and set-up (the other virtuals of the base keep its behaviour)
    void InitializeAudioElements() override;
    void initializeInventoryValues() override;
    List<inventoryListElement>* getCurrentInventoryListManagerList() override;
    void setNewInventoryListManagerList(List<inventoryListElement> newList) override;
    void updateDurabilityAmountStateOnAllInventoryObjects() override;
    /// Finds the scene's catalogue, making its manager when the scene has none.
    void checkMainInventoryManager();
    void instantiateMainInventoryManagerPrefab();
    void getMainInventoryManager();
    /// Scene set-up: makes the catalogue when missing.
    void selectMainInventoryManagerOnScene();
    /// Fills the slots from the initial or saved list.
    void setInventoryFromInventoryListManager();
    /// Normalises the stacks, pads the slots and, when asked, rebuilds the slot views.
    void setInventory(bool creatingInventoryIcons);
    /// Gives each fire weapon that takes its spare ammunition from the inventory the amount held here.
    void checkIfWeaponUseAmmoFromInventory();
    /// Frame time and game time, scaled only while the pause manager keeps the regular time scale.
    float getDeltaTime();
    float getTimeTime();
    std::string getLastInventoryObjectPickedName();
    /// Body category of the armour or cloth piece of that name; empty when unknown.
    std::string getArmorClothPieceCategoryByName(const std::string& pieceName);
    void setExamineObjectBeforeStoreEnabledState(bool state);
    void checkEventOnInventoryInitialized();
    void checkEventOnClickInventoryChange();
    void checkEventOnInventoryListChange();
    void checkEventOnInventorySlotSelected();
    // Set-up tools on the initial list; they change only the lists.
    void addNewInventoryObjectToInventoryListManagerList();
    void clearInitialInventoryListOnEditor();
    void removeAllObjectsFromInitialInventoryList();
    void addNewInventoryObject();
    void setInventoryObjectListNames();
    void getInventoryListManagerList();
    void saveCurrentInventoryListToFileFromEditor();
    void setAddAllObjectEnabledState(bool state);
    void setEquipAllObjectEnabledState(bool state);
    void setAddObjectEnabledState(int objectIndex);
    void setEquippedObjectState(int objectIndex);
    void setEquippedObjectState(int objectIndex, bool state);
    void removeAllWeaponsFromInitialInventoryList();
    void setDestroyObjectsOnEmptyDurabilityValueFromEditor(bool state);
    void setCheckDurabilityOnObjectEnabledValueFromEditor(bool state);
    void setSetObjectsAsBrokenOnEmptyDurabilityValueFromEditor(bool state);
    /// Fires `eventIfSystemDisabled` when its switch is on.
    void checkEventOnSystemDisabled();

    // Adding, stacking and picking up
    /// Sets the catalogue record's amount and picks it up: the units taken, or -1 for a name the catalogue lacks.
    int tryToPickUpObjectByName(const std::string& objectName, int objectAmount);
    /// The amount of the next pick-up by name, truncated.
    void setCustomAmountToUse(float customAmount);
    /// Stores that many units of the object's kind in slot `index`, or in the first empty slot when it is negative.
    void addObjectToInventory(const inventoryInfo& objectToAdd, int amountToTake, int index);
    /// Adds the units to the first slot of the kind holding `currentSlotAmount`, or stores them in a new slot.
    void addAmountToInventorySlot(const inventoryInfo& objectInfo, int currentSlotAmount, int extraAmount);
    /// Room left in the last slot with that model (0 or less when full); -1 when no slot has it.
    int freeSpaceInSlot(Ref<SceneObject> inventoryObjectMesh);
    /// One pass that splits every over-full stack once.
    void checkInventoryAmountPerSpace();
    /// Puts the units split off a slot after it or in an empty slot; answers where the pass goes on.
    int reOrderInventoryList(Shared<inventoryInfo> objectInfo, int amount, int index);
    /// Moves the empty slots to the end and refreshes every view.
    void checkEmptySlots();
    /// Pads limited slots with empty ones up to `inventorySlotAmount`.
    void checkRemainigEmptyInventorySlots();
    void addNewInventorySlot();
    /// Empty slots; always 1 when slots are unlimited.
    int getNumberOfFreeSlots();
    /// The slot at that place, or null.
    Shared<inventoryInfo> getInventoryInfoByIndex(int objectIndex);
    /// Some slot holds at least one unit with that model.
    bool inventoryContainsObject(Ref<SceneObject> objectToCheck);
    /// Selects the slot of that exact name, else the first with that model, else nothing.
    void setCurrenObjectByPrefab(Ref<SceneObject> objectToSearch, const std::string& inventoryObjectName);
    void setCurrenInventoryInfoByPickup(Shared<inventoryInfo> newObject);
    /// The `inventoryObject` on the catalogue template of that model, or null.
    Ref<inventoryObject> getInventoryObjectComponentByInventoryGameObject(Ref<SceneObject> inventoryGameObjectToSearch);
    /// Refreshes the amount shown on the slot's view.
    void updateAmount(Shared<inventoryInfo> inventoryInfoToUpdate, int amount);
    void updateAmountsInventoryPanel();
    /// Empties the slot and deselects it.
    void removeButton(Shared<inventoryInfo> currentObj);
    /// Lets the device in use select what it needs.
    void checkCurrentUseInventoryObject();

private:
    int getMaximumAmountPerSlot(const inventoryInfo& slot) const;
    bool checkIfPickupFitsTheWeightLimit(const inventoryInfo& copy, int& amountToTake);
    void storePickedUnits(const inventoryInfo& copy, int amountToTake);
    void equipPickedWeapon(const inventoryInfo& picked, int amountTaken);
    void createViewsForSlotsWithoutButton(int slotsToLookAt);
    void createViewsForTheLastSlotsWithoutView();
    void refreshSlotView(const Shared<inventoryInfo>& slot);
    void showAmountOnView(const inventoryInfo& slot, int amount);
    void linkSlotToItsWeapon(inventoryInfo& slot);

public:
    // Using
    /// Uses the selected slot: through its behaviour, at the device in use, or says why it cannot.
    void useCurrentObject();
    /// The use or drop button: uses at once, or offers the number-of-objects menu first.
    void useCurrentObjectByButton(Ref<engine::Widget> menuPosition);
    /// Uses the object of an entry of `usableInventoryObjectInfoList`, unless the character is busy.
    void useInventoryObjectByNameExternally(const std::string& objectName);
    bool playerIsBusy();
    /// No close-combat attack is in progress.
    bool canUseInput();
    /// Targets that device and uses the selected slot at once.
    void searchForObjectNeed(Ref<SceneObject> obj);
    void setCurrentUseInventoryGameObject(Ref<SceneObject> obj);
    void removeCurrentInventoryObject();
    void removeCurrentUseInventoryObject();
    /// A slot with a model is selected.
    bool isCurrentObjectNotNull();
    void enableNumberOfObjectsToUseMenu(Ref<engine::Widget> menuPosition);
    void disableNumberOfObjectsToUseMenu();
    void addObjectToUse();
    void removeObjectToUse();
    void setUsingCurrentObjectFromQuickAccessSlotsInventoryState(bool state);
    /// The behaviour of the selected object reports the units that it spent; 0 for a use that failed.
    void setUseObjectWithNewBehaviorResult(int amountPicked);
    /// A behaviour whose conditions failed gives the message once.
    void setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(const std::string& newMessage, bool state);
    /// Plays once at the character, with `useAudioSounds`.
    void playSound(Audio::AudioElement& newClip);

private:
    void useCurrentObjectWithTheNumberChosen();
    void showObjectNotFoundMessage();
    void useCurrentObjectOnDevice();
    void handUnitsToDevice(useInventoryObject& device, const Shared<inventoryInfo>& slot, int units);
    void showUseMessage(const std::string& message);
    void refreshQuickAccessSlotOf(const std::string& objectName);

public:
    // Queries, removal and durability
    /// The first slot of that exact name, or -1.
    int getInventoryObjectIndexByName(const std::string& inventoryObjectName);
    /// Where the selected slot is, or -1.
    int getCurrentInventoryObjectIndex();
    Shared<engine::Texture> getInventoryObjectIconByName(const std::string& inventoryObjectName);
    int getInventoryObjectAmountPerUnitByName(const std::string& inventoryObjectName);
    Ref<SceneObject> getInventoryPrefabByName(const std::string& objectName);
    Ref<SceneObject> getInventoryMeshByName(const std::string& objectName);
    /// Slots with no units, limited or not.
    int getRealAmountOfFreeSlots();
    /// The stack limit of the first slot with that model, else the inventory's.
    int getAmountPerSlotFromInventoryObject(Ref<SceneObject> inventoryObjectMesh);
    /// Takes units from a slot, refusing more than a finite slot holds; leaves nothing selected.
    void removeObjectAmountFromInventory(int objectToMoveIndex, int amountToMove);
    /// Takes that many units of the object named like the weapon's ammunition.
    void useAmmoFromInventory(const std::string& weaponName, int amountToUse);
    void sellObjectOnVendorSystem(int objectToMoveIndex, int amountToMove);
    void moveObjectToBank(int objectToMoveIndex, int amountToMove);
    void setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankGameObject);
    void setCurrentVendorSystem(Ref<SceneObject> inventoryBankGameObject);
    void setCurrentInventoryBankObject(Ref<SceneObject> inventoryBankGameObject);
    void setCurrentVendorObject(Ref<SceneObject> inventoryBankGameObject);
    void openOrCloseInventoryBankMenu(bool state);
    void setCurrentInventoryObject(Shared<inventoryInfo> newObject);
    /// Copies the records of the list into the slots, place by place.
    void setNewInventoryList(const List<Shared<inventoryInfo>>& newInventoryList);
    bool isFirstPersonActive();
    void setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state);
    void setAnimatorState(bool state);
    /// -1 without durability or while it is not checked.
    float getDurabilityValueOnObjectByName(const std::string& objectName);
    float getMaxDurabilityValueOnObjectByName(const std::string& objectName);
    /// Asks the owner of the slot's object to make it whole; false for a slot without durability.
    bool repairDurabilityObjectByIndex(int objectIndex);
    void updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool state);
    bool isObjectBroken(int objectIndex);
    bool isObjectDurabilityComplete(int objectIndex);

    // Equipping
    /// Hands the current entry to its owner (a weapon manager, or its object behaviour), marks it equipped and puts it
    /// on a free quick-access slot.
    void equipCurrentObject();
    void unEquipCurrentObject();
    /// Unequips the piece that holds the body category of the piece being equipped.
    void checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied();
    /// True when no further weapon may be equipped; it has then shown the message.
    bool checkLimitOnEquipWeapon();
    int getNumberOfWeaponsEquipped();
    /// Runs the equipped action of the object of that name.
    void useEquippedObjectAction(const std::string& objectName);
    /// True shows the equip button and hides the unequip button; false the opposite.
    void setEquipButtonState(bool state);
    bool isUsingGenericModelActive();
    void setEquipWeaponsWhenPickedPausedState(bool state) { equipWeaponsWhenPickedPaused = state; }

    // Dropping, discarding and combining
    /// Takes `numberOfObjectsToUse` units of the current entry out; with `instantiateInventoryObjectPrefab` they are
    /// left in the world as pickups, otherwise they vanish.
    void dropCurrentObject(bool instantiateInventoryObjectPrefab);
    /// The drop button: with the number chooser, the first press opens it there and the second drops.
    void dropCurrentObject(Ref<engine::Widget> menuPosition);
    void dropAllUnitsObjectAtOnce();
    void discardCurrentObject();
    /// Drops the whole entry and puts it into the character's hands.
    void carryPhysicalObjectFromInventory();
    void dropObject(Ref<SceneObject> objectToDrop, Vec3 positionToInstantiate, int amount);
    void dropAllInventory();
    void removeAllInventoryWithoutDrops();
    Ref<SceneObject> getLastObjectDropped();
    void setCombiningObjectsState(bool state);
    /// Combines `firstObjectToCombine` with `secondObjectToCombine`.
    void combineCurrentObject();
    /// The answer of an object behaviour that combined the two objects.
    void setCombineObjectsWithNewBehaviorResult(int amountPicked, bool combinedSuccessfully);
    void setCombineIcontPressedState(bool state, Shared<inventoryInfo> inventoryObjectToCombine);
    void disableObjectsToCombineIcon();
    Shared<inventoryInfo> getCurrentFirstObjectToCombine();
    Shared<inventoryInfo> getCurrentSecondObjectToCombine();
    Shared<inventoryInfo> getCurrentInventoryObjectInfo();

private:
    // Steps of equipping, unequipping and dropping
    bool handEquippedObjectToItsOwner(bool& drawWeaponAfterStart);
    void assignQuickAccessSlotToEquippedObject(const Shared<inventoryInfo>& entry);
    void handDurabilityToEquippedObjectOwner(const inventoryInfo& entry);
    void clearQuickAccessSlotOfUnequippedObject(const inventoryInfo& entry, bool includeSecondWeapons);
    Shared<inventoryInfo> firstSlotNamed(const std::string& objectName) const;
    /// The object record on the catalogue template of the entry's model, through which its behaviour is reached.
    Ref<inventoryObject> catalogueInventoryObjectOf(const inventoryInfo& entry);
    /// The catalogue template and body category of an armour or cloth piece, with the quick-access bar switched to
    /// its armour slots; for anything else, none.
    void readPieceTemplateAndCategory(const inventoryInfo& entry);
    bool isCustomizingCharacterActive() const;
    void restoreCustomizingCharacterMode(bool customizingBefore);
    Ref<SceneObject> dropTemplateOf(const inventoryInfo& entry);
    Vec3 dropPositionOf(const inventoryInfo& entry) const;
    void unequipLastUnitDropped(const Shared<inventoryInfo>& entry);
    void topUpStackAfterDrop(const Shared<inventoryInfo>& entry);
    void fillDroppedPickup(SceneObject& dropped, inventoryObject& droppedRecord, int amount);
    float durabilityOfDroppedObject(const inventoryInfo& entry);
    void emptyInventory(bool instantiateInventoryObjectPrefab);
    /// False for a pair that cannot combine; true once the combination went ahead or waits for room.
    bool tryToCombine(const Shared<inventoryInfo>& first, const Shared<inventoryInfo>& second);

public:
    // Menu, slots and messages
    /// Opens or closes the menu through the pause manager; refused while another player menu is open, while a
    /// device is in use or while the game is paused.
    void openOrCloseInventory(bool state);
    /// The inventory key.
    void inputOpenOrCloseInventory();
    void openOrCLoseInventoryFromTouch();
    /// For devices that use objects: no refusals, no blur and no menu events.
    void openOrClosePlayerMenuFromUseInventoryObject(bool state);
    /// Only shows or hides the panel.
    void enableOrDisableInventoryMenu(bool state);
    /// What opening or closing does besides the pause manager: selection, preview, camera, bar and events.
    void setOpenOrCloseInventoryMenuState();
    bool isInventoryMenuOpened();
    void setInventoryPanelByName(const std::string& panelInfo);
    /// Destroys the slot views and makes one for each slot.
    void createInventoryIcons();
    void createInventoryIcon(Shared<inventoryInfo> entry, int index);
    void checkDurabilityStateOnInventoryIcon(Shared<inventoryInfo> entry, Ref<inventoryMenuIconElement> icon);
    /// A slot's button: selects its slot, or, pressed again, shows its options and stops a combination.
    void getPressedButton(Ref<engine::Button> buttonObj);
    void setObjectInfo(Shared<inventoryInfo> entry);
    void disableCurrentObjectInfo();
    /// The pressed mark of the selected slot.
    void setMenuIconElementPressedState(bool state);
    void checkInventoryOptionsOnSlot(bool state);
    void setInventoryOptionsOnSlotPanelActiveState(bool state);
    void setOnQuickSlotsCurrentObjectDirectly();
    // The number chooser's buttons.
    void setAllAmountObjectToUse();
    void startToAddObjectToUse();
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse();
    void stopToRemoveObjectToUse();
    void resetNumberOfObjectsToUse();
    void resetAndDisableNumberOfObjectsToUseMenu();
    void setNumberOfObjectsToUseText(int amount);
    /// Shows the text on the panel for that many seconds of real time; a new message cuts the old one short. An
    /// empty text shows nothing.
    void showObjectMessage(const std::string& message, float messageDuration, Ref<SceneObject> messagePanel);
    /// On the general message panel.
    void showObjectMessage(const std::string& message, float messageDuration);
    void setCustomObjectNotFoundMessage(bool state, const std::string& newMessage);
    void resetScroll(Ref<engine::Slider> scrollBarToReset);
    /// Lays the slot list out again and scrolls it to its top.
    void resetInventorySlotsRectTransform();
    void checkEventOnInventoryOpened();
    void checkEventOnInventoryClosed();
    void checkEventOnInventorySlotUnSelected();
    void setUsedByAIState(bool state);
    void setInventoryEnabledState(bool state);
    bool isGamePaused();
    /// The inventory's texts in the current language, while languages are checked.
    static std::string localizedInventoryText(const std::string& text);

protected:
    void onUpdate() override;

private:
    void openOrCloseMenu(bool state, bool useBlur, bool runMenuEvents);
    void leaveExamineViewForMenu();
    void resetMenuOnOpening();
    void resetMenuOnClosing();
    void showAmountOnIcon(const inventoryInfo& entry, const inventoryMenuIconElement& view) const;
    void showButtonsOfSelectedObject(const inventoryInfo& entry);
    void followOptionsPanelTarget();
    void stepHeldNumberButtons();
    void stepHeldNumberButton(float& lastStepTime, bool adding);
    Routine showObjectMessageRoutine(std::string message, float messageDuration, Ref<SceneObject> messagePanel);
    Routine showInventoryFullMessageRoutine();
    Routine resetScrollRoutine(Ref<engine::Slider> scrollBarToReset);
    Routine resetInventorySlotsRectTransformRoutine();
    void moveQuickAccessBarIntoMenu();
    void moveQuickAccessBarOutOfMenu();
    void tellQuickAccessBarOfMenuState();
    void putOnQuickAccessBar(Shared<inventoryInfo> entry);
    void updateQuickAccessBarInMenu();
    void readQuickAccessBarKeys();

    RoutineHandle slotsScrollbarReset;
    RoutineHandle objectInfoScrollbarReset;
    RoutineHandle otherScrollbarReset;
    RoutineHandle slotListLayoutReset;

public:
    // Weight limit and panels

    // Examine view
    /// Opens or closes the examine view of the selected object; without one it only closes an open view.
    void examineCurrentObject(bool state);
    /// The take button of the examine view: stores the pickup looked at and closes the view and the menu.
    void confirmToPickCurrentObjectInExaminingPanel();
    void inputConfirmToPickCurrentObjectInExaminingPanel();
    void setCurrentPickupObject(Ref<pickUpObject> newPickupObject);
    bool playerIsExaminingInventoryObject();
    /// The preview flies in from ahead of its anchor.
    void placeObjectInCameraPosition();
    /// The preview spins its turns down to rest.
    void placeObjectInCameraRotation();
    void stopObjectInCameraPositionMovevement();
    void stopObjectInCameraRotationMovevement();
    /// A pointer down and up on the preview's picture.
    void enableObjectRotation();
    void disableObjectRotation();
    void inputSetZoomInState(bool state);
    void inputSetZoomOutState(bool state);
    void zoomInEnabled();
    void zoomInDisabled();
    void zoomOutEnabled();
    void zoomOutDisabled();
    /// Glides the preview camera's field of view to the selected object's.
    void adjustCameraFovToSeeInventoryObject();
    void checkResetCameraFov(float targetValue);
    void destroyObjectInCamera();

private:
    void showPreviewOfCurrentObject();
    void turnAndZoomPreview();
    bool hasZoomRangeOfSelectedObject() const;
    float fieldOfViewOfSelectedObject() const;
    Routine resetCameraFovRoutine(float targetValue);
    Routine placeObjectInCameraPositionRoutine();
    Routine placeObjectInCameraRotationRoutine();

public:
    // Quick-access slots. Each passes its arguments on to the bar, and does nothing without one.
    void updateQuickAccessSlotInfo(int weaponSlotIndex, Shared<inventoryInfo> currentWeaponSlotToMove,
                                   Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo> weaponSlotToUnEquip,
                                   Ref<playerWeaponSystem> secondaryWeaponToEquip);
    void updateAllQuickAccessSlotsAmount();
    void updateAllWeaponSlotAmmo();
    /// A slot's own button.
    void selectWeaponByPressingSlotWeapon(Ref<SceneObject> buttonToCheck);
    void checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void enableOrDisableHUD(bool state);
    void stopShowWeaponSlotsParentWhenWeaponSelectedCoroutuine();
    void moveWeaponSlotsToInventory();
    void moveWeaponSlotsOutOfInventory();
    void resetDragAndDropWeaponSlotState();
    void setWeaponSlotsBackgroundColorAlphaValue(float newAlphaValue);
    void changeToMeleeWeapons(const std::string& meleeWeaponName);
    void setShowWeaponSlotsPausedState(bool state);
    void setActivatingDualWeaponSlotState(bool state) { activatingDualWeaponSlot = state; }
    void setCurrentRighWeaponNameValue(const std::string& value) { currentRighWeaponName = value; }
    void setCurrentLeftWeaponNameValue(const std::string& value) { currentLeftWeaponName = value; }

    // Declared earlier by the areas that call them; each owner moves the body into its own file.
    /// The total held of the object with that exact name, or -1 when none is held.
    int getInventoryObjectAmountByName(const std::string& objectName);
    bool checkIfInventoryObjectEquipped(const std::string& objectName);
    bool isAnyInventoryWeaponEquipped();
    bool isInventoryEmpty();
    /// Whether the scene's catalogue knows an object of that name.
    bool existInventoryInfoFromName(const std::string& objectName);
    /// Its catalogue record, or null.
    Shared<inventoryInfo> getInventoryInfoByName(const std::string& objectName);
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
    /// The same, under the quick-access bar's own name, for callback lists that use it.
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state);
    void unEquipObjectByName(const std::string& objectName);
    void equipObjectByNameWithoutCheckIfEquipped(const std::string& objectName);
    void updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string& weaponName);
    void disableCurrentlySelectedIcon();
    void removeObjectAmountFromInventoryByName(const std::string& objectName, int amount);
    void dropEquipByName(const std::string& objectName, int amount, bool createPickup, bool dropOnlyMesh);
    void checkObjectDroppedEvent(Ref<SceneObject> droppedObject);
    void addObjectAmountToInventoryByName(const std::string& objectName, int amount);
    void checkQuickAccessSlotToSelectByName(const std::string& objectName);
    void equipObjectByName(const std::string& objectName);
    void showWeaponSlotsParentWhenWeaponSelectedByName(const std::string& weaponName);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state);
    /// Adds to (or with `setAmountAsCurrent` sets) the durability stored in the entry of that name, and applies the
    /// inventory's rules for a worn-out object.
    void addOrRemoveDurabilityAmountToObjectByName(const std::string& objectName, float amount,
                                                   bool setAmountAsCurrent);
    void showInventoryFullMessage();
    /// Shows the record in the examine view before it is stored.
    void examineCurrentPickupObject(const inventoryInfo& info);
    /// Whether an entry of that exact name is in the inventory.
    bool existInPlayerInventoryFromName(const std::string& objectName);
    void useInventoryObjectByName(const std::string& objectName, int amountToUse);

protected:
    // State and set-up
    void onStart() override;

private:
    // State and set-up
    void equipSlotsEquippedAtStart();
    /// True when a weapon slot was emptied because the character does not carry that weapon.
    bool linkWeaponSlots();
    /// The catalogue record that an entry names by its indices; null when they are out of range.
    Shared<inventoryInfo> catalogueRecordAt(int categoryIndex, int elementIndex);
    void rebuildInitialListFromDataAssets();
};

}  // namespace Velmora
