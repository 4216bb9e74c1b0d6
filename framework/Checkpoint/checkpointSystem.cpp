/*
 * Answers two questions about respawning after a death. Both methods call notBuilt() and then
 * return false, without reading their arguments.
 */
#include "framework/Checkpoint/checkpointSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/ragdollActivator.h"

namespace Velmora {

using namespace engine;

bool checkpointSystem::isDeathLoadCheckpointRespawnActivee() {
    notBuilt();
    return false;
}

bool checkpointSystem::checkCheckpointStateOnCharacterGetUp(ragdollActivator&, Ref<SceneObject>) {
    notBuilt();
    return false;
}

}  // namespace Velmora
