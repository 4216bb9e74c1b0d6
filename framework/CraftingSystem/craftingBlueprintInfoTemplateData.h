#pragma once

#include "framework/CraftingSystem/craftingBlueprintInfoTemplate.h"

namespace Velmora {

/// A category of recipes.
class craftingBlueprintInfoTemplateData : public engine::Asset {
public:
    std::string Name;  ///< The category's name.
    int ID = 0;
    std::string description;
    List<Shared<craftingBlueprintInfoTemplate>> craftingBlueprintInfoTemplateList;
};

}  // namespace Velmora
