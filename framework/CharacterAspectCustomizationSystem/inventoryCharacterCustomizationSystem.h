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
    /// Gives the worn piece of that name its full durability, which it reports back to the inventory.
    void repairObjectFully(const std::string& pieceName);

    Ref<characterCustomizationManager> mainCharacterCustomizationManager;  ///< The parts of the model it dresses.

    // Built with the armour and cloth pieces.
    /// Starts the worn piece of that name at the durability kept in the inventory.
    void initializeDurabilityValue(float newAmount, const std::string& objectName);
    /// The durability of the worn piece of that name; -1 when it has none.
    float getDurabilityAmountStateOnObjectByName(const std::string& objectName);
};

}  // namespace Velmora
