#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Bobs its object up and down while the player aims and moves.
class HeadBob : public engine::Component {
protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Advances the wave, and answers the height above the rest position.
    float bob();

    float _bobbingSpeed = 12;  ///< Radians a second.
    float _bobbingAmount = 0.1f;  ///< Multiplied by the frame's duration, so the sway is far smaller than this.
    float _timer = 0;
    Vec3 _startLocalPosition;
    Ref<PlayerBehaviour> _playerBehaviour;
};

}  // namespace Brackwater
