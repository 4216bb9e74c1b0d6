#pragma once

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/Core/Quat.h"

/// Products of rotations and vectors on four lanes at once. Each lane does the sums of `Quat`'s operators in their
/// order, so that the results are the same to the bit: the build leaves those operators scalar, and the joints use
/// a dozen of them for each joint in every step.
namespace engine::simulation::lanes {

using Lanes = float __attribute__((vector_size(16)));
using LaneBits = std::int32_t __attribute__((vector_size(16)));

inline Lanes load(Quat rotation) {
    return std::bit_cast<Lanes>(rotation);
}

/// A vector and the fourth lane, 0, as one block of four floats.
struct PaddedVec3 {
    Vec3 vector;
    float fourth = 0;
};

inline Lanes load(Vec3 vector) {
    return std::bit_cast<Lanes>(PaddedVec3{vector});
}

inline Quat toQuat(Lanes lanes) {
    return std::bit_cast<Quat>(lanes);
}

inline Vec3 toVec3(Lanes lanes) {
    return std::bit_cast<PaddedVec3>(lanes).vector;
}

/// Turns the sign of the lanes whose mask is set. `a - b` is exactly `a + -b`, so a lane may subtract this way.
inline Lanes withSigns(Lanes lanes, LaneBits mask) {
    return std::bit_cast<Lanes>(std::bit_cast<LaneBits>(lanes) ^ mask);
}

constexpr std::int32_t signBit = INT32_MIN;

/// `Quat`'s `a * b`.
inline Lanes product(Lanes a, Lanes b) {
    const Lanes first = __builtin_shufflevector(a, a, 3, 3, 3, 3) * b;
    const Lanes second =
        withSigns(__builtin_shufflevector(a, a, 0, 1, 2, 0) * __builtin_shufflevector(b, b, 3, 3, 3, 0),
                  LaneBits{0, 0, 0, signBit});
    const Lanes third = withSigns(__builtin_shufflevector(a, a, 1, 2, 0, 1) * __builtin_shufflevector(b, b, 2, 0, 1, 1),
                                  LaneBits{0, 0, 0, signBit});
    const Lanes fourth = __builtin_shufflevector(a, a, 2, 0, 1, 2) * __builtin_shufflevector(b, b, 1, 2, 0, 2);
    return ((first + second) + third) - fourth;
}

/// `Quat`'s inverse.
inline Lanes inverse(Lanes rotation) {
    return withSigns(rotation, LaneBits{signBit, signBit, signBit, 0});
}

/// `Vec3`'s `cross`; the fourth lane stays 0 if it is 0 in both.
inline Lanes cross(Lanes a, Lanes b) {
    return __builtin_shufflevector(a, a, 1, 2, 0, 3) * __builtin_shufflevector(b, b, 2, 0, 1, 3) -
           __builtin_shufflevector(a, a, 2, 0, 1, 3) * __builtin_shufflevector(b, b, 1, 2, 0, 3);
}

/// `Vec3`'s `dot`.
inline float dot(Lanes a, Lanes b) {
    const Lanes products = a * b;
    return products[0] + products[1] + products[2];
}

/// `Quat`'s `rotation * vector`, for a vector whose fourth lane is 0.
inline Lanes rotate(Lanes rotation, Lanes vector) {
    const Lanes axis = __builtin_shufflevector(rotation, Lanes{}, 0, 1, 2, 4);
    const Lanes twice = cross(axis, vector) * 2;
    return (vector + twice * __builtin_shufflevector(rotation, rotation, 3, 3, 3, 3)) + cross(axis, twice);
}

/// `Quat`'s `normalized`.
inline Lanes normalized(Lanes rotation) {
    const Lanes squares = rotation * rotation;
    const float size = std::sqrt(((squares[0] + squares[1]) + squares[2]) + squares[3]);
    return size < 1e-12f ? load(Quat::identity) : rotation / size;
}

/// `Quat`'s `lerp`.
inline Quat lerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    const float rest = 1 - t;
    if (dot(from, to) < 0) t = -t;
    return toQuat(normalized(load(from) * rest + load(to) * t));
}

inline Quat normalized(Quat rotation) {
    return toQuat(normalized(load(rotation)));
}

inline Quat product(Quat a, Quat b) {
    return toQuat(product(load(a), load(b)));
}

inline Vec3 rotate(Quat rotation, Vec3 vector) {
    return toVec3(rotate(load(rotation), load(vector)));
}

}  // namespace engine::simulation::lanes
