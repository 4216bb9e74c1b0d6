/*
 * Accepts nobody but a player, then unlocks the map zones.
 */
#include "framework/PickUps/mapPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/Map/mapZoneUnlocker.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

bool mapPickup::checkIfCanBePicked() {
    canPickCurrentObject = finderIsPlayer;
    return canPickCurrentObject;
}

void mapPickup::confirmTakePickup() {
    // The unlocker sits on the pickup's own object, so it is used before the pickup leaves.
    if (const Ref<mapZoneUnlocker> unlocker = object().getComponent<mapZoneUnlocker>()) unlocker->unlockMapZone();
    showMessageAndLeave(amountTaken, "Map Zone Picked");
}

}  // namespace Velmora
