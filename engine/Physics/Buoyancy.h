#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Rigidbody;

/// Floats the body of its object on flat water whose surface lies at `waterHeight`. Each probe point below the
/// surface lifts by the weight of the water it displaces and drags against the water; a body as dense as the water
/// floats just awash, one half as dense floats half out. A vehicle on it hands over its own push and turn each step.
class Buoyancy : public Component {
public:
    float waterHeight = 0;  ///< Metres, of the world.
    float density = 500;  ///< Of the body, kilograms a cubic metre: its volume is its mass over this.
    float waterDensity = 1000;
    /// Metres between a probe just touching the surface and fully under it; about the height of the hull.
    float probeDepth = 1;
    /// Points along the object's axes that feel the water. Without any, the body's centre of mass does.
    List<Vec3> probes;
    /// The part of its speed through the water that a fully submerged body loses a second: enough to stop a hull
    /// bobbing for long.
    float waterDrag = 3;
    float waterAngularDrag = 3;

    /// Some probe was below the surface at the last step.
    bool isOnWater() const { return submerged > 0; }
    /// How much of the probes was under, 0 to 1, at the last step.
    float submergence() const { return submerged; }

    /// A force, newtons along the world's axes, that acts in every step while the body is on the water.
    void setExternalForce(Vec3 force) { externalForce = force; }
    /// A turning acceleration, degrees a second squared, about `axis` while on the water.
    void setExternalTurn(float degreesPerSecondSquared, Vec3 axis) {
        externalTurn = degreesPerSecondSquared;
        externalTurnAxis = axis;
    }

protected:
    void onPhysicsStep() override;

private:
    float submerged = 0;
    Vec3 externalForce;
    float externalTurn = 0;
    Vec3 externalTurnAxis{0, 1, 0};
};

}  // namespace engine
