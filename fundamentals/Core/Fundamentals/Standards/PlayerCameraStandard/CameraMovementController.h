#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Fundamentals {

class AvatarOverallInput;

/// Along which axes a free camera flies.
enum class MotionType {
    Local = 0,  ///< Its own, pitch included.
    Global = 1,  ///< Level with the ground, turned as the camera is.
};

/// Flies an avatar that is itself a camera by its own inputs: across and ahead by a direction, up and down by two
/// buttons, a fixed distance each frame.
class CameraMovementController : public engine::Component {
public:
    std::string HorizontalDirection = "CameraHorizontal";
    std::string RiseButton = "CameraRise";
    std::string DescendButton = "CameraDescend";
    MotionType Motion = MotionType::Local;
    float Speed = 0.1f;  ///< Metres a frame, whatever the frame's length.

    void ToggleMotionType();

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    Ref<AvatarOverallInput> input;
};

}  // namespace Fundamentals
