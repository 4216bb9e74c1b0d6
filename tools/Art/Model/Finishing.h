#pragma once

#include "tools/Art/Model/Style.h"
#include "tools/Art/Model/Surface.h"

namespace art {

/// The keys that every kind of shape takes for its finish.
inline const std::vector<std::string_view> finishKeys = {"base", "omit", "paint", "twoSided"};

/// Trims, paints, roughens and shades a bare surface as its item and style ask.
Mesh finish(Surface surface, const Value& item, const Style& style);

}  // namespace art
