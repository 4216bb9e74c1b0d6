#include "framework/Powers/grabObjectsPowerSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void grabObjectsPowerSystem::onPhysicsStep() {
    notBuilt();
}

void grabObjectsPowerSystem::inputGrabObjects() {
    notBuilt();
}

void grabObjectsPowerSystem::inputHoldToLaunchObjects() {
    notBuilt();
}

void grabObjectsPowerSystem::inputReleaseToLaunchObjects() {
    notBuilt();
}

void grabObjectsPowerSystem::checkIfDropObject(Ref<SceneObject>) {
    notBuilt();
}

void grabObjectsPowerSystem::grabCloseObjects() {
    notBuilt();
}

void grabObjectsPowerSystem::grabSingleObject() {
    notBuilt();
}

void grabObjectsPowerSystem::checkObjectToGrab(Ref<engine::Collider>, int) {
    notBuilt();
}

void grabObjectsPowerSystem::addForceToLaunchObjects() {
    notBuilt();
}

void grabObjectsPowerSystem::dropObjects() {
    notBuilt();
}

void grabObjectsPowerSystem::dropObject(grabbedObject&, Vec3) {
    notBuilt();
}

void grabObjectsPowerSystem::reparentForView() {
    notBuilt();
}

Ref<Transform> grabObjectsPowerSystem::nearestCarryPoint(const List<Ref<Transform>>&, Vec3) {
    notBuilt();
    return {};
}

Vec3 grabObjectsPowerSystem::aimPoint() {
    notBuilt();
    return {};
}

}  // namespace Velmora
