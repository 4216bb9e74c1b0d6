#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Gives a humanoid skeleton its ragdoll: a collider, a rigid body and a joint on eleven bones.
class ragdollBuilder : public engine::Component {
public:
    /// One part of the last build.
    struct boneParts {
        std::string name;
        Ref<Transform> boneTransform;
    };

    List<boneParts> bones;
    List<Ref<Transform>> bonesTransforms;  ///< The eleven bones in lookup order.
};

}  // namespace Velmora
