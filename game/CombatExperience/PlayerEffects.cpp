/*
 * Plays a pooled effect on the player's body when a level is gained, and hands it back to the pool
 * once its time is over.
 */
#include "game/CombatExperience/PlayerEffects.h"

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/Utils/Pool/ObjectPool.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float lifeWithoutParticles = 5;

}  // namespace

void PlayerEffects::onStart() {
    if (_playerExperienceBehavior)
        _playerExperienceBehavior->PlayerLevelChanged.subscribe(this, &PlayerEffects::PlayNewLevelReachedEffect);
}

void PlayerEffects::TryCreateEffect(const List<Ref<SceneObject>>& effectTemplates, bool useInterval) {
    if (useInterval) {
        // A call that comes too early is dropped, not postponed: 0.2 seconds after the last one,
        // nothing plays.
        if (Time::real() - _lastTimeHitPlayed < MinimalIntervalBetweenHitEffects) return;
        _lastTimeHitPlayed = Time::real();
    }
    if (effectTemplates.empty()) return;

    const Ref<SceneObject> effect = _pool->Get(effectTemplates[Random::range(0, effectTemplates.count())], _body);
    const Ref<ParticleSystem> particles = effect->getComponent<ParticleSystem>();
    // Effects without a particle system on their root go back after the fixed time.
    _pool->releaseLater(effect, particles ? particles->lifetime : lifeWithoutParticles);
}

}  // namespace Quillmark
