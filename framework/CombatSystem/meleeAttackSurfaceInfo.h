#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// The kind of surface that an object is to blows, thrown weapons and arrows.
class meleeAttackSurfaceInfo : public engine::Component {
public:
    std::string surfaceName;  ///< Matched against the surface records of weapons and arrows.
};

}  // namespace Velmora
