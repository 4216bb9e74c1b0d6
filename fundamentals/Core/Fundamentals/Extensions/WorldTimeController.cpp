/*
 * Hands one stored scale to the engine's clock every frame, so a new scale takes effect at the
 * next update.
 */
#include "fundamentals/Core/Fundamentals/Extensions/WorldTimeController.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void WorldTimeController::SetTimeScale(float scale) {
    timeScale = clamp01(scale);
}

void WorldTimeController::onUpdate() {
    Time::setScale(timeScale);
    // At scale 0.5 the step is 0.01 s; below 0.2 it stays at 0.004 s.
    Time::setPhysicsStep(clamp(initialFixedDeltaTime * timeScale, shortestStep, longestStep));
}

}  // namespace Fundamentals
