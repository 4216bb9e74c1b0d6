#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Marks an NPC that is there to be experimented on. It does nothing.
class ZombieBehaviourDebug : public engine::Component {};

}  // namespace Brackwater
