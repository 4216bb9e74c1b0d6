/*
 * Gives outside callers a public way into the private shakeCameraForShot step.
 */
#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

void playerWeaponSystem::checkWeaponCameraShake() {
    shakeCameraForShot();
}

}  // namespace Velmora
