/*
 * Turns the NPC's attack event into a spray of pooled fireballs. The event's flag starts or stops
 * one routine, whose handle doubles as the on/off state; the routine shows the light and launches
 * the puffs.
 */
#include "game/shooter/AI/Weapons/Flamethrower.h"

#include "engine/Scene/Beat.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/Weapons/Fireball.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

void Flamethrower::onEnable() {
    // The NPC must be set by now for its attacks to be heard.
    if (_zombieBehaviour) _zombieBehaviour->OnAttackHitEvent.subscribe(this, &Flamethrower::ZombieBehaviourOnAttackHit);
}

void Flamethrower::onDisable() {
    if (_zombieBehaviour) _zombieBehaviour->OnAttackHitEvent.unsubscribe(this);
    // It would never hear of the attack's end now.
    Stop();
}

void Flamethrower::ZombieBehaviourOnAttackHit(bool isAttack) {
    if (isAttack)
        Play();
    else
        Stop();
}

void Flamethrower::Play() {
    if (spraying.isEmpty()) spraying = start(spray());
}

void Flamethrower::Stop() {
    if (spraying.isEmpty()) return;

    // Emptied as well as stopped, since `Play` starts a spray only on an empty handle.
    std::exchange(spraying, {}).stop();
    if (objLight) objLight->setActive(false);
}

Routine Flamethrower::spray() {
    if (objLight) objLight->setActive(true);
    // A frame longer than the beat sends every fireball that fell due in it.
    Beat beat;
    puff();
    while (true) {
        // Comes first because the opening puff has served this frame. At 0.075 s, a frame of 0.2 s
        // has two fireballs due.
        co_await nextFrame();
        if (speedFire <= 0) puff();
        while (speedFire > 0 && beat.hasCome(speedFire)) puff();
    }
}

void Flamethrower::puff() {
    const Ref<SceneObject> fireball = _pool->Get(fireballPrefab);
    fireball->transform().setPose(transformStartFire->position(), transformStartFire->rotation());
    // Written on every launch, null included, so a reused fireball does not keep its former
    // thrower.
    if (const Ref<Fireball> flame = fireball->getComponent<Fireball>())
        flame->thrower = _zombieBehaviour ? &_zombieBehaviour->transform() : nullptr;
}

}  // namespace Brackwater
