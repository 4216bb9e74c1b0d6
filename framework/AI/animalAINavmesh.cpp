#include "framework/AI/animalAINavmesh.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

namespace {

// A creature on its override axes brakes with its feet and keeps its hand brake off.
constexpr float footBrake = -1;
constexpr float handBrake = 1;

}  // namespace

void animalAINavmesh::updateAIControllerInputValues() {
    moveInput = Vec2(AIMoveInput.moveInput.x, AIMoveInput.moveInput.z);
    mainInputActionManager->overrideInputValues(moveInput, footBrake, handBrake, true);
    playerControllerManager->Move(AIMoveInput);
    onGround = playerControllerManager->isPlayerOnGround();
}

void animalAINavmesh::disableOverrideInputValues() {
    mainInputActionManager->overrideInputValues(Vec2(), footBrake, handBrake, false);
}

}  // namespace Velmora
