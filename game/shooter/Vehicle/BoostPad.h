#pragma once

#include "game/Game.h"

namespace Brackwater {

/// A trigger that speeds up the bodies that enter it.
class BoostPad : public engine::Component {
public:
    float boostForce = 20;  ///< Metres a second gained.
    Vec3 boostDirection = Vec3::forward;  ///< Along the pad's own axes.
    LayerMask Layer = LayerMask::all;

protected:
    void onTriggerEnter(engine::Collider& visitor) override;
};

}  // namespace Brackwater
