/*
 * Defines `setShellValues` to ignore its arguments and go straight to `notBuilt`.
 */
#include "engine/Scene/Scene.h"
#include "framework/Weapons/weaponShellSystem.h"

namespace Velmora {

using namespace engine;

void weaponShellSystem::setShellValues(Vec3, Ref<engine::Collider>, Audio::AudioElement) {
    notBuilt();
}

}  // namespace Velmora
