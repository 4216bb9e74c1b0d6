#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A plunging attack from the air: once started it pushes the character down every frame until the ground is close,
/// with an event at the start and one at the landing.
class airAttackToLandSystem : public engine::Component {
public:
    float downForceAmount = 5;  ///< Metres a second of fall speed added each frame in the air.
    LayerMask raycastLayermask;  ///< What counts as ground.
    float minDistanceToDetectGround = 0;  ///< Metres: the length of the ground ray.
    bool attackLandingInProcess = false;
    CallbackList<> eventOnStartAttack;
    CallbackList<> eventOnEndAttack;
    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;

    /// Starts a landing afresh; one running is cut off without its end event.
    void activateAirAttackToLand();
    /// Stops the landing without its end event.
    void stopActivateAirAttackToLandCoroutine();

private:
    Routine land();

    RoutineHandle landingCoroutine;
};

}  // namespace Velmora
