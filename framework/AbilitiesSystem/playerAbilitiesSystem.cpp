/*
 * Looks abilities up by name and flags a press as cancelled; the remaining entry points go
 * straight to notBuilt() without using their arguments.
 */
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/abilityInfo.h"

namespace Velmora {

using namespace engine;

void playerAbilitiesSystem::setCurrentAbilityByName(const std::string&) {
    notBuilt();
}

void playerAbilitiesSystem::enableOrDisableAbilityGroupByName(const List<std::string>&, bool) {
    notBuilt();
}

void playerAbilitiesSystem::inputSelectAndPressDownNewAbilityTemporally(const std::string&, bool) {
    notBuilt();
}

bool playerAbilitiesSystem::checkIfAbilitiesOnUseOrCooldown(const std::string&) {
    notBuilt();
    return false;
}

void playerAbilitiesSystem::inputPressUpUseCurrentAbility() {
    notBuilt();
}

void playerAbilitiesSystem::deactivateAllAbilites() {
    notBuilt();
}

// Scans in list order, skipping empty entries, so of two abilities with the same name the earlier
// one is returned. The match is case-sensitive, and callers must handle null.
Ref<abilityInfo> playerAbilitiesSystem::getAbilityByName(const std::string& abilityName) {
    for (const Ref<abilityInfo>& ability : abilityInfoList)
        if (ability && ability->Name == abilityName) return ability;
    return nullptr;
}

// Raises the flag and leaves the abilities themselves untouched.
void playerAbilitiesSystem::cancelPressAbility() {
    cancellingCurrentAbilityPress = true;
}

void playerAbilitiesSystem::inputSelectAndPressDownNewAbility(const std::string&) {
    notBuilt();
}

void playerAbilitiesSystem::inputSelectAndPressDownNewSeparatedAbility(const std::string&) {
    notBuilt();
}

void playerAbilitiesSystem::inputSelectAndPressUpNewSeparatedAbility() {
    notBuilt();
}

void playerAbilitiesSystem::enableAbilityByName(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
