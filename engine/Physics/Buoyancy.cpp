/*
 * Each physics step turns the depth of every probe into lift and drag at that point, so uneven
 * depths also right or tilt the body. The summed depth then scales the turning drag and decides
 * whether the external push applies.
 */
#include "engine/Physics/Buoyancy.h"

#include <algorithm>

#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"

namespace engine {

void Buoyancy::onPhysicsStep() {
    const Ref<Rigidbody> found = object().getComponent<Rigidbody>();
    // Also keeps the divisions by density and probe depth below valid.
    if (!found || found->isKinematic() || density <= 0 || probeDepth <= 0) {
        submerged = 0;
        return;
    }
    Rigidbody& body = *found;
    const Vec3 gravity = Physics::gravity();
    const float volume = body.mass() / density;
    const float dt = Time::delta();

    List<Vec3> points;
    if (probes.count() == 0)
        points.add(body.worldCenterOfMass());
    else
        for (const Vec3& probe : probes) points.add(transform().pointToWorld(probe));

    const float share = 1.0f / static_cast<float>(points.count());
    float under = 0;
    for (const Vec3& point : points) {
        const float depth = clamp01((waterHeight - point.y) / probeDepth);
        if (depth <= 0) continue;
        under += depth * share;
        // A mass of 500 at density 500 has volume 1; half under in water of 1000, it is lifted by
        // exactly its weight.
        const Vec3 lift = -gravity * (waterDensity * volume * depth * share);
        body.addForceAt(lift, point);
        // Drag grows with the part under water, and never reverses the motion within a step.
        const float loss = std::min(1.0f, waterDrag * depth * dt);
        // Dividing by the step makes a force that takes off the fraction `loss` within that step.
        body.addForceAt(-body.velocityAt(point) * (body.mass() * share * loss / std::max(dt, 1e-6f)), point);
    }
    submerged = under;
    if (submerged <= 0) return;

    const float angularLoss = std::min(1.0f, waterAngularDrag * submerged * dt);
    body.addTorque(-body.angularVelocity() * (angularLoss / std::max(dt, 1e-6f)), ForceMode::Acceleration);
    body.addForce(externalForce);
    if (externalTurn != 0 && externalTurnAxis != Vec3{})
        body.addTorque(externalTurnAxis.normalized() * (externalTurn * degreesToRadians), ForceMode::Acceleration);
}

}  // namespace engine
