/*
 * Passes the switch input to the character registry unless switching is disabled, a menu is open,
 * the game is paused, or a device is used without driving.
 */
#include "framework/GameManager/switchCompanionSystem.h"

#include "framework/GameManager/playerCharactersManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

void switchCompanionSystem::inputSwitchToNextCharacter() {
    if (!switchCompanionEnabled) return;
    const playerController& controller = *playerControllerManager;
    if (controller.playerMenuActive || (controller.usingDevice && !controller.driving) || controller.gamePaused) return;
    mainPlayerCharactersManager->inputSetNextCharacterToControl();
}

}  // namespace Velmora
