#pragma once

#include <string>

#include "framework/Player/GenericModelController/customCharacterControllerBase.h"

namespace Velmora {

/// What the framework's two concrete bodies share: they write a small fixed set of parameters to the character's
/// animator, the turn and forward amounts as damped floats, the ground and input flags as bools and an integer
/// locomotion state (1 moving on ground, 2 jump, 3 falling).
class customCharacterAnimatorDriver : public customCharacterControllerBase {
public:
    std::string horizontalAnimatorName = "Horizontal";  ///< Fed with the turn amount.
    std::string verticalAnimatorName = "Vertical";  ///< Fed with the forward amount.
    std::string stateAnimatorName = "State";
    std::string groundedStateAnimatorName = "Grounded";
    std::string movementAnimatorName = "Movement";  ///< Fed with the using-input flag.
    int jumpState = 2;  ///< Written to "State" on a jump.
    int currentState = 0;  ///< The last value written to "State".

    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    int stateAnimatorID = 0;
    int groundedStateAnimatorID = 0;
    int movementAnimatorID = 0;
    bool valuesInitialized = false;

    void updateCharacterControllerState() override;
    void updateCharacterControllerAnimator() override {}
    void updateMovementInputValues(Vec3) override {}
    void updateHorizontalVerticalInputValues(Vec2) override {}
    void activateJumpAnimatorState() override;
    void updateOnGroundValue(bool state) override;
    void setCharacterControllerActiveState(bool state) override;

    /// Works out the numbers of the five parameter names, once.
    void initializeValues();
};

}  // namespace Velmora
