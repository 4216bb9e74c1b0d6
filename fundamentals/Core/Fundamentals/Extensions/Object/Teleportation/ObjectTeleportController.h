#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Marks a trigger as a teleport zone: an `ObjectTeleportableController` that enters it remembers it.
class ObjectTeleportController : public engine::Component {};

}  // namespace Fundamentals
