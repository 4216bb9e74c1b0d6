#pragma once

#include "framework/Framework.h"

namespace Velmora {

class grabbedObjectMeleeAttackSystem;
class grabObjects;
class grabPhysicalObjectMeleeAttackSystem;
class inventoryManager;
class meleeShieldObjectSystem;

/// The melee weapons and shields that a character owns: which is current, whether it is drawn or sheathed (a copy of
/// its mesh then rides on the body), the templates they are made from, the start weapons and the number keys. It
/// draws a weapon by handing its object to the character's grabber, and sheathes it by having the grabber drop it and
/// hiding the object. One on each character that fights with carried weapons; melee mode switches it on and off.
class meleeWeaponsGrabbedManager : public engine::Component {
public:
    /// One weapon of the character; saving writes and rebuilds these.
    struct meleeWeaponGrabbedInfo {
        std::string Name;  ///< The weapon's `weaponName` and its template's name.
        bool weaponInstantiated = false;
        Ref<SceneObject> weaponStored;  ///< Inactive while sheathed.
        bool canBeSpawnedInfiniteTimes = false;  ///< Made again when drawn after it was lost.
        bool isCurrentWeapon = false;
        bool carryingWeapon = false;  ///< Owned now; the entry stays after the weapon went into the inventory.
        int weaponPrefabIndex = 0;  ///< Its template's position; what saves store.
        bool hideWeaponMeshWhenNotUsed = false;
        bool objectThrown = false;  ///< The weapon was away when its sheathed copy was last shown.
        Ref<SceneObject> weaponMesh;  ///< The sheathed copy on the body.
    };

    /// A template that weapons are made from.
    struct meleeWeaponPrefabInfo {
        std::string Name;
        Ref<SceneObject> weaponPrefab;  ///< Carries a melee weapon and a grab object.
        int weaponPrefabIndex = 0;
    };

    /// A template that shields are made from.
    struct shieldPrefabInfo {
        std::string Name;
        Ref<SceneObject> shieldPrefab;
        Ref<Transform> shieldHandMountPointTransformReference;  ///< Its local pose is the shield's on the hand.
        Ref<Transform> shieldBackMountPointTransformReference;  ///< And on the back.
        int shieldPrefabIndex = 0;
        bool equipShieldWhenPickedIfNotShieldEquippedPrevioulsy = false;
    };

    /// One shield of the character.
    struct shieldGrabbedInfo {
        std::string Name;
        bool shieldInstantiated = false;
        Ref<SceneObject> shieldStored;
        bool isCurrentShield = false;
        bool carryingShield = false;
        int shieldPrefabIndex = 0;
        bool hideWeaponMeshWhenNotUsed = false;  ///< Kept with the record; nothing reads it.
        Ref<meleeShieldObjectSystem> mainMeleeShieldObjectSystem;
        bool mainMeleeShieldObjectSystemLocated = false;
        bool equipShieldWhenPickedIfNotShieldEquippedPrevioulsy = false;
        bool useEventsOnEquipShieldChangeState = false;
        CallbackList<> eventOnEquipShield;
        CallbackList<> eventOnUnequippShield;
    };

