/*
 * Tells enemy shots from the player's, which projectiles treat differently on impact.
 */
#pragma once

#include "game/Game.h"

namespace Brackwater {

enum class BulletOwnerType { Enemy, Player };

}  // namespace Brackwater
