#pragma once

#include <algorithm>
#include <cmath>

namespace engine::Physics {

/// Metres a second below which two bodies that meet do not bounce apart, however bouncy their materials.
inline constexpr float slowestBounce = 1;

/// The speed at which a body that meets another at `approach`, in metres a second along the normal between them
/// (negative while they close), bounces off it with `bounciness`.
inline float bounceSpeed(float approach, float bounciness) {
    return std::abs(approach) < slowestBounce ? 0.0f : std::max(bounciness * -approach, 0.0f);
}

}  // namespace engine::Physics