    // Settings
    bool meleeWeaponsGrabbedManagerEnabled = true;
    bool storeEachGrabbedWeapon = false;  ///< Every melee weapon grabbed joins the list.
    bool storeOnlyOneWeapon = false;  ///< Storing one drops all the others.
    bool canSpawnAnyWeaponStoredInfiniteTimes = false;
    bool storePickedWeaponsOnInventory = false;  ///< The inventory's quick slots then take the number keys.
    bool drawWeaponAtStartIfFoundOnInitializingInventory = false;  ///< Read by the inventory.
    bool numberKeysToChangeBetweenMeleeWeaponsEnabled = true;
    bool dropThrownWeaponIfChangingToAnotherWeaponEnabled = false;  ///< Instead of calling it back.
    bool overrideOptionToHideWeaponMeshWhenNotUsed = false;  ///< The manager's flag below replaces each weapon's.
    bool hideWeaponMeshWhenNotUsed = false;
    bool startGameWithWeapon = false;
    std::string weaponNameToStartGame;
    bool startGameWithListOfWeapons = false;
    List<std::string> listOfWeaponsToStart;
    bool startWithRandomWeapon = false;
    bool startWithRandomWeaponFromListOfWeaponsToStart = false;  ///< Drawn from the carried list, not the templates.
    bool startWithWeaponOnlyIfAlreadyAvailable = false;
    bool drawWeaponAtStartIfConfiguredExternally = false;  ///< Without a start weapon the first entry is drawn.
    bool startGameWithShield = false;
    std::string shieldNameToStartGame;
    List<Shared<meleeWeaponGrabbedInfo>> meleeWeaponGrabbedInfoList;
    List<Shared<meleeWeaponPrefabInfo>> meleeWeaponPrefabInfoList;
    List<Shared<shieldPrefabInfo>> shieldPrefabInfoList;
    List<Shared<shieldGrabbedInfo>> shieldGrabbedInfoList;
    bool useEventsOnStateChange = false;
    CallbackList<> eventOnStateActive;
    CallbackList<> eventOnStateDeactivate;
    bool useEventsOnMeleeWeaponEquipped = false;  ///< Kept with the manager; nothing fires the list.
    CallbackList<> eventOnMeleeWeaponEquipped;
    bool useEventOnWeaponStolen = false;
    CallbackList<> eventOnWeaponStolen;
    bool saveCurrentMeleeWeaponListToSaveFile = true;
    bool showDebugPrint = false;

    // Run state
    bool meleeWeaponsGrabbedManagerActive = false;  ///< Melee mode is on.
    int currentNumberOfWeaponsAvailable = 0;  ///< Entries carried.
    int currentWeaponIndex = 0;  ///< Position of the current weapon in the list.
    bool equipMeleeWeaponPaused = false;  ///< An equip by name runs; the grab must not add to the inventory again.
    bool currentMeleeWeaponSheathedOrCarried = false;
    bool isLoadingGame = false;  ///< Saving rebuilt the list; the start list is not given again.

    // Character
    Ref<SceneObject> playerGameObject;  ///< The grabber's object unless set.
    Ref<playerInputManager> playerInput;
    Ref<grabObjects> mainGrabObjects;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<inventoryManager> mainInventoryManager;
    bool startWithWeaponChecked = false;
    bool startWithShieldChecked = false;
    bool drawMeleeWeaponsPaused = false;  ///< The next activation draws nothing.
    Shared<shieldGrabbedInfo> currentShieldGrabbedInfo;
    // What the weapon last dropped into the inventory had left.
    bool lastDroppeWeaponDurabilityStored = false;
    float lastDroppedWeaponDurabilityValue = 0;
    std::string lastDroppedWeaponName;

