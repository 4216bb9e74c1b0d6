#include "framework/CombatSystem/meleeShieldObjectSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/CraftingSystem/durabilityInfo.h"

namespace Velmora {

using namespace engine;

bool meleeShieldObjectSystem::checkDurabilityOnBlockWithShield(float extraMultiplier) {
    if (!useObjectDurabilityOnBlock || !mainDurabilityInfo) return false;
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnBlock * extraMultiplier, false);
    return mainDurabilityInfo->isDurabilityEmpty();
}

void meleeShieldObjectSystem::updateDurabilityAmountState() {
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->updateDurabilityAmountState();
}

float meleeShieldObjectSystem::getDurabilityAmount() {
    if (!useObjectDurabilityOnBlock || !mainDurabilityInfo) return -1;
    return mainDurabilityInfo->getDurabilityAmount();
}

void meleeShieldObjectSystem::initializeDurabilityValue(float amount) {
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->initializeDurabilityValue(amount);
}

void meleeShieldObjectSystem::repairObjectFully() {
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->repairObjectFully();
}

void meleeShieldObjectSystem::breakFullDurabilityOnCurrentWeapon() {
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->breakFullDurability();
}

}  // namespace Velmora
