/*
 * Gravity calls of a character, which pass to notBuilt and, where a result is due, return the
 * values of ordinary gravity: an up normal and true for regular gravity. setMeshCharacter alone
 * stores something.
 */
#include "framework/Gravity/gravitySystem.h"

#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void gravitySystem::setZeroGravityModeOnState(bool) {
    notBuilt();
}

void gravitySystem::setfreeFloatingModeOnState(bool) {
    notBuilt();
}

void gravitySystem::death(bool) {
    notBuilt();
}

void gravitySystem::addObjectToCurrentZeroGravityRoomSystem(Ref<SceneObject>) {
    notBuilt();
}

void gravitySystem::stopGravityPower() {
    notBuilt();
}

void gravitySystem::changeCameraView(bool) {
    notBuilt();
}

Vec3 gravitySystem::getCurrentNormal() {
    notBuilt();
    return Vec3::up;
}

bool gravitySystem::isUsingRegularGravity() {
    notBuilt();
    return true;
}

void gravitySystem::setNormal(Vec3) {
    notBuilt();
}

void gravitySystem::setfreeFloatingModeOnStateWithDelay(float, bool) {
    notBuilt();
}

// The field refers to the base Renderer, so this conversion needs the full SkinnedMeshRenderer
// type included above.
void gravitySystem::setMeshCharacter(Ref<SkinnedMeshRenderer> mesh) {
    characterMeshRenderer = mesh;
}

}  // namespace Velmora
