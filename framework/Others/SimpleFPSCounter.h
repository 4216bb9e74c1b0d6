#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
}  // namespace engine

namespace Velmora {

/// Shows on a HUD text how long a frame takes and how many frames come in a second, smoothed over the last frames,
/// as "16.7 ms (60)".
class SimpleFPSCounter : public engine::Component {
public:
    bool fpsCounterEnabled = true;  ///< Shown from the start.
    Ref<engine::Label> fpsText;

    // Run-time state.
    float deltaTime = 0;  ///< Seconds: the smoothed real time of a frame.
    bool fpsCounterActive = false;

    void enableOrDisableFPSCounter(bool state);

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Velmora
