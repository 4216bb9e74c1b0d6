#pragma once

#include "framework/Framework.h"

namespace engine {
class Texture;
}

namespace Velmora {

class IKWeaponSystem;
class playerWeaponSystem;
class playerWeaponsManager;

/// Scene set-up on a weapon object, beside its `IKWeaponSystem`: turns a copy of a weapon into a new one. It swaps the
/// model parts (the hand IK points go with the parts they sit on), swaps the first-person arms, applies a list of
/// settings through bound events, renames the weapon, registers it with the character's manager, and may build its
/// inventory and ammunition entries and a stored template. In the game it only learns the character's weapon manager
/// when a weapon is added at run time.
class weaponBuilder : public engine::Component {
public:
    /// One replaceable model part.
    struct partInfo {
        std::string Name;
        bool removeWeaponPartIfNoNewMesh = false;  ///< The part goes, whatever new model is given.
        Ref<Transform> weaponMeshParent;  ///< Where the new model is placed.
        Ref<SceneObject> currentWeaponMesh;
        Ref<SceneObject> newWeaponMesh;  ///< Template of the model that replaces it.
        bool objectAlwaysUsed = false;
        List<Ref<SceneObject>> extraWeaponPartMeshesList;  ///< Go with the current model.
        bool containsIKTransform = false;
        List<Ref<Transform>> IKPositionsListOnMesh;  ///< Hand IK points that sit on this part.
        bool temporalWeaponMeshInstantiated = false;  ///< An editor preview of the new model is shown.
        Ref<SceneObject> temporalWeaponMesh;
        Ref<SceneObject> temporalNewWeaponMesh;
        bool useEventOnUseWeaponPartEnabled = false;
        CallbackList<> eventOnUseWeaponPartEnabled;  ///< The part is kept.
        bool useEventOnUseWeaponPartDisabled = false;
        CallbackList<> eventOnUseWeaponPartDisabled;  ///< The part is removed.
        Vec3 newWeaponMeshPositionOffset;  ///< Of the preview.
        Vec3 newWeaponMeshEulerOffset;
        bool expandElement = false;  ///< Editor only.
    };

    /// One setting, applied through its events.
    struct settingsInfo {
        std::string Name;
        bool useBoolState = false;
        bool boolState = false;
        CallbackList<bool> eventToSetBoolState;
        bool useFloatValue = false;
        float floatValue = 0;
        CallbackList<float> eventToSetFloatValue;
        bool expandElement = false;  ///< Editor only.
    };

    // The weapon and what it works with
    std::string weaponName;  ///< Of the new weapon.
    std::string previousWeaponName;  ///< Before the last rename.
    std::string relativePathUsableWeaponPrefab;  ///< Folder of the stored usable weapon.
    Ref<SceneObject> usableWeaponPrefab;
    LayerMask layerToPlaceWeaponPrefab;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<IKWeaponSystem> mainIKWeaponSystem;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;
    Ref<Transform> weaponParent;  ///< The manager's weapons parent.
    Ref<SceneObject> weaponMeshParent;  ///< Parent of the model parts.
    Ref<Transform> weaponViewTransform;  ///< Where the editor camera looks at the weapon from.
    bool replaceArmsModel = false;  ///< Swap the first-person arms on the next build.
    Ref<SceneObject> currentArmsModel;
    Ref<SceneObject> newArmsModel;  ///< Template of the arms to put in.
    List<partInfo> weaponPartInfoList;
    List<settingsInfo> weaponSettingsInfoList;
    List<Ref<SceneObject>> weaponPartsNotUsedOnAIList;  ///< Removed for AI use.

    // Editor drawing
    bool showGizmo = false;
    bool showGizmoLabel = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;
    bool useHandle = false;
    std::string buildWeaponExplanation =
        "Make sure to drop the prefab of the model for the new weapon you want to create in the scene window and "
        "assign the parts of that object into the editor.";

    // The inventory entry, the ammunition entry and the stored template
    bool createWeaponInventoryActive = false;
    bool createWeaponAmmoInventoryActive = false;
    bool createUsableWeaponPrefabActive = false;
    int weaponAmmoAmountValue = 10;  ///< Projectiles per ammunition pickup.
    Shared<engine::Texture> weaponIconTexture;
    std::string weaponDescription;
    float objectWeight = 0;
    bool canBeSold = true;
    float vendorPrice = 1000;
    float sellPrice = 500;
    Ref<SceneObject> customAmmoMesh;
    Shared<engine::Texture> customAmmoIcon;
    std::string customAmmoDescription;
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;
    float durabilityUsedOnAttack = 0;

    /// Remembers the manager and its weapons parent; nothing without a manager.
    void checkWeaponBuilder(Ref<playerWeaponsManager> weaponsManager);
    /// Parts, arms, previews, settings, the rename and registration, then the entries and the template.
    void buildWeapon();
    void adjustWeaponParts();
    void checkArmsToReplace();
    void resetTemporalWeaponParts();
    void adjustWeaponSettings();
    void adjustWeaponSettingsFromEditor();
    void completeWeaponBuild();
    void checkIfCreateInventoryWeapon();
    void checkIfCreateInventoryWeaponAmmo();
    void checkCreateUsableWeaponPrefab();
    void createUsableWeaponPrefab();
    /// Clears the handling part's pickup without inventory.
    void checkRemoteRegularWeaponPickupPrefab();
    /// Takes the previews away and shows the current models again.
    void removeTemporalWeaponParts();
    void checkWeaponsPartsToRemoveOnAI();
    void instantiateUsableWeaponPrefabInScene();
    void toogleArmsMeshActiveState();
    void alignViewWithWeaponCameraPosition();
    void setEditorCameraPosition(Ref<Transform> transformToUse);
    void updateComponent();

    // Setters of the build window
    /// Keeps the old name in `previousWeaponName`.
    void setNewWeaponName(const std::string& newName);
    void setNewWeaponIconTexture(Shared<engine::Texture> newTexture);
    void setNewWeaponDescription(const std::string& newDescription);
    void setObjectWeight(float newValue);
    void setCanBeSold(bool state);
    void setvendorPrice(float newValue);
    void setSellPrice(float newValue);
    void setWeaponDurabilityInfo(bool newUseDurability, float newDurabilityAmount, float newMaxDurabilityAmount,
                                 float newDurabilityUsedOnAttack);
    void setCustomAmmoMeshInfo(Ref<SceneObject> newCustomAmmoMesh, Shared<engine::Texture> newCustomAmmoIcon,
                               const std::string& newCustomAmmoDescription);
    /// Whole projectiles.
    void setWeaponAmmoAmountValue(float newValue);
    void setCreateWeaponInventoryActiveState(bool state);
    void setCreateWeaponAmmoInventoryActiveState(bool state);
    void setCreateUsableWeaponPrefabActiveState(bool state);
    void setWeaponInventorySlotIconInEditor(Shared<engine::Texture> newTexture);

private:
    static void clearPreview(partInfo& part);
};

}  // namespace Velmora
