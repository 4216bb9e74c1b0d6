#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Keeps its object from touching the colliders it is given, such as a dropped magazine and the shooter.
class ignoreCollisionSystem : public engine::Component {
public:
    bool ignoreCollisionEnabled = true;
    bool useColliderList = false;
    List<Ref<engine::Collider>> colliderList;
    Ref<engine::Collider> mainCollider;

    // Built with the object state setters of the devices.
    void activateIgnoreCollision(Ref<engine::Collider> collider);
};

}  // namespace Velmora