    // Drawing, sheathing and choosing weapons
    /// Draws that weapon, making it when needed; false without an entry (when asked to check) or a template.
    bool checkMeleeWeaponToUse(const std::string& weaponNameToSearch, bool checkIfWeaponNotFound);
    /// A random template other than the previous weapon's.
    void drawRandomWeaponFromPrefabList(const std::string& previousWeaponName);
    void drawNextWeaponAvailable();
    /// Recounts.
    int getCurrentNumberOfWeaponsAvailable();
    /// A number key: "1" to "9" are the first nine entries, "0" the tenth.
    void inputSetWeaponByIndex(int currentNumberInput);
    /// Draws the entry at that position, sheathing the current one first.
    void checkWeaponByNumber(int currentNumberInput);
    void keepWeapon(int weaponIndex);
    void confirmToDrawNextWeapon(bool isCurrentWeapon, Shared<meleeWeaponGrabbedInfo> currentMeleeWeaponGrabbedInfo);
    void checkIfDrawWeapon();
    void inputDrawOrKeepMeleeWeapon();
    void drawOrKeepMeleeWeapon(bool checkInput);
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    /// Waits 0.2 s first when the weapon plays draw and keep animations.
    void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    void keepWeaponExternally(bool checkInput);
    void checkToKeepWeapon();
    void checkToKeepWeaponWithoutCheckingInputActive();
    void setCheckDrawKeepWeaponAnimationPauseState(bool state);
    /// Melee mode on or off.
    void enableOrDisableMeleeWeaponsGrabbedManager(bool state);
    void setDrawMeleeWeaponsPausedState(bool state) { drawMeleeWeaponsPaused = state; }
    /// Keeps the list in step with a grab of a melee weapon.
    void checkWeaponToStore(const std::string& weaponName, Ref<SceneObject> weaponGameObject);
    /// Keeps the list in step with a drop that the manager did not make.
    void checkToDropWeaponFromList(const std::string& weaponName);
    /// Puts the named current weapon away and marks it not carried.
    void disableCurrentMeleeWeapon(const std::string& weaponName);
    void checkEventOnWeaponStolen();
    void setInitialWeaponsList();
    Shared<meleeWeaponPrefabInfo> getWeaponPrefabByName(const std::string& weaponName) const;
    bool checkIfCanUseMeleeWeaponPrefabByName(const std::string& weaponName) const;
    bool isGrabObjectsEnabled() const;
    /// Called by saving after a load; there is nothing left to set up.
    void initializeMeleeManagerValues() {}
    void setStartGameWithWeaponState(bool state) { startGameWithWeapon = state; }
    void setWeaponNameToStartGame(const std::string& newName) { weaponNameToStartGame = newName; }
    // The same from the set-up tools, which mark the character changed.
    void setStartGameWithWeaponStateFromEditor(bool state);
    void setWeaponNameToStartGameFromEditor(const std::string& newName);

    // Queries
    bool isCurrentMeleeWeaponSheathedOrCarried() const { return currentMeleeWeaponSheathedOrCarried; }
    bool isMeleeWeaponsGrabbedManagerActive() const { return meleeWeaponsGrabbedManagerActive; }
    bool characterIsCarryingWeapon() const;
    bool isCarryingRegularPhysicalObject() const;
    bool isCurrentWeaponThrown() const;
    float getLastTimeDrawMeleeWeapon() const;
    Ref<Transform> getCurrentGrabbedObjectTransform() const;
    std::string getCurrentWeaponName() const;
    std::string getCurrentWeaponActiveName() const;
    Ref<SceneObject> getCurrentWeaponMeshByName(const std::string& weaponName) const;
    bool isWeaponInGrabbedInfoList(const std::string& weaponName) const;
    /// The weapon of the first entry of that name whose object exists.
    Ref<grabPhysicalObjectMeleeAttackSystem> getWeaponGrabbedByName(const std::string& weaponName) const;
    void disableIsCurrentWeaponStateOnAllWeapons();

    // Saving
    /// Each entry's template position and whether it is current, in list order.
    struct savedWeapon {
        int weaponPrefabIndex = 0;
        bool isCurrentWeapon = false;
    };
    bool canSaveWeaponList() const;
    List<savedWeapon> getWeaponListToSave() const;
    void loadWeaponList(const List<savedWeapon>& savedWeapons);

    // Shields
    /// Makes the named shield current, on the arm (true) or the back; false when it is unknown.
    bool setShieldActiveState(bool state, const std::string& shieldName);
    bool equipShield(const std::string& shieldName);
    bool unequipeShield(const std::string& shieldName);
    void toggleDrawOrSheatheShield(const std::string& shieldName);
    void drawOrSheatheShield(bool state, const std::string& shieldName);
    void checkEquipShieldIfNotCarryingPreviously();
    std::string getCurrentShieldName() const;
    std::string getEmptyWeaponToUseOnlyShield() const;

