#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The movement controller of the player and of two-legged NPCs.
class playerController : public engine::Component {
public:
    bool enabledRegularJump = false;
    bool enabledDoubleJump = false;
    bool sprintEnabled = false;
    int playerStatusID = 0;
    bool useRootMotionActive = false;
    Ref<engine::Collider> mainCollider;  ///< The capsule of the character.
    bool driving = false;  ///< In a vehicle; in person unless `drivingRemotely`.
    bool drivingRemotely = false;
    bool playerMenuActive = false;

    void resetPlayerStatusID() { playerStatusID = 0; }
    void setOriginalSprintEnabledValue();
    void stopSprint();
    void setOriginalWalkSpeed();
    void setWalkSpeedValue(float newValue);
    void setOriginalIncreaseWalkSpeedEnabledValue();
    void setIncreaseWalkSpeedEnabled(bool state);
    void setIncreaseWalkSpeedValue(float newValue);
    void setStairsValues(float stairsMin, float stairsMax, float stairsAdherence);
};

}  // namespace Velmora
