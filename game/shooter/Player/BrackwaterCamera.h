#pragma once

#include "game/Game.h"

namespace Brackwater {

class BrackwaterCamera : public engine::Component {};

}  // namespace Brackwater
