/*
 * Takes a noise mesh request, leaves its values unread, calls `notBuilt`.
 */
#include "engine/Scene/Scene.h"
#include "framework/Projectiles/noiseMeshSystem.h"

namespace Velmora {

using namespace engine;

void noiseMeshSystem::addNoiseMesh(float, Vec3, float) {
    notBuilt();
}

}  // namespace Velmora
