#pragma once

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

}  // namespace engine
