/*
 * Scalar helpers for easing, wrapping, angles and conversion to int. The angle functions rest on
 * repeat and deltaAngle: they replace the target by its nearest equivalent and then work on plain
 * numbers, so results may leave [0, 360). The rounding functions all end in toInt, which handles
 * NaN and out-of-range values.
 */
#include "engine/Core/Scalar.h"

#include <algorithm>

namespace engine {

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float moveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + sign(target - current) * maxDelta;
}

bool approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // Exact equality comes first because infinity minus infinity is NaN. The tolerance is
    // relative, about 1 at a million, with a tiny floor near zero.
    return a == b || std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

float repeat(float value, float length) {
    // Floor makes negatives wrap upwards: -1 with length 360 gives 359. The clamp catches rounding
    // at the ends.
    return length == 0 ? 0 : clamp(value - std::floor(value / length) * length, 0, length);
}

float pingPong(float value, float length) {
    return length - std::abs(repeat(value, length * 2) - length);
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = deltaAngle(current, target);
    return std::abs(turn) < maxDelta ? target : moveTowards(current, current + turn, maxDelta);
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Going from 350 to 10 aims at 370, so the velocity follows the short way.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float roundToEven(float value) {
    return std::nearbyint(value);
}

int toInt(float value) {
    // This is 2 to the power 31, which a float holds exactly, unlike the largest int. Casting a
    // value outside int's range is undefined, so the tests precede the cast.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<int>::max();
    if (value <= -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int roundToInt(float value) {
    return toInt(roundToEven(value));
}

int floorToInt(float value) {
    return toInt(std::floor(value));
}

int ceilToInt(float value) {
    return toInt(std::ceil(value));
}

}  // namespace engine
