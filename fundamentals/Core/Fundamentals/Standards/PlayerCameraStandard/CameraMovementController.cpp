/*
 * Moves the object in late update by one step, built from a direction input and two buttons and
 * then turned into the chosen axes.
 */
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraMovementController.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"

using namespace engine;

namespace Fundamentals {

void CameraMovementController::ToggleMotionType() {
    Motion = Motion == MotionType::Local ? MotionType::Global : MotionType::Local;
}

void CameraMovementController::onStart() {
    input = getComponentInParent<AvatarOverallInput>();
}

void CameraMovementController::onLateUpdate() {
    const Vec2 across = input->input(HorizontalDirection).Direction;
    // Rise wins when both buttons are held.
    const float rise = input->input(RiseButton).isPressed() ? 1 : input->input(DescendButton).isPressed() ? -1 : 0;

    // The global basis keeps the heading but drops the pitch, so a camera that looks 30 degrees
    // down still flies level.
    const Quat basis = Motion == MotionType::Local
                           ? transform().rotation()
                           : Quat::lookRotation(projectOnPlane(transform().forward(), Vec3::up), Vec3::up);
    Vec3 movement(across.x, rise, across.y);
    // Longer vectors are cut to 1 so that diagonals are no faster: ahead plus rise, (0, 1, 1), has
    // length 1.41. Shorter ones stay, so half a push gives half the speed.
    if (movement.lengthSquared() > 1) movement /= movement.length();
    transform().setPosition(transform().position() + basis * movement * Speed);
}

}  // namespace Fundamentals
