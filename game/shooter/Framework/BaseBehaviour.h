#pragma once

#include <functional>
#include <map>

#include "engine/Scene/Tween.h"
#include "game/Game.h"

namespace Brackwater {

/// A component that keeps its tween sequences under names. On the "UI" layer they run in real time, so also while the
/// game is paused.
class BaseBehaviour : public engine::Component {
public:
    /// Begins an empty sequence: `Sequence("aim").then(moveTo(...))`. Several can run under one id.
    engine::Tween Sequence(std::string id = {});
    /// Stops every sequence of that id where it is.
    void KillSequences(const std::string& id);
    void KillAllSequences();
    /// Runs `action` after `delay` seconds, unless its id is killed first.
    void DelayAction(float delay, std::function<void()> action, std::string id = {});

    void Activate();
    void Deactivate();
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

private:
    std::multimap<std::string, engine::Tween> sequences;
};

}  // namespace Brackwater
