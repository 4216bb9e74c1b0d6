#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Marks an object that blows up: a hard crash of a vehicle sets it off at once.
class ObjectExplosive : public engine::Component {};

}  // namespace Brackwater
