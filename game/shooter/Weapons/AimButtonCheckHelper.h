#pragma once

#include "game/Game.h"

namespace Brackwater {

class AimButtonCheckHelper {};

}  // namespace Brackwater
