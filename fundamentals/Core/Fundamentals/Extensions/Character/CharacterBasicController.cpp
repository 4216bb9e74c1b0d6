/*
 * Turns the object every frame and drives its rigid body every physics step, both by the same yaw
 * taken from the avatar's look rotation. Each step looks for the ground before it reads the jump
 * button, so a jump rests on the present contact, and it writes the velocity last.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Character/CharacterBasicController.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"

using namespace engine;

namespace Fundamentals {

void CharacterBasicController::onCreate() {
    input = getComponent<AvatarOverallInput>();
    body = getComponent<Rigidbody>();
}

void CharacterBasicController::SetIsGrounded(bool grounded) {
    if (isGrounded && !grounded) OnAirborne();
    if (!isGrounded && grounded) OnLand();
    isGrounded = grounded;
}

Quat CharacterBasicController::heading() const {
    // Pitch and roll are dropped, so looking up or down neither tilts the object nor shortens its
    // steps.
    return Quat::euler(0, input->LookRotation.eulerAngles().y, 0);
}

void CharacterBasicController::onUpdate() {
    transform().setLocalRotation(heading());
}

void CharacterBasicController::onPhysicsStep() {
    const Vec2 direction = input->input(MovementDirection).Direction;
    const Vec3 move = heading() * Vec3(direction.x, 0, direction.y);
    // Taken from the body so that a fall carries on; only a jump replaces it.
    float verticalSpeed = body->velocity().y;

    const Vec3 up = transform().up();
    // The ray starts 0.1 above the position and is 0.2 long, so it reaches 0.1 below it.
    SetIsGrounded(Physics::castRay(transform().position() + up * groundRayLift, -up, groundRayLength).has_value());
    if (isGrounded && input->input(JumpButton).isPressed()) verticalSpeed = JumpPower;

    body->setVelocity({move.x * MoveSpeed, verticalSpeed, move.z * MoveSpeed});
}

}  // namespace Fundamentals
