/*
 * Declares a stateless set of static getters for asset paths, callable without an instance. Every
 * getter returns its string by value, so the caller owns the result and may append to it freely.
 */
#pragma once

#include <string>

namespace Velmora {

/// The asset folders of the framework's scene-setup tools.
class pathInfoValues {
public:
    static std::string getMainInventoryManagerPath();
    static std::string getMeleeWeaponObjectPath();
    static std::string getPhysicalObjectsPath();
    static std::string getInventoryMeshShieldPath();
    // Differs from the next getter by one word in the name: this one gives a folder, the next a
    // single prefab file.
    static std::string getMeleeShieldObjectPath();
    static std::string getMeleeShieldObjectPrefabPath();
    static std::string getInventoryInfoCapturesPath();
    static std::string getTransparentInventoryCaptureToolScenePath();
    static std::string getSliceObjectsPrefabsPath();
    static std::string getUsableWeaponsPrefabsPath();
    static std::string getPrefabsManagerPrefabPath();
    static std::string getWeaponPickupsPrefabsPath();
    static std::string getWeaponMeshInventoryPrefabsPath();
    static std::string getWeaponAmmoMeshInventoryPrefabsPath();
    static std::string getGenericCharacterPrefabsPath();
    static std::string getGenericCharacterToRidePrefabPath();
    static std::string getRegularActionSystemPrefabPath();
    static std::string getMeleeActionSystemPrefabPath();
    // The word Prefab in a name does not tell the shape of the result; this one is a folder that
    // ends in a slash.
    static std::string getArmorClothPrefabPath();
    static std::string getFullSetsCharacterCreationTemplatesPrefabPath();
    static std::string getArmorClothMeshInventoryPrefabsPath();
    static std::string getCraftingBlueprintPrefabsPath();
    static std::string getCraftingBlueprintDataPrefabsPath();
};

}  // namespace Velmora
