#pragma once

#include "engine/Navigation/AreaMask.h"
#include "engine/Scene/Component.h"

namespace engine {

/// Says which area the tops of the colliders on and below this object are baked as. The nearest one above a collider
/// counts. Left as it is, it keeps walkers off them.
class NavigationArea : public Component {
public:
    int area = NavigationAreas::blocked;
    /// Leaves the colliders out of the bake, and out of the holes that an obstacle cuts, as if they were not there:
    /// for what only cars meet, such as a doorway's block.
    bool ignore = false;
};

}  // namespace engine
