#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Fundamentals {

class AvatarOverallInput;
class InputHubController;
class PlayerCameraController;

/// Feeds one input of the avatar that the player camera controls, every physics step, with the value of the device
/// in use: a button as it is, a direction no longer than 1 and an axis within -1 and 1 unless told otherwise.
class InputPostprocessController : public engine::Component {
public:
    std::string AvatarInputName;  ///< The avatar's input that it feeds.
    bool NormalizeMagnitude = true;

protected:
    void onCreate() override;
    void onPhysicsStep() override;

    /// The avatar that the player camera controls.
    Ref<AvatarOverallInput> input() const;

    Ref<InputHubController> hub;

private:
    Ref<PlayerCameraController> playerCamera;
};

}  // namespace Fundamentals
