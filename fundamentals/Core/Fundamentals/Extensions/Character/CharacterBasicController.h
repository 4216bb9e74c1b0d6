#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace Fundamentals {

class AvatarOverallInput;

/// A minimal walker on a rigid body: it faces the avatar's view heading, moves along the avatar's movement input
/// with the same control on the ground and in the air, jumps from the ground and reports landing and take-off.
class CharacterBasicController : public engine::Component {
public:
    std::string MovementDirection = "Movement";  ///< The avatar's direction input that moves it.
    std::string JumpButton = "Jump";  ///< The avatar's button that jumps.
    float MoveSpeed = 2;  ///< Metres a second at full input.
    float JumpPower = 5;  ///< Metres a second upwards.
    CallbackList<> OnLand;
    CallbackList<> OnAirborne;

    /// Whether the ground ray hit at the last physics step.
    bool IsGrounded() const { return isGrounded; }
    /// Raises `OnLand` or `OnAirborne` on a change, before the value is stored.
    void SetIsGrounded(bool grounded);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    static constexpr float groundRayLift = 0.1f;  ///< Metres above the object's position where the ray starts.
    static constexpr float groundRayLength = 0.2f;

    Quat heading() const;

    bool isGrounded = false;
    Ref<AvatarOverallInput> input;
    Ref<engine::Rigidbody> body;
};

}  // namespace Fundamentals
