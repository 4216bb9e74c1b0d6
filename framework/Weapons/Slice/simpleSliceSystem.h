#pragma once

#include "framework/Framework.h"

namespace Velmora {

class surfaceToSlice;

/// The body parts of a sliceable character, which the cuts of melee and thrown weapons act on.
class simpleSliceSystem : public engine::Component {
public:
    Ref<surfaceToSlice> mainSurfaceToSlice;

    /// Marks the slice system as set up, once.
    void initializeValuesOnHackableComponent();
};

}  // namespace Velmora
