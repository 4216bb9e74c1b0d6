/*
 * Produces repeatable random draws and shapes them into numbers, points and rotations. Everything
 * but the noise function comes down to RandomStream::bits, which advances the state once per call,
 * so the number and order of draws are part of the result. The game's shared stream starts from
 * seed 0, and a state reset reseeds it from the options.
 */
#include "engine/Core/Random.h"

#include <glm/gtc/noise.hpp>

#include "engine/Core/Options.h"
#include "engine/Core/StateReset.h"

namespace engine {
namespace {

RandomStream gameStream;
const StateReset reset([] { Random::seed(options().seed); });

}  // namespace

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint32_t RandomStream::bits() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomStream::value() {
    // 24 bits fit a float exactly, and dividing by the largest such number makes 1 reachable.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(bits() >> 8) / largest;
}

float RandomStream::range(float low, float high) {
    return lerpUnclamped(low, high, value());
}

int RandomStream::range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Scales 32 random bits to the span without a modulo: for a span of 6 the largest draw gives
    // 5, so `high` stays out. 64-bit arithmetic keeps the span from overflowing, and reversed
    // bounds count downwards from `low`.
    const auto steps = static_cast<std::int64_t>((static_cast<std::uint64_t>(std::abs(span)) * bits()) >> 32);
    return static_cast<int>(span < 0 ? low - steps : low + steps);
}

Vec2 RandomStream::insideUnitCircle() {
    const float turn = range(0.0f, 2 * pi);
    // The square root spreads points evenly by area: a draw of 0.25 lands at radius 0.5, which
    // encloses a quarter of the disc. The sphere needs the cube root likewise.
    return Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(value());
}

Vec3 RandomStream::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vec3 RandomStream::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height gives an even spread.
    const float height = range(-1.0f, 1.0f);
    const float turn = range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

Quat RandomStream::rotation() {
    // Drawn in its own statement so that the direction comes before the spin.
    const Quat aim = Quat::fromTo(Vec3::forward, onUnitSphere());
    return aim * Quat::angleAxis(range(0.0f, 360.0f), Vec3::forward);
}

void Random::seed(std::uint64_t seed) {
    gameStream = RandomStream(seed);
}

RandomStream& Random::stream() {
    return gameStream;
}

float perlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

}  // namespace engine
