#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Makes the walls between the camera and its character see-through.
class setTransparentSurfaces : public engine::Component {
public:
    void setCheckSurfaceActiveState(bool state);
};

}  // namespace Velmora
