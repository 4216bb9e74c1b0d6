#pragma once

#include "framework/CraftingSystem/craftingBlueprintInfoTemplateData.h"

namespace Velmora {

/// A whole recipe book: its categories.
class fullCraftingBlueprintInfoTemplateData : public engine::Asset {
public:
    std::string Name;
    int ID = 0;
    List<Shared<craftingBlueprintInfoTemplateData>> craftingBlueprintInfoTemplateDataList;
};

}  // namespace Velmora
