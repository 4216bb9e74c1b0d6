#pragma once

#include "framework/Framework.h"

namespace Velmora {

class zeroGravityRoomSystem;

/// The state of an object that a character can grab: who holds it now.
class grabbedObjectState : public engine::Component {
public:
    Ref<SceneObject> currentHolder;  ///< The character holding it; unset when nobody does.
    bool grabbed = false;
    bool carryingObjectPhysically = false;  ///< Held in the hands as a physical object.
    bool insideZeroGravityRoom = false;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;

    /// Inside a zero-gravity room, registers the object with that room as inside.
    void checkGravityRoomState();
    /// Sets the held flag and raises the grab or the drop event when such events are used.
    void setGrabbedState(bool state);
};

}  // namespace Velmora
