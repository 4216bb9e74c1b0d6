#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// The kind of surface that an object is to blows, thrown weapons and arrows.
class meleeAttackSurfaceInfo : public engine::Component {
public:
    bool surfaceEnabled = true;  ///< The surface reacts.
    std::string surfaceName;  ///< Matched against the surface records of weapons, fists and arrows.
    bool ignoreSurfaceActive = false;  ///< Ignored for the time being.

    std::string getSurfaceName() const { return surfaceName; }
    bool isSurfaceEnabled() const { return surfaceEnabled && !ignoreSurfaceActive; }
};

}  // namespace Velmora
