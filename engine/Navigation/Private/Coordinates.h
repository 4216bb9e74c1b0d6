#pragma once

#include "engine/Core/Vec3.h"

namespace engine {

static_assert(sizeof(Vec3) == 3 * sizeof(float));

/// The libraries take points as three floats.
inline const float* floats(const Vec3& point) {
    return &point.x;
}
inline float* floats(Vec3& point) {
    return &point.x;
}
inline Vec3 toVec3(const float* values) {
    return {values[0], values[1], values[2]};
}

/// Seen from above.
inline float flatDistance(Vec3 a, Vec3 b) {
    return (a - b).withY(0).length();
}

}  // namespace engine
