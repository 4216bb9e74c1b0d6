/*
 * Gives bodies to three durability operations on worn pieces: changing one by category, writing
 * all back, and repairing one by name. Each only calls notBuilt() and reads none of its arguments.
 */
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inventoryCharacterCustomizationSystem::addOrRemoveDurabilityAmountToObjectByCategoryName(const std::string&, float,
                                                                                              bool) {
    notBuilt();
}

void inventoryCharacterCustomizationSystem::updateDurabilityAmountStateOnAllObjects() {
    notBuilt();
}

void inventoryCharacterCustomizationSystem::repairObjectFully(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
