#pragma once

#include "engine/Physics/Rigidbody.h"
#include "game/Game.h"

namespace Brackwater {

/// What projectiles and grenades have in common when they go off.
namespace Impacts {

/// Shows an instance of `effect` at that pose until its duration is over. Unset, and nothing shown, without an effect.
Ref<engine::ParticleSystem> showEffect(ObjectPool& pool, Ref<engine::ParticleSystem> effect, Vec3 position,
                                       Quat rotation = {});
/// Returns `effect` to the pool after `delay` game seconds, counted in whole milliseconds.
void ReleaseEffectAfterDelay(ObjectPool& pool, Ref<engine::ParticleSystem> effect, float delay);
/// Rounded down.
float wholeMilliseconds(float seconds);
/// Plays the source's clip through the scene's sound player, so that it outlasts the source's object.
void playSound(Ref<engine::AudioSource> source);
/// The layers of a mask, the lowest first.
List<int> layersOf(LayerMask mask);
/// The body of each collider that has one. A body with two colliders comes twice, and so takes a blast twice.
List<Ref<engine::Rigidbody>> bodiesOf(const List<Ref<engine::Collider>>& colliders);
/// Switches off the puppet of the NPC that `part` belongs to, if any.
void makeLimp(Transform& part);

}  // namespace Impacts

}  // namespace Brackwater
