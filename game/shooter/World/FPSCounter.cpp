/*
 * Applies the frame pacing on creation, then averages the frame rate over each interval, while a
 * separate routine writes the latest average to the label.
 */
#include "game/shooter/World/FPSCounter.h"

#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Window/Window.h"

using namespace engine;

namespace Brackwater {

void FPSCounter::onCreate() {
    Window::setVerticalSyncCount(vSyncCount);
    Application::setTargetFrameRate(targetFrameRate);
}

void FPSCounter::onStart() {
    timeleft = updateInterval;
    showing = start(keepShowing());
}

void FPSCounter::onUpdate() {
    if (Time::delta() <= 0) return;

    timeleft -= Time::delta();
    accum += Time::scale() / Time::delta();
    ++frames;
    if (timeleft > 0) return;

    // This is the mean of the rates, not frames over time: at normal speed, frames of 10 and 20 ms
    // give 75, not 66.7.
    fps = accum / static_cast<float>(frames);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

Routine FPSCounter::keepShowing() {
    while (true) {
        textFPS->setText(fmt::format("{:.1f} FPS", fps));
        co_await realSeconds(updateInterval);
    }
}

}  // namespace Brackwater
