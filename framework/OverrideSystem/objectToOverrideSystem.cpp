/*
 * Passes control of an object to the current player, or takes it back, through the override system
 * found on the player's component hub. Without a player, a hub or that system, a request does
 * nothing.
 */
#include "framework/OverrideSystem/objectToOverrideSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/OverrideSystem/overrideElementControlSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

Ref<SceneObject> objectToOverrideSystem::getObjectToOverride() {
    // The fallback is stored in the field, so later readers of it see this object too.
    if (!objectToOverride) objectToOverride = Ref<SceneObject>(&object());
    return objectToOverride;
}

void objectToOverrideSystem::setOverrideControlExternally(bool state) {
    if (!currentPlayer) return;
    const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>();
    if (!hub || !hub->mainOverrideElementControlSystem) return;
    overrideElementControlSystem& possession = *hub->mainOverrideElementControlSystem;
    if (state && !possession.usingOverride) {
        // A seat that hands the object over must not have it entered as a vehicle again.
        const bool checkRiders = possession.isCheckForExternalObjectsToDriveOrRideEnabled();
        // The check is off only during the takeover, and its previous setting is put back right
        // after.
        possession.setCheckForExternalObjectsToDriveOrRideEnabledState(false);
        possession.overrideElementControl(getObjectToOverride());
        possession.setCheckForExternalObjectsToDriveOrRideEnabledState(checkRiders);
    } else if (!state && possession.usingOverride) {
        possession.stopCurrentOverrideControl();
    }
    // Runs even when control already was in the requested state, so the pause always matches
    // `state`.
    possession.setInputStopOverrideControlPausedState(state);
}

}  // namespace Velmora
