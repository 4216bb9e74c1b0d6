#pragma once

#include "framework/Player/cameraControllerManager.h"

namespace Velmora {

/// The camera rig of a vehicle. Its own transform is the rig, which turns with the view.
class vehicleCameraController : public cameraControllerManager {};

}  // namespace Velmora
