#pragma once

#include "game/Game.h"

namespace Lunegrove::Brackwater::Chicken {

/// Walks its object about at random, following the ground and stopping at ledges.
class ChickenBehavior : public engine::Component {
protected:
    void onStart() override { changeDirection(); }
    void onUpdate() override;

private:
    void walk();
    void changeDirection();
    void SetRandomDirection();

    float _moveSpeed = 3;  ///< Metres a second.
    float _directionChangeTime = 2;  ///< Seconds between two turns, on average.
    float _randomDirectionFactor = 1;  ///< Seconds by which a turn may come earlier or later.
    float _maxStepHeight = 0.5f;  ///< Metres that it steps down.
    float _groundCheckDistance = 1;  ///< Metres that it steps up.
    Ref<engine::Animator> _animator;  ///< With the bool "Walk".
    Vec3 _moveDirection;
    float _directionChangeTimer = 0;
};

}  // namespace Lunegrove::Brackwater::Chicken
