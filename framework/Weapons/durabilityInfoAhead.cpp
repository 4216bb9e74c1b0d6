/*
 * Gives six durabilityInfo methods bodies that go straight to notBuilt(); their parameters stay
 * unnamed because nothing reads them, and the getter alone has a value to hand back, the
 * durabilityAmount field.
 */
#include "engine/Scene/Scene.h"
#include "framework/CraftingSystem/durabilityInfo.h"

namespace Velmora {

using namespace engine;

float durabilityInfo::getDurabilityAmount() {
    notBuilt();
    return durabilityAmount;
}

void durabilityInfo::addOrRemoveDurabilityAmountToObjectByName(float, bool) {
    notBuilt();
}

void durabilityInfo::initializeDurabilityValue(float) {
    notBuilt();
}

void durabilityInfo::updateDurabilityAmountState() {
    notBuilt();
}

void durabilityInfo::repairObjectFully() {
    notBuilt();
}

void durabilityInfo::breakFullDurability() {
    notBuilt();
}

}  // namespace Velmora
