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
};

}  // namespace Velmora