    // Sheathed copies on the body
    void checkObjectMeshToEnableOrDisable(bool enableWeaponMesh,
                                          Shared<meleeWeaponGrabbedInfo> currentMeleeWeaponGrabbedInfo);
    bool checkIfHideWeaponMeshWhenNotUsed(bool currentValue) const;
    void enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(bool state,
                                                                               const std::string& weaponName);
    void enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(bool state, const std::string& weaponNameToSearch);
    void enableOrDisableMeleeWeaponMeshesOnCharacterBody(bool state);
    /// Shows the copies of carried weapons other than the current one, or hides them all.
    void enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool state);
    /// The same for carried shields.
    void enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool state);

    // Durability by name, while the character checks durability
    void updateDurabilityAmountStateOnAllObjects();
    void updateDurabilityAmountStateOnObjectByName(const std::string& weaponName);
    /// -1 when unknown or unchecked.
    float getDurabilityAmountStateOnObjectByName(const std::string& weaponName);
    float getDurabilityAmountStateOnObjectShieldByName(const std::string& weaponName);
    void initializeDurabilityValue(float newAmount, const std::string& weaponName);
    void initializeDurabilityValueOnShield(float newAmount, const std::string& shieldName);
    void repairObjectFully(const std::string& weaponName);
    void repairObjectShieldFully(const std::string& weaponName);
    void breakFullDurabilityOnCurrentWeapon();
    void breakFullDurabilityOnCurrentShield();
    /// True when the current shield broke.
    bool checkDurabilityOnBlockWithShield(float extraMultiplier);

    // The inventory, by weapon name
    bool equipMeleeWeapon(const std::string& weaponNameToSearch, bool checkIfWeaponNotFound);
    bool unEquipMeleeWeapon(const std::string& weaponNameToSearch, bool dropWeaponObject);
    bool checkWeaponToSelectOnQuickAccessSlots(const std::string& weaponName);
    void updateQuickAccesSlotOnInventory(const std::string& weaponNameToSearch);
    /// True when the thrown weapon is being called back, so that nothing changes now.
    bool checkIfReturnThrowWeaponOrDropItExternally();
    void addNewMeleeWeaponPrefab(Ref<SceneObject> newWeaponPrefab, const std::string& newWeaponName);
    void addNewMeleeShieldPrefab(Ref<SceneObject> newShieldPrefab, const std::string& newShieldName);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void checkStartWeapon();
    bool canUseInput() const;
    bool hidesSheathedCopy(const meleeWeaponGrabbedInfo& entry) const;
    /// Shows or hides the sheathed copy, unless the entry hides it.
    void showSheathedCopy(Shared<meleeWeaponGrabbedInfo> entry, bool state);
    int entryIndexByName(const std::string& weaponName) const;
    int prefabIndexByName(const std::string& weaponName) const;
    Ref<SceneObject> createWeapon(const meleeWeaponPrefabInfo& prefab);
    void handOver(Ref<SceneObject> weaponObject);
    void takeBack(Ref<SceneObject> weaponObject);
    /// One unit up and one in front of the grabber, active.
    void putDown(meleeWeaponGrabbedInfo& entry);
    bool checksDurability() const;
    bool checksDurabilityOnBlock() const;
    void debugPrint(const std::string& text) const;
    Routine activateDrawkeepMeleeWeaponAnimation(Shared<meleeWeaponGrabbedInfo> currentMeleeWeaponGrabbedInfo,
                                                 bool useExtraDelay);
    Routine drawAfterAnimationDelay();

    List<Ref<SceneObject>> shieldsVisibleBeforeHiding;  ///< While the shields are hidden for a seat or a view.
    RoutineHandle drawKeepCoroutine;
    RoutineHandle drawDelayCoroutine;
};

}  // namespace Velmora
