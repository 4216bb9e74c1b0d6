/*
 * Passes a shield's wear, repair and set-up calls to its durability component, and does so only
 * while wear on block is switched on and that component is assigned. A block spends durability and
 * reports whether the shield broke, while the other durability calls are plain forwards behind the
 * same test. The two setters for the shield's own fields skip that test and pass the component to
 * the editor helper afterwards.
 */
#include "framework/CombatSystem/meleeShieldObjectSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

bool meleeShieldObjectSystem::checkDurabilityOnBlockWithShield(float extraMultiplier) {
    // False covers both a shield that does not wear and one that survived the block, so a caller
    // cannot tell the two apart from the result.
    if (!useObjectDurabilityOnBlock || !mainDurabilityInfo) return false;
    // The cost is negated because this call takes a signed change: a cost of 2 with a multiplier
    // of 1.5 passes -3. It has to come before the empty test, so that the block that spends the
    // last durability is the one that returns true.
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnBlock * extraMultiplier, false);
    return mainDurabilityInfo->isDurabilityEmpty();
}

void meleeShieldObjectSystem::updateDurabilityAmountState() {
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->updateDurabilityAmountState();
}

float meleeShieldObjectSystem::getDurabilityAmount() {
    // -1 is a marker and not an amount, so test for it before computing with the result.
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

void meleeShieldObjectSystem::setObjectNameFromEditor(const std::string& newName) {
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->setObjectNameFromEditor(newName);
}

void meleeShieldObjectSystem::setDurabilityAmountFromEditor(float amount) {
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->setDurabilityAmountFromEditor(amount);
}

void meleeShieldObjectSystem::setMaxDurabilityAmountFromEditor(float amount) {
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->setMaxDurabilityAmountFromEditor(amount);
}

void meleeShieldObjectSystem::setUseObjectDurabilityOnBlockValueFromEditor(bool state) {
    // Set whatever the flag's present value, since this is the call that can switch wear on.
    setUseObjectDurabilityOnBlockValue(state);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void meleeShieldObjectSystem::setDurabilityUsedOnBlockValueFromEditor(float amount) {
    setDurabilityUsedOnBlockValue(amount);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora
