#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Postprocessors/InputPostprocessController.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/PlayerCameraController.h"

using namespace engine;

namespace Fundamentals {

void InputPostprocessController::onCreate() {
    hub = getComponent<InputHubController>();
    playerCamera = getComponentInParent<PlayerCameraController>();
    // Touches never stand in for the mouse in this engine (only the mouse for a finger, on a touch device), so there is
    // no emulation to switch off: the mouse names of the input components see the mouse alone.
}

Ref<AvatarOverallInput> InputPostprocessController::input() const {
    return playerCamera->ControllableAvatar();
}

void InputPostprocessController::onPhysicsStep() {
    hub->Process();

    VirtualInputComponent& fed = input()->input(AvatarInputName);
    const VirtualInputComponent& chosen = *hub->Input;
    switch (fed.Type) {
        case InputType::Button: fed.setIsPressed(chosen.isPressed()); break;
        case InputType::Direction: {
            Vec2 direction = chosen.Direction;
            if (NormalizeMagnitude && direction.lengthSquared() > 1) direction /= direction.length();
            fed.Direction = direction;
            break;
        }
        case InputType::Axis: fed.Axis = NormalizeMagnitude ? std::clamp(chosen.Axis, -1.0f, 1.0f) : chosen.Axis; break;
    }
}

}  // namespace Fundamentals
