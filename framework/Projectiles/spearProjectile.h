#pragma once

#include "framework/Projectiles/projectileSystem.h"

namespace Velmora {

class ragdollActivator;

/// A shot that kills or damages what it hits; a killed character's ragdoll is pinned to it and carried on until it
/// meets a wall, or is dropped after a while.
class spearProjectile : public projectileSystem {
public:
    // Settings.
    LayerMask layer;  ///< Surfaces that stop a carried ragdoll.
    float rayDistance = 1;  ///< Metres from the wall at which the carried ragdoll has arrived.
    float carryingRagdollSpeedMultiplier = 3;  ///< Carry speed over the impact speed.
    float maxProjectileSpeedClamp = 30;  ///< Longest carry step, metres; 0 leaves it unclamped.
    float delayToDropSpearIfNotSurfaceFound = 10;  ///< Seconds of carrying before it gives up.
    bool useGeneralProbabilityToKillTargets = false;
    float generalProbabilityToKillTargets = 0;  ///< Percent.
    float extraDistanceRaycast = 5;  ///< Metres of look-ahead for the first wall; also where it slows down.

    // Run-time state.
    bool surfaceFound = false;
    bool carryingRagdoll = false;
    bool firstSurfaceDetected = false;
    Ref<ragdollActivator> currentRagdoll;  ///< Of the character hit.
    Vec3 previousVelocity;  ///< At the impact.
    Ref<Transform> currentRagdollRootMotion;  ///< The carried ragdoll's root bone.
    Vec3 surfacePoint;  ///< Where the look-ahead met a wall.
    float lastTimeSpearCarryingRagdoll = 0;  ///< When the carry began.

    /// The hit handler.
    void checkObjectDetected(Ref<engine::Collider> collider);
    void stopCarryingRagdollCoroutine();
    void resetProjectile() override;

protected:
    void onCreate() override;

private:
    RoutineHandle carryRoutine;
    float authoredCarryingRagdollSpeedMultiplier = 3;

    Routine carryRagdoll();
    void carryStep();
};

}  // namespace Velmora
