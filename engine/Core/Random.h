#pragma once

#include <cstdint>

#include "engine/Core/Quat.h"

namespace engine {

/// A sequence of random numbers that is the same everywhere for the same seed.
/// Looks (particles, sound) keep their own, so that they do not disturb the game's draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t bits();
    /// In [0, 1].
    float value();
    /// Includes `high`.
    float range(float low, float high);
    /// Excludes `high`; `low` when the two are equal.
    int range(int low, int high);
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    std::uint64_t state;
};

/// The game's stream.
namespace Random {
void seed(std::uint64_t seed);
RandomStream& stream();

inline float value() {
    return stream().value();
}
inline float range(float low, float high) {
    return stream().range(low, high);
}
inline int range(int low, int high) {
    return stream().range(low, high);
}
inline Vec2 insideUnitCircle() {
    return stream().insideUnitCircle();
}
inline Vec3 insideUnitSphere() {
    return stream().insideUnitSphere();
}
inline Vec3 onUnitSphere() {
    return stream().onUnitSphere();
}
inline Quat rotation() {
    return stream().rotation();
}
}  // namespace Random

/// Smooth gradient noise in about [0, 1]; 0.5 at whole coordinates.
float perlinNoise(float x, float y);

}  // namespace engine
