#pragma once

#include "framework/Vehicles/vehicleController.h"

namespace Velmora {

class spiderControllerInterface;

/// A spider ridden like a vehicle. Each physics step it hands a camera-relative goal direction, bent to the slope
/// it stands on, to its procedural body, which walks, runs and turns by itself.
class spiderCharacterController : public vehicleController {
public:
    Ref<spiderControllerInterface> spider;  ///< Without it the component switches itself off.
    bool jumpInputActive = false;
    bool pauseSpiderInput = false;  ///< No goal and no ground-check setting reach the spider.

    void inputHoldOrReleaseJump(bool holdingButton) override;
    void setPauseSpiderInputState(bool state) { pauseSpiderInput = state; }
    /// The camera-relative move of the rider's axes, following the slope; at most 1 long.
    Vec3 getGoalDirection();

protected:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
};

}  // namespace Velmora
