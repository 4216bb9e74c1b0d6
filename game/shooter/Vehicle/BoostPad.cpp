#include "game/shooter/Vehicle/BoostPad.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void BoostPad::onTriggerEnter(Collider& visitor) {
    const Ref<Rigidbody> body = visitor.getComponent<Rigidbody>();
    if (!body || body->isKinematic() || !Layer.contains(visitor.object().layer())) return;

    body->setVelocity(body->velocity() + transform().directionToWorld(boostDirection.normalized()) * boostForce);
}

}  // namespace Brackwater
