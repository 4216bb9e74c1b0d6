#include "framework/Others/SimpleFPSCounter.h"

#include "engine/Core/Format.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"

namespace Velmora {

using namespace engine;

namespace {

/// How much of each new frame time goes into the shown one.
constexpr float smoothing = 0.1f;

}  // namespace

void SimpleFPSCounter::onEnable() {
    enableOrDisableFPSCounter(true);
}

void SimpleFPSCounter::onStart() {
    // After the first enabling, which showed it, the authored switch decides; enabling it later always shows it.
    enableOrDisableFPSCounter(fpsCounterEnabled);
}

void SimpleFPSCounter::enableOrDisableFPSCounter(bool state) {
    if (state == fpsCounterActive) return;
    fpsCounterActive = state;
    if (fpsText && fpsText->object().active() != state) fpsText->object().setActive(state);
}

void SimpleFPSCounter::onUpdate() {
    if (!fpsCounterActive) return;
    deltaTime += (Time::realDelta() - deltaTime) * smoothing;
    // Milliseconds with one decimal, frames a second without, halves rounded away from zero.
    if (fpsText)
        fpsText->text = formatNumber(deltaTime * 1000, "0.0") + " ms (" + formatNumber(1 / deltaTime, "0") + ")";
}

}  // namespace Velmora
