#pragma once

#include "game/Game.h"

namespace Quillmark {

class PlayerExperienceBehavior;

/// Plays an effect on the player at each new level.
class PlayerEffects : public engine::Component {
public:
    static constexpr float MinimalIntervalBetweenHitEffects = 0.33f;  ///< Real seconds.

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }
    void PlayNewLevelReachedEffect() { TryCreateEffect(_newLevelReachedEffect, true); }
    /// Plays one of the templates, drawn at random.
    void TryCreateEffect(const List<Ref<SceneObject>>& effectTemplates, bool useInterval);

protected:
    void onStart() override;

private:
    Ref<Transform> _body;
    List<Ref<SceneObject>> _newLevelReachedEffect;
    Ref<PlayerExperienceBehavior> _playerExperienceBehavior;
    float _lastTimeHitPlayed = 0;
    Ref<ObjectPool> _pool;
};

}  // namespace Quillmark
