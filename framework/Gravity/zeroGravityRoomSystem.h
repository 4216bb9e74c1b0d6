#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A room without gravity: what enters it floats, and the objects let go inside it are its own.
class zeroGravityRoomSystem : public engine::Component {};

}  // namespace Velmora
