#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The on-screen icons of the pickups near a player.
class playerPickupIconManager : public engine::Component {
public:
    bool showIconsPaused = false;
    Ref<SceneObject> pickUpIconObjectParent;  ///< Parent of the icons.

    /// Hides the icons while paused, shows them again when not.
    void pauseOrResumeShowIcons(bool state);
};

}  // namespace Velmora
