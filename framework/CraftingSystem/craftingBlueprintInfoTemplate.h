#pragma once

#include "engine/Core/Asset.h"
#include "framework/Framework.h"

namespace Velmora {

/// An inventory object that a recipe takes or gives back.
struct craftingIngredientObjectInfo {
    std::string Name;  ///< An inventory object's name.
    int amountRequired = 0;
};

/// A stat that a recipe needs, and may spend.
struct craftingStatInfo {
    std::string statName;
    int valueRequired = 0;
    bool useStatValue = false;
    int statValueToUse = 0;
};

/// A conversion done by a process station.
struct processMaterialInfo {
    std::string materialProcessedName;
    std::string processName;
    int materialAmountNeeded = 0;
    int materialAmountToObtain = 0;
};

/// One recipe: what it makes, from what, and how the product is placed in the world.
class craftingBlueprintInfoTemplate : public engine::Asset {
public:
    std::string Name;  ///< The crafted object, by its inventory name.
    int ID = 0;
    int amountObtained = 1;  ///< Units given for one crafted unit.
    bool isRawMaterial = false;
    bool useObjectToPlace = false;
    Ref<SceneObject> objectToPlace;
    Vec3 objectToPlacePositionOffset;
    bool useCustomLayerMaskToPlaceObject = false;
    LayerMask customLayerMaskToPlaceObject;
    LayerMask layerMaskToAttachObject;
    bool objectCanBeRotatedOnYAxis = true;
    bool objectCanBeRotatedOnXAxis = false;
    bool craftObjectInTime = false;
    float timeToCraftObject = 0;  ///< Game seconds for each crafted unit of a timed job.
    List<craftingIngredientObjectInfo> craftingIngredientObjectInfoList;  ///< Spent for each crafted unit.
    List<craftingIngredientObjectInfo> repairIngredientObjectInfoList;
    List<craftingIngredientObjectInfo> brokenIngredientObjectInfoList;  ///< Given back for a broken object.
    /// Given back for an intact object; empty when it cannot be taken apart.
    List<craftingIngredientObjectInfo> disassembleIngredientObjectInfoList;
    bool checkStatsInfoToCraft = false;
    List<craftingStatInfo> craftingStatInfoToCraftList;
    List<processMaterialInfo> processMaterialInfoList;
};

}  // namespace Velmora
