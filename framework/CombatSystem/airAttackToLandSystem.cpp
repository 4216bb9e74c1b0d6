/*
 * Drives a plunging attack with one routine that repeats until a ray finds ground.
 * activateAirAttackToLand stops an earlier routine first, and land then pushes the character down
 * along its own up axis in each frame without ground. attackLandingInProcess is cleared by the
 * landing or by a stop.
 */
#include "framework/CombatSystem/airAttackToLandSystem.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float rayLift = 0.2f;  ///< Metres above the feet where the ground ray starts.

}  // namespace

void airAttackToLandSystem::activateAirAttackToLand() {
    stopActivateAirAttackToLandCoroutine();
    landingCoroutine = start(land());
}

void airAttackToLandSystem::stopActivateAirAttackToLandCoroutine() {
    landingCoroutine.stop();
    attackLandingInProcess = false;
}

Routine airAttackToLandSystem::land() {
    attackLandingInProcess = true;
    eventOnStartAttack();
    while (true) {
        const Vec3 up = playerTransform->up();
        // The ray starts 0.2 m above the feet, so a length of 0.5 m reaches 0.3 m below them.
        const bool grounded = Physics::castRay(playerTransform->position() + up * rayLift, -up,
                                               minDistanceToDetectGround, raycastLayermask)
                                  .has_value();
        if (!grounded) mainPlayerController->addExternalForce(-up * downForceAmount);
        co_await nextFrame();
        if (grounded) break;
    }
    eventOnEndAttack();
    attackLandingInProcess = false;
}

}  // namespace Velmora
