#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Material;
}

namespace Velmora {

class surfaceToSlice;

/// The body parts of a sliceable character, which the cuts of melee and thrown weapons act on.
class simpleSliceSystem : public engine::Component {
public:
    bool sliceEnabled = true;
    Shared<engine::Material> sliceMaterial;  ///< Cut-face material for the template tool.
    Ref<surfaceToSlice> mainSurfaceToSlice;
    List<Ref<Transform>> severables;  ///< Body parts that can be cut off.
    bool setTagOnSkeletonRigidbodies = true;
    std::string tagOnSkeletonRigidbodies = "box";  ///< Put on the body parts by the template tool.

    /// Marks the slice system as set up, once.
    void initializeValuesOnHackableComponent();

    // Built with the melee slicing.
    /// Cuts the body at the body part of the collider, along the plane through the centre with that normal.
    void activateSlice(Ref<engine::Collider> objectCollider, Vec3 newNormalInWorldSpaceValue, Vec3 positionInWorldSpace,
                       Vec3 slicePosition, bool updateLastObjectSpeed, Vec3 lastSpeed);
};

}  // namespace Velmora
