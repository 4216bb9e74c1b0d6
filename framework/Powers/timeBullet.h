#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Global slow motion through the time scale and the physics step.
class timeBullet : public engine::Component {
public:
    /// Starts a slow motion at that scale for that many seconds, restarting one that runs.
    void activateTimeBulletXSeconds(float duration, float timeScale);
    /// Only while the frame time is not 0.
    void setBulletTimeState(bool state, float timeScale);
    /// Holds slow motion on or off at that scale, with no timer, when slow motion is allowed on the component.
    void setTimeValues(bool state, float timeScale);
    /// Ends a running slow motion.
    void disableTimeBullet();
    /// Brings back a slow motion that `disableTimeBullet` ended, a moment later.
    void reActivateTime();
};

}  // namespace Velmora
