#pragma once

#include "game/Game.h"

namespace Brackwater {

/// A trigger that speeds up the bodies that enter it along its arrows; a car along its own heading, as far as it runs
/// along them.
class BoostPad : public engine::Component {
public:
    float boostForce = 20;  ///< Metres a second gained.
    Vec3 boostDirection = Vec3::forward;  ///< Along the pad's own axes.
    LayerMask Layer = LayerMask::all;

protected:
    void onTriggerEnter(engine::Collider& visitor) override;
};

}  // namespace Brackwater
