#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The parts of a character's model that can be swapped: hair, clothes, armour pieces.
class characterCustomizationManager : public engine::Component {};

}  // namespace Velmora
