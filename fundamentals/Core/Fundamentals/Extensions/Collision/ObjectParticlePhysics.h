#pragma once

#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectCollisionPhysics.h"

namespace engine {
class ParticleSystem;
}

namespace Fundamentals {

/// Raises an enter event for every collision of the particles of the system on its object. It tracks nothing, so
/// it is never colliding and raises no exit.
class ObjectParticlePhysics : public ObjectCollisionPhysics {
protected:
    void onStart() override;
    void onParticleCollision(SceneObject& other) override;

private:
    Ref<engine::ParticleSystem> particles;
};

}  // namespace Fundamentals
