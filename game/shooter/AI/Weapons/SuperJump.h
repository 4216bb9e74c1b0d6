#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The big mutant's jump attack: after a wind-up it lands with a blast that hurts and throws all but its friends.
class SuperJump : public engine::Component {
public:
    float explosionRadius = 6;
    float explosionForce = 2000;  ///< Newtons at the centre, for one physics step.
    float explosionDamage = 50;  ///< An NPC takes a fifth of it for each body part in reach.
    Ref<SceneObject> objVFX;  ///< Shown from the landing to the end of the attack.
    Ref<engine::AudioSource> startSoundAudioSource;
    Ref<ZombieBehaviour> _zombieBehaviour;

    /// A big mutant jumps at targets that are nearer than this many metres.
    static constexpr float DistanceAttack = 4;
    /// Game seconds from the roar to the landing, which match the animation. The jumper goes on running meanwhile.
    static constexpr float WindUpTime = 1.55f;

    void Explode();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void ZombieBehaviourOnAttackSuperJumpEvent();
    Routine jump();
    /// From the take-off to a claw's interval after the landing.
    void holdClaws();
    void showBlast(bool shown);
    void blast(engine::Collider& collider);
    void blastNpc(ZombieBehaviour& npc, engine::Collider& part);
    void push(engine::Rigidbody& body) const;

    RoutineHandle jumping;
};

}  // namespace Brackwater
