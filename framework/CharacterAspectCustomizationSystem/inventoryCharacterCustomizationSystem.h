#pragma once

#include "framework/Framework.h"

namespace Velmora {

class characterCustomizationManager;

/// The armour and cloth pieces that a character wears, by category, with their durability.
class inventoryCharacterCustomizationSystem : public engine::Component {
public:
    /// Adds to (or with `setAmountAsValue` sets) the durability of the piece worn in that category.
    void addOrRemoveDurabilityAmountToObjectByCategoryName(const std::string& categoryName, float amount,
                                                           bool setAmountAsValue);
    /// Every worn piece writes its durability into the inventory.
    void updateDurabilityAmountStateOnAllObjects();

    Ref<characterCustomizationManager> mainCharacterCustomizationManager;  ///< The parts of the model it dresses.
};

}  // namespace Velmora
