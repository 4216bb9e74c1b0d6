#pragma once

#include <functional>

#include "tools/Art/Source/Value.h"

namespace art {

/// A flat figure, as the distance of any point from its edge: negative inside.
using Figure = std::function<float(vec2)>;

/// The keys that name a figure or belong to one.
const std::vector<std::string_view>& figureKeys();

/// The figure that an item describes, about the item's own origin. Empty for an item without one.
Figure readFigure(const Value& item);

}  // namespace art
