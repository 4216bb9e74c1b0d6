#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Sets the pace of the frames, and shows how many there are in a second.
class FPSCounter : public engine::Component {
public:
    int vSyncCount = 0;  ///< Refreshes of the display to wait for with each frame.
    int targetFrameRate = 60;
    Ref<engine::Label> textFPS;
    float updateInterval = 0.5f;  ///< Seconds.

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override { showing.stop(); }

private:
    Routine keepShowing();

    float accum = 0;  ///< The sum of the rates of `frames` frames.
    int frames = 0;
    float timeleft = 0;
    float fps = 0;
    RoutineHandle showing;
};

}  // namespace Brackwater
