#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The base of an alternative body (a creature) that a character can switch to. The character's controller feeds it
/// its movement values through these operations.
class customCharacterControllerBase : public engine::Component {
public:
    float forwardAmountMultiplier = 1;
    Vec3 movementInput;
    float horizontalInput = 0;
    float verticalInput = 0;
    float forwardAmount = 0;
    float turnAmount = 0;
    bool onGround = false;
    bool playerUsingInput = false;

    virtual void updateCharacterControllerState() {}
    virtual void updateCharacterControllerAnimator() {}
    virtual void updateMovementInputValues(Vec3 newValue) { movementInput = newValue; }
    virtual void updateHorizontalVerticalInputValues(Vec2 newValue) {
        horizontalInput = newValue.x;
        verticalInput = newValue.y;
    }
    virtual void activateJumpAnimatorState() {}
    virtual void updateForwardAmountInputValue(float newValue) { forwardAmount = forwardAmountMultiplier * newValue; }
    virtual void updateTurnAmountInputValue(float newValue) { turnAmount = newValue; }
    virtual void updateOnGroundValue(bool state) { onGround = state; }
    virtual void updatePlayerUsingInputValue(bool state) { playerUsingInput = state; }
    virtual void setForwardAmountMultiplierValue(float newValue) { forwardAmountMultiplier = newValue; }
    virtual void resetAnimatorState() {}
    virtual void setCharacterControllerActiveState(bool state);
};

}  // namespace Velmora
