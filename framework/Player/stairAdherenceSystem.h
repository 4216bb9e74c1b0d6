#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Placed on stairs: gives a character standing on them its own step limits and ground adherence.
class stairAdherenceSystem : public engine::Component {
public:
    bool modifyStairsValuesOnPlayer = true;
    float stairsMinValue = 0.08f;  ///< Metres: the lowest step climbed as a stair.
    float stairsMaxValue = 0.25f;
    float stairsGroundAdherence = 6.5f;  ///< Metres a second.

    void setStairsValuesOnPlayer(playerController& controller);
};

}  // namespace Velmora
