#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Lets a weapon's model lag behind the view while the player aims.
class WeaponSway : public engine::Component {
protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void sway();

    float _amount = 0.005f;  ///< Metres for each degree that the view turns in a frame.
    float _maxAmount = 0.03f;
    float _smooth = 6;  ///< Frames that it takes to follow.
    bool onceSet = false;  ///< It has been put back since the aiming ended.
    Vec3 _initialPosition;
    Vec3 _currentVelocity;
    Ref<PlayerBehaviour> _playerBehaviour;
};

}  // namespace Brackwater
