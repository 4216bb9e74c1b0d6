#pragma once

#include "framework/Framework.h"

namespace Velmora {

class ragdollActivator;

/// The scene's checkpoints and what a death does with them.
class checkpointSystem : public engine::Component {
public:
    bool checkpointSystemEnabled = false;

    /// A death respawns the character at the last checkpoint.
    bool isDeathLoadCheckpointRespawnActivee();
    /// Reloads, gets up or respawns the dead character by the death handling; false before any checkpoint.
    bool checkCheckpointStateOnCharacterGetUp(ragdollActivator& ragdoll, Ref<SceneObject> character);
};

}  // namespace Velmora
