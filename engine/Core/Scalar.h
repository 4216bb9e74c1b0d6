#pragma once

#include <cmath>
#include <limits>

namespace engine {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180.0f;
inline constexpr float radiansToDegrees = 180.0f / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this takes reversed bounds (the lower one is tested first) and mixed number types.
constexpr float clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr int clampInt(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
/// NaN gives 0, so that 0 / 0 cannot poison an interpolation.
constexpr float clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}
/// 1 for zero.
constexpr float sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
constexpr float square(float value) {
    return value * value;
}
constexpr float lerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float lerp(float from, float to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float smoothStep(float from, float to, float t);
float moveTowards(float current, float target, float maxDelta);
/// Critically damped approach that takes about `smoothTime` seconds. The caller keeps `velocity` between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);
bool approximately(float a, float b);
/// `value` wrapped into [0, length].
float repeat(float value, float length);
/// `value` folded back and forth between 0 and `length`.
float pingPong(float value, float length);

/// The shortest turn between two angles, in (-180, 180] degrees.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowardsAngle(float current, float target, float maxDelta);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = infinity);

float roundToEven(float value);
/// Drops the fraction. This and the three below give 0 for NaN and stop at the limits of int.
int toInt(float value);
/// Halves go to the even neighbour.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

}  // namespace engine
