#pragma once

#include "engine/Physics/Private/Gap.h"

namespace engine::simulation {

/// Shapes closer than this are in contact.
inline constexpr float contactMargin = 0.02f;

/// Adds enough points for the convex `first` to rest on `second`.
void findContactPoints(const Shape& first, const Shape& second, std::vector<Gap>& points);

}  // namespace engine::simulation
