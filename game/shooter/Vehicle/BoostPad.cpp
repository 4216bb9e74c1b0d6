#include "game/shooter/Vehicle/BoostPad.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"

using namespace engine;

namespace Brackwater {

void BoostPad::onTriggerEnter(Collider& visitor) {
    const Ref<Rigidbody> body = visitor.getComponent<Rigidbody>();
    if (!body || body->isKinematic() || !Layer.contains(visitor.object().layer())) return;

    const Vec3 arrows = boostDirection.length() < 0.00001f ? Vec3::zero : boostDirection.normalized();
    Vec3 boost = transform().directionToWorld(arrows) * boostForce;
    // A car takes the push along its own heading, as far as it runs along the arrows: one that crosses the pad is not
    // flung sideways across its wheels, which grip and roll it over.
    // A pad that pushes straight up flings nothing sideways, and lifts a car as it lifts anything else.
    const Vec3 heading = body->transform().forward().withY(0);
    const Vec3 ahead = boost.withY(0);
    if (visitor.getComponentInParent<VehicleBody>() && heading.length() >= 0.00001f && ahead.length() >= 0.00001f) {
        const float square = std::max(0.0f, dot(heading.normalized(), ahead.normalized()));
        boost = (heading.normalized() * ahead.length() + Vec3::up * boost.y) * square;
    }
    body->setVelocity(body->velocity() + boost);
}

}  // namespace Brackwater
