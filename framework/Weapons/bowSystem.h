#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// The bow mode of a character: drawing, aiming, pulling the string and loosing arrows of the chosen type.
class bowSystem : public engine::Component {
public:
    /// How an arrow of one type reacts on a named surface.
    struct arrowSurfaceTypeInfo {
        std::string Name;  ///< The surface name that a surface marker on the hit object carries.
        bool isObstacle = false;
        bool arrowBounceOnSurface = false;
        bool dropArrowPickupOnBounce = false;  ///< The arrow turns into a pickup that is knocked away.
        bool addExtraForceOnBounce = false;
        float extraForceOnBounce = 0;
    };
};

}  // namespace Velmora
