#pragma once

#include "framework/Framework.h"

namespace engine {
class PhysicsMaterial;
}

namespace Velmora {

/// Gravity of its own for a projectile or a prop.
class artificialObjectGravity : public engine::Component {
public:
    /// Pulls towards that centre.
    void setUseCenterPointActiveState(bool state, Ref<Transform> centerPoint);
    void setGravityForceValue(bool setOriginal, float newValue);

    // Built with the gravity of objects.
    /// Switches the body's own gravity off and pulls along `normal` from then on.
    void setCurrentGravity(Vec3 normal);
    void setZeroGravityActiveState(bool state);
    bool active = true;  ///< The own gravity pulls; holders switch it off while they hold the object.
    /// Pulls along `normal` onto the surfaces of `layer`, gripping them with the material.
    void enableGravity(LayerMask layer, Shared<engine::PhysicsMaterial> frictionMaterial, Vec3 normal);
};

}  // namespace Velmora
