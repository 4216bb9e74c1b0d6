#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Holds the speed of game time, and shortens the physics step with it so that slow motion stays smooth.
/// Its values stay in force after it is switched off.
class WorldTimeController : public engine::Component {
public:
    /// Game seconds a real second, 0 to 1.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

protected:
    void onUpdate() override;

private:
    static constexpr float shortestStep = 0.004f;  ///< Seconds.
    static constexpr float longestStep = 0.1f;

    float timeScale = 1;
    const float initialFixedDeltaTime = 0.02f;  ///< Seconds: the step at scale 1.
};

}  // namespace Fundamentals
