#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A device that a character uses by walking into its trigger and pressing the use action.
class electronicDevice : public engine::Component {
public:
    /// With a collider, the device takes `player` as if it had walked into the trigger.
    void setPlayerManually(Ref<SceneObject> player);

    // What the scene binds; a use toggles the device and fires `functionToUseDevice` at its start and its end.
    bool useMoveCameraToDevice = false;  ///< A use holds the character, with the camera at the device's view.
    CallbackList<> functionToUseDevice;
    bool activateEventIfUnableToUseDevice = false;
    CallbackList<> unableToUseDeviceEvent;  ///< A use refused while `deviceCanBeUsed` is off.
    bool activateEventOnTriggerEnter = false;
    CallbackList<> triggerEnterEvent;  ///< A player steps into the trigger.
    bool activateEventOnTriggerStay = false;
    CallbackList<> triggerStayEvent;  ///< Again and again while a player is inside.
    float eventOnTriggerStayRate = 0;  ///< Seconds between stay events.

    // Built with the usable devices.
    Ref<SceneObject> currentPlayer;  ///< The character using the device now.
    /// While false, a use fires the unable-to-use event list instead; a hiding place clears it for a detected
    /// character.
    bool deviceCanBeUsed = true;
};

}  // namespace Velmora
