/*
 * Enables a named power on the player or NPC that took the pickup, using the powers component that
 * the check looked up and kept.
 */
#include "framework/PickUps/powerPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Powers/powersAndAbilitiesSystem.h"

namespace Velmora {

using namespace engine;

bool powerPickup::checkIfCanBePicked() {
    if (!finderIsPlayer && !finderIsCharacter) return false;
    const Ref<SceneObject> finder = character();
    powersAndAbilitiesManager = finder ? finder->getComponentInChildren<powersAndAbilitiesSystem>() : nullptr;
    canPickCurrentObject = static_cast<bool>(powersAndAbilitiesManager);
    return canPickCurrentObject;
}

void powerPickup::confirmTakePickup() {
    // Dereferenced without a test, so this may run only after checkIfCanBePicked returned true.
    powersAndAbilitiesManager->enableGeneralPower(powerName);
    showMessageAndLeave(amountTaken, powerName + " Activated");
}

}  // namespace Velmora
