/*
 * Shows the blood of a wounded NPC and the effect of its death. A wound replays the NPC's own
 * splash and lays a pool on the ground below it; a bullet or a blow adds a shower, which drips two
 * more pools. Pools, showers and death effects are borrowed from the object pool and handed back
 * after a set time.
 */
#include "game/shooter/AI/ZombieBehaviour.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/RayHit.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/CombatUnit.h"

using namespace engine;

namespace Brackwater {

namespace {
constexpr float poolLift = 0.01f;  ///< Metres above the feet, so that a pool does not flicker in the ground.
constexpr float showerLife = 3;
constexpr float showerDripTimes[] = {1, 2};
}  // namespace

// Bullets and blows add a shower only when this returns true, so an NPC without a splash effect
// gets no shower either.
bool ZombieBehaviour::bleedAt(Ref<Transform> wound) {
    if (!bloodEffect || !wound) return false;

    bloodEffect->transform().setPosition(wound->position());
    bloodEffect->stop();
    bloodEffect->play();
    SpawnBloodPoolEffect(wound);
    return true;
}

void ZombieBehaviour::bleedFromBlow(Ref<Transform> wound) {
    if (bleedAt(wound)) SpawnBloodShowerEffectAfterMeleeAttack(wound);
}

void ZombieBehaviour::SpawnBloodPoolEffect(Ref<Transform> hitTransform) {
    if (!bloodPoolEffect) return;

    const Ref<ParticleSystem> pool = _pool->Get(bloodPoolEffect);
    const Vec3 wound = hitTransform->position();
    // Below the wound, but level with the NPC's feet: for a wound at (2, 1.4, 5) on an NPC at
    // height 0, the pool lies at (2, 0.01, 5).
    pool->transform().setPose({wound.x, transform().position().y + poolLift, wound.z},
                              bloodPoolEffect->transform().rotation());
    _pool->releaseLater(pool, pool->duration);
}

void ZombieBehaviour::SpawnBloodShowerEffect(const RayHit& hit, Ref<Transform> bulletTransform) {
    if (!bloodShowerEffect || !hit.collider) return;

    const Ref<ParticleSystem> shower = _pool->Get(bloodShowerEffect, hit.collider->transform());
    shower->transform().setPose(hit.point, Quat::lookRotation(-bulletTransform->forward()));
    SetSpawnBloodShowerEffectState(shower);
}

void ZombieBehaviour::SpawnBloodShowerEffectAfterMeleeAttack(Ref<Transform> hit) {
    if (!bloodShowerEffect) return;

    const Ref<ParticleSystem> shower = _pool->Get(bloodShowerEffect, hit);
    shower->transform().setPose(hit->position(), Quat::lookRotation(hit->forward()));
    SetSpawnBloodShowerEffectState(shower);
}

void ZombieBehaviour::SetSpawnBloodShowerEffectState(Ref<ParticleSystem> effect) {
    const bool isBig = CombatUnitMy()->type() == CombatUnitType::BigMutant;
    const float size = isBig ? Random::range(0.6f, 0.9f) : Random::range(0.3f, 0.6f);
    effect->transform().setLocalScale(effect->transform().localScale() * size);

    _pool->releaseLater(effect, showerLife);
    // The drips come at 1 and 2 seconds, within the 3 that the shower is kept.
    for (const float delay : showerDripTimes) startTask(SpawnEffectAfterDelay(effect->transform(), delay));
}

Routine ZombieBehaviour::SpawnEffectAfterDelay(Ref<Transform> source, float delay) {
    co_await seconds(delay);
    // The source can be gone after the wait. The pool goes below where it is now, not where the
    // hit was.
    if (source) SpawnBloodPoolEffect(source);
}

void ZombieBehaviour::SpawnDeadEffect(Ref<ParticleSystem> effect) {
    if (!effect) return;

    const Ref<ParticleSystem> shown = _pool->Get(effect);
    shown->transform().setPosition(transform().position());
    _pool->releaseLater(shown, shown->duration);
}

}  // namespace Brackwater
