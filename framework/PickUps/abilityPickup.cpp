/*
 * Unlocks an ability in two steps: the check finds the finder's abilities system through its hub
 * and stores it, and the confirmation enables the ability on it.
 */
#include "framework/PickUps/abilityPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

bool abilityPickup::checkIfCanBePicked() {
    if (!finderIsPlayer && !finderIsCharacter) return false;
    const Ref<SceneObject> finder = character();
    const Ref<playerComponentsManager> hub = finder ? finder->getComponent<playerComponentsManager>() : nullptr;
    mainPlayerAbilitiesSystem = hub ? hub->mainPlayerAbilitiesSystem : nullptr;
    canPickCurrentObject = static_cast<bool>(mainPlayerAbilitiesSystem);
    return canPickCurrentObject;
}

void abilityPickup::confirmTakePickup() {
    // Used without a test, so a check that answered true must come first.
    mainPlayerAbilitiesSystem->enableAbilityByName(abilityName);
    showMessageAndLeave(amountTaken, abilityName + " Unlocked");
}

}  // namespace Velmora
