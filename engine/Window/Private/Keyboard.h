#pragma once

#include <SDL2/SDL_scancode.h>

#include "engine/Input/Key.h"

namespace engine {

/// Keys go by their place on the keyboard, so that W, A, S and D form a cross in every layout. `None` when unknown.
Key keyAt(SDL_Scancode place);

}  // namespace engine
