#pragma once

#include "engine/Scene/Layers.h"
#include "framework/Framework.h"

namespace engine {
class Collider;
}

namespace Velmora {

/// Tips a body that has no physical bones over on its face when it dies, about its feet. Where a bank or a wall
/// stands before him, the body turns first towards ground with room to lie on, the nearest way round; where no way
/// has that room, it falls only as far as the room allows. Either way no part of it goes into solid ground. The
/// character turns with the fall, so that what looks along his forward, such as the death view, sees where he lies:
/// bind `fall` before it. The character's standing capsule is off while he lies, as it would stand on where his feet
/// were, in the way of shots, of the camera and of those who walk there, with no body in it.
class deathFall : public engine::Component {
public:
    Ref<engine::Transform> body;  ///< The node that tips over, turning about its own origin at the feet.
    float fallTime = 0.6f;  ///< Seconds from standing to lying flat.
    float bodyHeight = 1.7f;  ///< Metres from the feet to the top of the head.
    float bodyRadius = 0.2f;  ///< Metres of the body's half thickness, for the room that it needs.
    engine::LayerMask layer;  ///< Of the ground that the body keeps out of.
    Ref<engine::Collider> standingCollider;  ///< The character's capsule: off from the fall until he stands up.

    void fall();
    /// Stands the body up again at once, facing the way that it fell: for a revival where he lies.
    void standUp();

    /// Degrees that the last fall turned off the way he faced, right positive, and tipped from upright.
    float fallTurn() const { return lastTurn; }
    float fallAngle() const { return lastAngle; }

private:
    /// The furthest that the body tips towards `direction` before it would meet solid ground, in degrees up to flat.
    float room(Vec3 direction) const;
    Routine tip(float angle);

    RoutineHandle tipping;
    Quat standing;  ///< The body's local rotation before the fall.
    bool fallen = false;
    float lastTurn = 0;
    float lastAngle = 0;
};

}  // namespace Velmora
