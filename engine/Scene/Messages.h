#pragma once

#include <string_view>

#include "engine/Reflection/Argument.h"

namespace engine {

class Component;

/// Calls the operation of that name that fits `argument`, or else the one that takes nothing. Private operations and
/// those of base classes count. False when the component has none; a failure inside it is logged.
bool callByName(Component& component, std::string_view operation, const Argument& argument = {});

}  // namespace engine
