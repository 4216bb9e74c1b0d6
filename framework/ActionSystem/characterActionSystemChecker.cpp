/*
 * Starts the step on offer without a button press when no action is running and its name is in the
 * list, leaving the remaining conditions to playCurrentAnimation.
 */
#include "framework/ActionSystem/characterActionSystemChecker.h"

#include "engine/Core/Log.h"
#include "framework/ActionSystem/playerActionSystem.h"

namespace Velmora {

using namespace engine;

void characterActionSystemChecker::checkToPlayActionAutomatically() {
    if (!actionSystemCheckerEnabled || !mainPlayerActionSystem) return;
    const bool active = mainPlayerActionSystem->isActionActive();
    if (showDebugPrint) Log::debug("Is action active {}", active);
    if (active) return;
    // The step last offered, whether or not it plays.
    const std::string detected = mainPlayerActionSystem->currentActionName;
    if (showDebugPrint) Log::debug("checking action detected {}", detected);
    // The name can outlive its offer, since a withdrawal does not clear it. A match is therefore
    // no proof that an offer stands, and playCurrentAnimation still returns when there is none.
    if (detected.empty() || !actionsToPlayAutomaticallyList.contains(detected)) return;
    if (showDebugPrint) Log::debug("action detected, calling to play animation for {}", detected);
    mainPlayerActionSystem->playCurrentAnimation();
}

}  // namespace Velmora
