#pragma once

#include "game/Game.h"

namespace Quillmark {

class OpenConstructPrefab : public engine::Component {};

}  // namespace Quillmark
