#include "framework/Others/pathInfoValues.h"

namespace Velmora {

namespace {
const std::string assets = "Assets/Velmora/";
}

std::string pathInfoValues::getMainInventoryManagerPath() {
    return assets + "Prefabs/Inventory/Main Inventory Manager (Inventory, Bank and Vendor).prefab";
}
std::string pathInfoValues::getMeleeWeaponObjectPath() {
    return assets + "Prefabs/Melee Combat System/Melee Weapons/";
}
std::string pathInfoValues::getPhysicalObjectsPath() {
    return assets + "Prefabs/Objects To Grab Physically/Templates/Regular Objects Templates/";
}
std::string pathInfoValues::getInventoryMeshShieldPath() {
    return assets + "Prefabs/Inventory/Mesh/Melee Shields";
}
std::string pathInfoValues::getMeleeShieldObjectPath() {
    return assets + "Prefabs/Melee Combat System/Melee Shields";
}
std::string pathInfoValues::getMeleeShieldObjectPrefabPath() {
    return assets + "Prefabs/Melee Combat System/Melee Shield Object Template.prefab";
}
std::string pathInfoValues::getInventoryInfoCapturesPath() {
    return assets + "Prefabs/Inventory/Captures";
}
std::string pathInfoValues::getTransparentInventoryCaptureToolScenePath() {
    return assets + "Scenes/Inventory Icon Creator/Create Inventory Transparent Icon.yaml";
}
std::string pathInfoValues::getSliceObjectsPrefabsPath() {
    return assets + "Prefabs/Others/Slice System";
}
std::string pathInfoValues::getUsableWeaponsPrefabsPath() {
    return assets + "Prefabs/Weapons/Usable Weapons";
}
std::string pathInfoValues::getPrefabsManagerPrefabPath() {
    return assets + "Prefabs/Prefabs Manager/Prefabs Manager.prefab";
}
std::string pathInfoValues::getWeaponPickupsPrefabsPath() {
    return assets + "Prefabs/Weapons/Weapons Pickups";
}
std::string pathInfoValues::getWeaponMeshInventoryPrefabsPath() {
    return assets + "Prefabs/Inventory/Mesh/Weapons";
}
std::string pathInfoValues::getWeaponAmmoMeshInventoryPrefabsPath() {
    return assets + "Prefabs/Inventory/Mesh/Ammo";
}
std::string pathInfoValues::getGenericCharacterPrefabsPath() {
    return assets + "Prefabs/Generic Model System/Generic Model Controllers Prefabs/";
}
std::string pathInfoValues::getGenericCharacterToRidePrefabPath() {
    return assets + "Prefabs/Vehicles/Vehicles/Animals/Template/Generic Model Vehicle Template.prefab";
}
std::string pathInfoValues::getRegularActionSystemPrefabPath() {
    return assets + "Prefabs/Action System/Regular Action System Template.prefab";
}
std::string pathInfoValues::getMeleeActionSystemPrefabPath() {
    return assets + "Prefabs/Action System/Melee Attack Action System Template.prefab";
}
std::string pathInfoValues::getArmorClothPrefabPath() {
    return assets + "Scriptable Objects/Character Customization/Armor Cloth Templates/";
}
std::string pathInfoValues::getFullSetsCharacterCreationTemplatesPrefabPath() {
    return assets + "Scriptable Objects/Character Customization/Character Creation Templates/Full Sets/";
}
std::string pathInfoValues::getArmorClothMeshInventoryPrefabsPath() {
    return assets + "Prefabs/Inventory/Mesh/Armor Cloth Pieces";
}
std::string pathInfoValues::getCraftingBlueprintPrefabsPath() {
    return assets + "Scriptable Objects/Crafting System";
}
std::string pathInfoValues::getCraftingBlueprintDataPrefabsPath() {
    return assets + "Scriptable Objects/Crafting System/Main Blueprint List";
}

}  // namespace Velmora
