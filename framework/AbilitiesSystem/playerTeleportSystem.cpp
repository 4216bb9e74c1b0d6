/*
 * Both entry points go straight to notBuilt(): no option is read, and teleportInProcess is not
 * written here.
 */
#include "framework/AbilitiesSystem/playerTeleportSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerTeleportSystem::teleportPlayer(Ref<Transform>, Vec3, bool, bool, float, float, float, bool, bool, bool, bool,
                                          float, float) {
    notBuilt();
}

void playerTeleportSystem::resumeIfTeleportActive() {
    notBuilt();
}

}  // namespace Velmora
