/*
 * Drops a dash request unless both the component and dashEnabled are on.
 */
#include "framework/AbilitiesSystem/dashSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void dashSystem::activateDashStateWithCustomDirection(Vec3) {
    if (!enabled() || !dashEnabled) return;
    notBuilt();
}

}  // namespace Velmora
