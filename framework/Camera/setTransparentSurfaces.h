#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Makes the walls between the camera and its character see-through.
class setTransparentSurfaces : public engine::Component {
public:
    bool lockedCameraActive = false;  ///< Cast from the locked camera's pair of points instead of the free one's.

    void setCheckSurfaceActiveState(bool state);
    void setLockedCameraActiveState(bool state) { lockedCameraActive = state; }
};

}  // namespace Velmora
