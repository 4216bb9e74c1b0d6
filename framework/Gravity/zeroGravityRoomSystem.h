#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A room without gravity: what enters it floats, and the objects let go inside it are its own.
class zeroGravityRoomSystem : public engine::Component {
public:
    // Built with zero-gravity rooms.
    /// Takes the object back as one floating inside the room.
    void setObjectInsideState(Ref<SceneObject> objectToCheck);
    /// Lets go of an object: it leaves the room's list and gets its gravity outside the room back.
    void removeObjectFromRoom(Ref<SceneObject> objectToRemove);
};

}  // namespace Velmora
