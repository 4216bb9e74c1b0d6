#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Fires after an action has been held for a while, or when it is released after (or before) that while.
class actionInputDelaySystem : public engine::Component {
public:
    enum class pressType { hold = 0, up = 1 };

    bool checkInputEnabled = true;
    float actionDelay = 0;  ///< Seconds.
    bool useLowerDelay = false;  ///< With `up`, a release before the delay fires instead.
    pressType pressTypeCheck = pressType::hold;
    bool pressedDown = false;
    bool previousPressedDown = false;
    bool eventTriggered = false;
    CallbackList<> actionEvent;
    float lastTimePressedDown = 0;

    /// Call in every frame of the press, or on the press.
    void inputSetPressedDownState();
    void inpuSetPressedUpState();
};

}  // namespace Velmora
