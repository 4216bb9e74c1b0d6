/*
 * Moves the object by a signed step each frame, cut short at a limit, where a task holds it still
 * and then flips the direction.
 */
#include "game/shooter/Vehicle/WheelchairController.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void WheelchairController::onUpdate() {
    if (isPaused) return;

    float step = (isMovingForward ? speed : -speed) * Time::delta();
    const float remaining = (isMovingForward ? forwardLimit : backwardLimit) - currentPosition;
    if (isMovingForward ? step > remaining : step < remaining) {
        startTask(pauseAndTurnBack());
        // At 9.95 with a step of 0.1 only 0.05 remains, so it stops at 10 and overshoot does not
        // add up over the trips.
        step = remaining;
    }

    transform().translate(Vec3::forward * step);
    currentPosition += step;
    for (const Ref<Transform> wheel : wheels) wheel->rotate(Vec3::right, step * wheelRotationSpeed);
}

Routine WheelchairController::pauseAndTurnBack() {
    isPaused = true;
    co_await seconds(pauseDuration);
    isPaused = false;
    isMovingForward = !isMovingForward;
}

}  // namespace Brackwater
