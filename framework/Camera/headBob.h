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
};

}  // namespace Velmora
