#pragma once

#include <algorithm>

#include "engine/Core/Asset.h"

namespace engine {

/// How the values of two touching materials make one. Where they differ, the later in this list wins.
enum class MaterialMix { Average, Minimum, Multiply, Maximum };

/// How a surface grips and bounces. A collider without one behaves like the defaults here.
class PhysicsMaterial : public Asset {
public:
    std::string name = "Default";
    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;  ///< Takes over while the surfaces slide.
    float bounciness = 0;  ///< The part of its speed that a body keeps when it bounces, 0 to 1.
    MaterialMix frictionMix = MaterialMix::Average;
    MaterialMix bounceMix = MaterialMix::Average;
};

/// One value of two touching materials, made as `how` says.
inline float mixed(float first, float second, MaterialMix how) {
    switch (how) {
        case MaterialMix::Minimum: return std::min(first, second);
        case MaterialMix::Multiply: return first * second;
        case MaterialMix::Maximum: return std::max(first, second);
        case MaterialMix::Average: break;
    }
    return (first + second) / 2;
}

/// The part of its speed that a body keeps when one material bounces off the other.
inline float bouncinessBetween(const PhysicsMaterial& one, const PhysicsMaterial& another) {
    return std::clamp(mixed(one.bounciness, another.bounciness, std::max(one.bounceMix, another.bounceMix)), 0.0f,
                      1.0f);
}

/// The friction while one material slides over the other.
inline float slidingFrictionBetween(const PhysicsMaterial& one, const PhysicsMaterial& another) {
    return mixed(one.dynamicFriction, another.dynamicFriction, std::max(one.frictionMix, another.frictionMix));
}

}  // namespace engine
