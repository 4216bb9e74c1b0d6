/*
 * Finds the camera rig of a character, or of a vehicle's driver, and hands it the limits set on
 * this component. setCurrentPlayer stores the character and its rig, and the overload without a
 * parameter then sends the limits to whatever is stored, so the character has to be set first.
 */
#include "framework/Camera/camera2_5dZoneLimitSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/applyDamage.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

void camera2_5dZoneLimitSystem::onStart() {
    if (!startGameWithThisLimit) return;
    if (!useMultiplePlayers) {
        setCameraLimitOnPlayer(playerForView);
        return;
    }
    // The fields hold one character at a time, so after this loop setConfigurationToPlayer acts on
    // a single character, not on the whole list.
    const List<Ref<SceneObject>> players = playerForViewList;
    for (const Ref<SceneObject>& player : players) setCameraLimitOnPlayer(player);
}

void camera2_5dZoneLimitSystem::setCurrentPlayer(Ref<SceneObject> newPlayer) {
    if (!newPlayer) {
        Log::warning(
            "WARNING: the zone limit system is trying to assign an empty player, make sure the system is properly "
            "configured");
        return;
    }
    currentPlayer = newPlayer;
    // Success depends on the controller alone; the camera stored with it may be null, which
    // setCameraLimitOnPlayer checks before use.
    const auto takeRigOf = [this](const SceneObject& character) {
        const Ref<playerComponentsManager> hub = character.getComponent<playerComponentsManager>();
        if (!hub || !hub->getPlayerController()) return false;
        playerControlerManager = hub->getPlayerController();
        playerCameraManager = hub->getPlayerCamera();
        return true;
    };
    if (takeRigOf(*newPlayer)) return;

    // An object without a character's rig may be a vehicle. Its driver then replaces it as
    // currentPlayer, and the limits go to the driver's camera.
    const Ref<vehicleHUDManager> vehicle = applyDamage::getVehicleHUDManager(newPlayer);
    if (!vehicle || !vehicle->isBeingDriven) return;
    currentPlayer = vehicle->getCurrentDriver();
    if (currentPlayer) takeRigOf(*currentPlayer);
}

void camera2_5dZoneLimitSystem::setCameraLimitOnPlayer() {
    if (!currentPlayer || !playerCameraManager) return;
    playerCameraManager->setCameraLimit(useCameraLimit, useWidthLimit, useHeightLimit, useDepthLimit, widthLimitRight,
                                        widthLimitLeft, heightLimitUpper, heightLimitLower, transform().position(),
                                        depthLimitFront, depthLimitBackward);
    if (setCameraForwardPosition) playerCameraManager->setNewCameraForwardPosition(cameraForwardPosition);
}

void camera2_5dZoneLimitSystem::setCameraLimitOnPlayer(Ref<SceneObject> newPlayer) {
    setCurrentPlayer(newPlayer);
    setCameraLimitOnPlayer();
}

void camera2_5dZoneLimitSystem::setConfigurationToPlayer() {
    setCameraLimitOnPlayer();
}

}  // namespace Velmora
