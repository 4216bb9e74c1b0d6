#pragma once

#include "game/Game.h"

namespace Brackwater {

class ObjectExplosive : public engine::Component {};

}  // namespace Brackwater
