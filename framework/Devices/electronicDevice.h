#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A device that a character uses by walking into its trigger and pressing the use action.
class electronicDevice : public engine::Component {
public:
    /// With a collider, the device takes `player` as if it had walked into the trigger.
    void setPlayerManually(Ref<SceneObject> player);

    // Built with the usable devices.
    Ref<SceneObject> currentPlayer;  ///< The character using the device now.
};

}  // namespace Velmora
