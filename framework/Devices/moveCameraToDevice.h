#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Moves the camera of the character using a device to the device's own view, and back when the use ends.
class moveCameraToDevice : public engine::Component {
public:
    bool movingCamera = false;  ///< The camera is on its way to or from the device's view.
};

}  // namespace Velmora
