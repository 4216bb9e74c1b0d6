/*
 * Applies one shared cursor mode to the engine from a routine that runs between enabling and
 * disabling. `setLockMode` only stores the wish, so the change reaches the cursor at the routine's
 * next pass.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/CursorModeInput.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

namespace {

constexpr float refreshWait = 0.3f;  ///< Seconds.

CursorMode mode = CursorMode::Locked;
const StateReset reset([] { mode = CursorMode::Locked; });

}  // namespace

CursorMode CursorModeInput::lockMode() {
    return mode;
}

void CursorModeInput::setLockMode(CursorMode value) {
    mode = value;
}

void CursorModeInput::onEnable() {
    restart(refresh, keepCursorMode());
}

void CursorModeInput::onDisable() {
    refresh.stop();
}

Routine CursorModeInput::keepCursorMode() {
    // From locked to confined takes two passes: the first sets the cursor free, the second, 0.3 s
    // later, confines it.
    while (true) {
        // A locked cursor goes free for one period on its way to being confined.
        if (Input::cursorMode() == CursorMode::Locked && mode == CursorMode::Confined)
            Input::setCursorMode(CursorMode::Free);
        else
            Input::setCursorMode(mode);
        // Reads the mode back from the engine, so the cursor already shows during the free pass.
        Input::setCursorVisible(Input::cursorMode() != CursorMode::Locked);
        co_await seconds(refreshWait);
    }
}

}  // namespace Fundamentals
