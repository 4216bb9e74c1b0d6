/*
 * Passes this component's three stair settings to the given controller in a single call.
 */
#include "framework/Player/stairAdherenceSystem.h"

#include "framework/Player/playerController.h"

namespace Velmora {

void stairAdherenceSystem::setStairsValuesOnPlayer(playerController& controller) {
    controller.setStairsValues(stairsMinValue, stairsMaxValue, stairsGroundAdherence);
}

}  // namespace Velmora
