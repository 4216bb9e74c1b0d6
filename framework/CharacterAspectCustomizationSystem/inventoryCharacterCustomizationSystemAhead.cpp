/*
 * Gives bodies to the durability start value and its query by name; both call notBuilt(), and the
 * query then returns -1.
 */
#include "engine/Scene/Scene.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"

namespace Velmora {

using namespace engine;

void inventoryCharacterCustomizationSystem::initializeDurabilityValue(float, const std::string&) {
    notBuilt();
}

float inventoryCharacterCustomizationSystem::getDurabilityAmountStateOnObjectByName(const std::string&) {
    notBuilt();
    return -1;
}

}  // namespace Velmora
