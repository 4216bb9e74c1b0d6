/*
 * Tells building something apart from removing it, as a scoped enum.
 */
#pragma once

#include "game/Game.h"

namespace Quillmark {

enum class ConstructType { Create, Destroy };

}  // namespace Quillmark
