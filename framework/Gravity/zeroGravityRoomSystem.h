#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A room without gravity: what enters it floats, and the objects let go inside it are its own.
class zeroGravityRoomSystem : public engine::Component {
public:
    // Built with zero-gravity rooms.
    /// Takes the object back as one floating inside the room.
    void setObjectInsideState(Ref<SceneObject> objectToCheck);
};

}  // namespace Velmora
