#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Fires after a number of clicks: each within a gap of the one before, or all within one window of time.
class inputDoubleClickEventSystem : public engine::Component {
public:
    bool checkDoubleClickEnabled = true;
    float maxTimeBetweenClicks = 0.4f;  ///< Seconds.
    bool useMaxTimeDuringAllClicks = false;  ///< Count within one window instead of gaps.
    float maxTimeForAllClicks = 0;  ///< Seconds.
    int numberOfClicksToActivateInput = 0;
    int currentNumberOfClicks = 0;
    CallbackList<> eventOnActivateInput;
    float lastTimeClickUsed = 0;  ///< Game time; 0 while no window is open.
    bool pressedInTime = false;

    void checkClickInput();
};

}  // namespace Velmora
