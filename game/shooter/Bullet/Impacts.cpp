/*
 * Gathers the effect, sound and physics chores of things that go off. Effects are borrowed from
 * the pool and handed back by a timed release, so a caller need not keep what showEffect returns.
 * The remaining helpers turn masks and colliders into plain lists, or act on the NPC behind a body
 * part.
 */
#include "game/shooter/Bullet/Impacts.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/World/AudioSystem.h"

using namespace engine;

namespace Brackwater::Impacts {

Ref<ParticleSystem> showEffect(ObjectPool& pool, Ref<ParticleSystem> effect, Vec3 position, Quat rotation) {
    if (!effect) return nullptr;

    const Ref<ParticleSystem> shown = pool.Get(effect);
    shown->transform().setPose(position, rotation);
    // The instance's own duration sets its return, so a looping effect ends then too.
    ReleaseEffectAfterDelay(pool, shown, shown->duration);
    return shown;
}

void ReleaseEffectAfterDelay(ObjectPool& pool, Ref<ParticleSystem> effect, float delay) {
    pool.releaseLater(effect, wholeMilliseconds(delay));
}

// Cuts off the fraction of a millisecond: 1.2345 becomes 1.234, and anything under 0.001 becomes
// 0.
float wholeMilliseconds(float seconds) {
    return std::trunc(seconds * 1000) / 1000;
}

// Silent without a source, and also in a scene that has no sound player.
void playSound(Ref<AudioSource> source) {
    if (source && AudioSystem::Instance()) AudioSystem::Instance()->Play(source->clip);
}

List<int> layersOf(LayerMask mask) {
    List<int> layers;
    for (int layer = 0; layer < Layers::count; ++layer)
        if (mask.contains(layer)) layers.add(layer);
    return layers;
}

List<Ref<Rigidbody>> bodiesOf(const List<Ref<Collider>>& colliders) {
    List<Ref<Rigidbody>> bodies;
    for (const Ref<Collider>& collider : colliders)
        if (const Ref<Rigidbody> body = collider->body()) bodies.add(body);
    // Colliders without a body are left out, so the list may be shorter than its input, or empty.
    return bodies;
}

void makeLimp(Transform& part) {
    if (const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(part))
        npc->SetIsActiveTethrig(false);
}

}  // namespace Brackwater::Impacts
