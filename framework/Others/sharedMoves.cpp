/*
 * Answers two questions about the screen by scanning the current touches, and without touches both
 * answers are false.
 */
#include "framework/Others/sharedMoves.h"

#include <algorithm>

#include "engine/Input/Input.h"

namespace Velmora {

using namespace engine;

bool fingerCameDown() {
    return std::ranges::any_of(Input::touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

bool fingerIsDown() {
    return std::ranges::any_of(Input::touches(), [](const Touch& touch) { return !touch.isOver(); });
}

}  // namespace Velmora
