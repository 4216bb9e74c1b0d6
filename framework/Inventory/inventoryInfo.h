#pragma once

#include "framework/Framework.h"

namespace engine {
class Texture;
}

namespace Velmora {

/// One object of the inventory catalogue: what it is, and what may be done with it.
struct inventoryInfo {
    std::string Name;
    Ref<SceneObject> inventoryGameObject;  ///< Its mesh.
    Shared<engine::Texture> icon;
    std::string objectInfo;  ///< The description shown.
    int amount = 0;  ///< How many this record stands for.
    int amountPerUnit = 0;
    bool storeTotalAmountPerUnit = false;
    bool canBeDropped = false;
    bool canBeDiscarded = false;
    bool canBeCombined = false;
    bool canBeExamined = false;
    bool useNewBehaviorOnCombine = false;
    bool useOneUnitOnNewBehaviourCombine = false;
    std::string newBehaviorOnCombineMessage;
    Ref<SceneObject> objectToCombine;
    bool canBeSold = false;
    float sellPrice = 0;
    float vendorPrice = 0;
    float weight = 0;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 100;
};

}  // namespace Velmora
