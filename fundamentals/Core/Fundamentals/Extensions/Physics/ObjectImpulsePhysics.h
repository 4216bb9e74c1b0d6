#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// A trigger that throws every body entering it: the body's velocity becomes `Direction`, in the object's own axes,
/// at `Power`. A zero direction stops it dead.
class ObjectImpulsePhysics : public engine::Component {
public:
    Vec3 Direction;
    float Power = 0;  ///< Metres a second.

protected:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace Fundamentals
