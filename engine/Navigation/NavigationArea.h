#pragma once

#include "engine/Navigation/AreaMask.h"
#include "engine/Scene/Component.h"

namespace engine {

/// Says which area the tops of the colliders on and below this object are baked as. The nearest one above a collider
/// counts. Left as it is, it keeps walkers off them.
class NavigationArea : public Component {
public:
    int area = NavigationAreas::blocked;
    bool ignore = false;  ///< Leaves the colliders out of the bake, as if they were not there.
};

}  // namespace engine
