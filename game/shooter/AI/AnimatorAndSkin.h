#pragma once

#include "game/Game.h"

namespace Brackwater {

class AnimatorAndSkin : public engine::Component {};

}  // namespace Brackwater
