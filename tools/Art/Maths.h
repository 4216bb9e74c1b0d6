#pragma once

#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

namespace art {

using glm::mat3;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline const quat noRotation{1, 0, 0, 0};

/// A position and a rotation, in metres, left-handed with y up and z forward.
struct Frame {
    vec3 position{0};
    quat rotation = noRotation;

    vec3 operator*(vec3 point) const { return position + rotation * point; }
    Frame operator*(const Frame& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Frame inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

    /// The frame as a mirror across axis 0, 1 or 2 shows it.
    Frame mirrored(int axis) const {
        vec3 flip(1);
        flip[axis] = -1;
        return {position * flip, quat(rotation.w, vec3(rotation.x, rotation.y, rotation.z) * -flip)};
    }
};

/// Degrees, applied z, x, y, as in the engine.
inline quat fromEuler(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

inline vec3 unitOr(vec3 vector, vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

/// Derives one seed from another, so that editing a shape does not reshuffle its neighbours.
constexpr uint64_t mixSeed(uint64_t seed, uint64_t salt) {
    uint64_t bits = seed + (salt + 1) * 0x9e3779b97f4a7c15u;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
    return bits ^ (bits >> 31);
}

/// The number in [0, 1) that belongs to a seed and a salt.
constexpr float randomUnit(uint64_t seed, uint64_t salt) {
    return static_cast<float>(mixSeed(seed, salt) >> 40) / (1 << 24);
}

constexpr uint64_t hashOf(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
    return hash;
}

}  // namespace art
