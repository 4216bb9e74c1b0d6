#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A door hinged on a joint that a character swings by grabbing it.
class movableDoor : public engine::Component {
public:
    float rotationSpeed = 0;  ///< Of the swing toward the grabbed angle.
    Vec2 limitXAxis;  ///< The pair of angle limits, degrees.
};

}  // namespace Velmora
