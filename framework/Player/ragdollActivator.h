#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Death, ragdoll, push, sedation and get-up of a character.
class ragdollActivator : public engine::Component {
public:
    /// The reversed direction of the killing hit; the health writes it just before `die`.
    Vec3 damageDirection;
    Ref<Transform> currentRootMotion;  ///< What carries the character's root motion now.
    bool ragdollActive = false;

    bool isRagdollActive() const { return ragdollActive; }
    /// Runs the character's death from the hit position, and ends any sedation.
    void die(Vec3 damagePosition);
    void pushCharacter(Vec3 direction);
    void pushCharacterWithoutForce();
    void pushFullCharacter(Vec3 direction);
    /// While ragdolled, an impulse of `force` times the hips body's mass on the hips.
    void pushHipsRigidobdy(Vec3 force);
    /// Restarts the sedation, which reports its start and end to the health through `setSedateState`.
    void sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration);
    void stopSedateStateCoroutine();
    void setImpactReceivedInfo(Vec3 impactVelocity, Ref<engine::Collider> impactCollider);
};

}  // namespace Velmora
