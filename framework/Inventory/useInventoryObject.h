#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A point where the character uses objects of its inventory: after a use of it, the character's prompt is not
/// refreshed.
class useInventoryObject : public engine::Component {};

}  // namespace Velmora
