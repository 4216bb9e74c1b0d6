#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Rolls an object back and forth along its own z axis, with a rest at either end.
class WheelchairController : public engine::Component {
public:
    float speed = 5;  ///< Metres a second.
    float forwardLimit = 10;  ///< Metres from where it starts.
    float backwardLimit = -10;
    float pauseDuration = 1;  ///< Seconds.
    List<Ref<Transform>> wheels;
    float wheelRotationSpeed = 360;  ///< Degrees for each metre.

protected:
    void onUpdate() override;

private:
    Routine pauseAndTurnBack();

    float currentPosition = 0;
    bool isMovingForward = true;
    bool isPaused = false;
};

}  // namespace Brackwater
