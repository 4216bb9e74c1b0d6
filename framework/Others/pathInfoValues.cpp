/*
 * Supplies fixed asset paths, each built as a new string on every call, with no check that the
 * asset exists. The results come in different shapes: some name a single file with its extension,
 * some are folders that end in a slash, and others have no slash at the end. Code that appends a
 * file name must therefore look at the shape of the path it uses.
 */
#include "framework/Others/pathInfoValues.h"

namespace Velmora {

std::string pathInfoValues::getMainInventoryManagerPath() {
    return "Assets/Velmora/Prefabs/Inventory/Main Inventory Manager (Inventory, Bank and Vendor).prefab";
}
// Ends in a slash, so a file name can follow directly: adding "Sword.prefab" gives ".../Melee
// Weapons/Sword.prefab".
std::string pathInfoValues::getMeleeWeaponObjectPath() {
    return "Assets/Velmora/Prefabs/Melee Combat System/Melee Weapons/";
}
std::string pathInfoValues::getPhysicalObjectsPath() {
    return "Assets/Velmora/Prefabs/Objects To Grab Physically/Templates/Regular Objects Templates/";
}
std::string pathInfoValues::getInventoryMeshShieldPath() {
    return "Assets/Velmora/Prefabs/Inventory/Mesh/Melee Shields";
}
// No slash at the end, unlike the weapon path: a name added without its own "/" would run into
// "Melee Shields".
std::string pathInfoValues::getMeleeShieldObjectPath() {
    return "Assets/Velmora/Prefabs/Melee Combat System/Melee Shields";
}
// The template file itself, which lies beside the folder of `getMeleeShieldObjectPath()` and not
// inside it.
std::string pathInfoValues::getMeleeShieldObjectPrefabPath() {
    return "Assets/Velmora/Prefabs/Melee Combat System/Melee Shield Object Template.prefab";
}
std::string pathInfoValues::getInventoryInfoCapturesPath() {
    return "Assets/Velmora/Prefabs/Inventory/Captures";
}
std::string pathInfoValues::getTransparentInventoryCaptureToolScenePath() {
    // The first piece is made a `std::string` because two string literals cannot be joined with
    // `+`. The result ends in "Create Inventory Transparent Icon.yaml".
    return std::string("Assets/Velmora/Scenes/Inventory Icon Creator/") + "Create Inventory Transparent Icon" + ".yaml";
}
std::string pathInfoValues::getSliceObjectsPrefabsPath() {
    return "Assets/Velmora/Prefabs/Others/Slice System";
}
std::string pathInfoValues::getUsableWeaponsPrefabsPath() {
    return "Assets/Velmora/Prefabs/Weapons/Usable Weapons";
}
std::string pathInfoValues::getPrefabsManagerPrefabPath() {
    return "Assets/Velmora/Prefabs/Prefabs Manager/Prefabs Manager.prefab";
}
std::string pathInfoValues::getWeaponPickupsPrefabsPath() {
    return "Assets/Velmora/Prefabs/Weapons/Weapons Pickups";
}
std::string pathInfoValues::getWeaponMeshInventoryPrefabsPath() {
    return "Assets/Velmora/Prefabs/Inventory/Mesh/Weapons";
}
std::string pathInfoValues::getWeaponAmmoMeshInventoryPrefabsPath() {
    return "Assets/Velmora/Prefabs/Inventory/Mesh/Ammo";
}
std::string pathInfoValues::getGenericCharacterPrefabsPath() {
    return "Assets/Velmora/Prefabs/Generic Model System/Generic Model Controllers Prefabs/";
}
// One prefab file under Vehicles, whereas `getGenericCharacterPrefabsPath()` gives a folder ending
// in a slash.
std::string pathInfoValues::getGenericCharacterToRidePrefabPath() {
    return "Assets/Velmora/Prefabs/Vehicles/Vehicles/Animals/Template/Generic Model Vehicle Template.prefab";
}
std::string pathInfoValues::getRegularActionSystemPrefabPath() {
    return "Assets/Velmora/Prefabs/Action System/Regular Action System Template.prefab";
}
std::string pathInfoValues::getMeleeActionSystemPrefabPath() {
    return "Assets/Velmora/Prefabs/Action System/Melee Attack Action System Template.prefab";
}
// Despite its name this leads to the Scriptable Objects tree, as do the full-sets path and both
// crafting paths; the armor meshes are under Prefabs.
std::string pathInfoValues::getArmorClothPrefabPath() {
    return "Assets/Velmora/Scriptable Objects/Character Customization/Armor Cloth Templates/";
}
std::string pathInfoValues::getFullSetsCharacterCreationTemplatesPrefabPath() {
    return "Assets/Velmora/Scriptable Objects/Character Customization/Character Creation Templates/Full Sets/";
}
std::string pathInfoValues::getArmorClothMeshInventoryPrefabsPath() {
    return "Assets/Velmora/Prefabs/Inventory/Mesh/Armor Cloth Pieces";
}
std::string pathInfoValues::getCraftingBlueprintPrefabsPath() {
    return "Assets/Velmora/Scriptable Objects/Crafting System";
}
// Lies directly below `getCraftingBlueprintPrefabsPath()`, so a change of that folder has to be
// made in both strings.
std::string pathInfoValues::getCraftingBlueprintDataPrefabsPath() {
    return "Assets/Velmora/Scriptable Objects/Crafting System/Main Blueprint List";
}

}  // namespace Velmora
