#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/List.h"

namespace engine {

/// A value over time: cubic pieces through keys in rising order of time. Without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;  ///< Infinite holds the value until the next key.
    };
    /// What lies outside the keys.
    enum class Wrap { Clamp, Loop, PingPong };

    List<Key> keys;
    Wrap wrap = Wrap::Clamp;
    bool straight = false;  ///< Straight lines between the keys, whatever their slopes.

    static Curve linear(float startTime, float startValue, float endTime, float endValue);
    static Curve easeInOut(float startTime, float startValue, float endTime, float endValue);

    float evaluate(float time) const;
};

/// A colour over [0, 1], blended between keys in rising order of time. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color = Color::white;
    };

    List<Key> keys;

    Color evaluate(float time) const;
};

}  // namespace engine
