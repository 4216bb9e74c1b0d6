#pragma once

#include <functional>

#include "game/Game.h"

namespace Brackwater {

/// Loads a scene in the background, after a moment in which a loading screen can appear.
Routine loadSceneSoon(int buildIndex);

/// Hands `show` a progress that runs from 0 to 1 in one second of game time, however the real load fares.
Routine runLoadingBar(std::function<void(float)> show);

}  // namespace Brackwater
