#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Bob and shake of a character's camera, driven by named bob states.
class headBob : public engine::Component {
public:
    bool headBobEnabled = true;
    bool useDynamicIdle = false;  ///< A standing, still first-person character sways after a while.
    float timeToActiveDynamicIdle = 0;  ///< Seconds of stillness before the dynamic idle.
    bool externalShaking = false;
    bool headBobPaused = false;

    bool isExternalShaking() const { return externalShaking; }
    /// Switches to the bob state of that name.
    void setState(const std::string& stateName);
    bool headBobCanBeUsed = true;  ///< Devices clear it while in use.

    /// Takes the bob of first (true) or third person.
    void setFirstOrThirdHeadBobView(bool state);
    void playerAliveOrDead(bool dead);
    void setDefaultState();
    /// Stops every bob, jump and shake movement and returns to the static idle.
    void stopAllHeadbobMovements();
    /// Stops all head movements and resumes them after `delayAmount` seconds.
    void pauseHeadBodWithDelay(float delayAmount);
};

}  // namespace Velmora
