#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The camera rig of a character.
class playerCamera : public engine::Component {
public:
    Ref<engine::Camera> mainCamera;  ///< The rig's engine camera; the scene's main camera when left unset.

    Ref<engine::Camera> getMainCamera();
};

}  // namespace Velmora
